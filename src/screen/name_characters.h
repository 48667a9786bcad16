#pragma once
// The symbols and Hanja a file name may hold, for the virtual PC's spelling
// of names: through their KS C 5601 code and the C library's EUC-KR table,
// the same way the screen shows them.
#include "pc/host_name_coding.h"

namespace bom {

NameCharacters ks_name_characters();

}  // namespace bom
