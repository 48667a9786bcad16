#pragma once
// The English texts the editor shows for a failed DOS call, in the words of
// the C library's standard error table.
#include <string_view>

#include "pc/dos_errors.h"

namespace bom {

std::string_view error_message_text(DosError error);

}  // namespace bom
