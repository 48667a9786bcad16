#pragma once
// The mem driver's screen as UTF-8 text, for tests to read and compare.

#include <string>

#include "bom_driver.h"
#include "mem/cell_shadow.h"

namespace bom {

// One line per row ending in '\n', trailing blanks dropped. A wide character
// is written once for its two cells, half of one as a blank; cells holding a picture show as U+2593.
// A character on a foreign code shows as itself, as the hook names it (a
// byte that is no character as U+FFFD).
std::string screen_text(const CellShadow& cells, BomForeignCharHook foreign = nullptr, void* foreign_context = nullptr);

}  // namespace bom
