#pragma once
// The 4888 Hanja of KS C 5601 in their order (rows 0xCA..0xFD, columns
// 0xA1..0xFE), as Unicode code points through glibc iconv. KS duplicates
// come out as compatibility ideographs (U+F900..U+FA0B).

#include <optional>
#include <vector>

namespace bom::tools {

// Element k - 1 is the code point of the Hanja with number k; nullopt when
// iconv cannot convert the whole range.
std::optional<std::vector<char32_t>> ks_hanja_code_points();

}  // namespace bom::tools
