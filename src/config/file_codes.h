#pragma once
// The values of the file_code setting: the code of new documents and of
// files that hold no UTF-8 multi-byte sequence. Older versions know only
// the first two and read 2 or 3 as their default, Johab. The values a switch
// steps through are FILE_CODES (config/settings.h).
#include <cstdint>
#include <string_view>

namespace bom {

inline constexpr std::uint16_t FILE_CODE_JOHAB = 0;
inline constexpr std::uint16_t FILE_CODE_WANSUNG = 1;
inline constexpr std::uint16_t FILE_CODE_UTF8 = 2;
inline constexpr std::uint16_t FILE_CODE_CP949 = 3;  // Wansung with the other 8822 syllables

// The name of a code as the status window shows it (ASCII).
constexpr std::string_view file_code_name(std::uint16_t code) {
  return code == FILE_CODE_WANSUNG ? "KS C 5601"
         : code == FILE_CODE_UTF8  ? "UTF-8"
         : code == FILE_CODE_CP949 ? "CP949"
                                   : "Johab";
}

}  // namespace bom
