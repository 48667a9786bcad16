#pragma once
// The values of the file_code setting: the code of new documents and of
// files that hold no UTF-8 multi-byte sequence. Older versions know only
// the first two and read 2 as their default, Johab.
#include <array>
#include <cstdint>
#include <string_view>

namespace bom {

inline constexpr std::uint16_t FILE_CODE_JOHAB = 0;
inline constexpr std::uint16_t FILE_CODE_WANSUNG = 1;
inline constexpr std::uint16_t FILE_CODE_UTF8 = 2;

// Every value the configuration accepts, in the order a switch steps through them.
inline constexpr std::array<std::uint16_t, 3> FILE_CODES = {FILE_CODE_JOHAB, FILE_CODE_WANSUNG, FILE_CODE_UTF8};

// The value after `code` in FILE_CODES, wrapping round.
constexpr std::uint16_t next_file_code(std::uint16_t code) {
  for (std::size_t i = 0; i < FILE_CODES.size(); ++i)
    if (FILE_CODES[i] == code) return FILE_CODES[(i + 1) % FILE_CODES.size()];
  return FILE_CODES[0];
}

// The name of a code as the status window shows it (ASCII).
constexpr std::string_view file_code_name(std::uint16_t code) {
  return code == FILE_CODE_WANSUNG ? "KS C 5601" : code == FILE_CODE_UTF8 ? "UTF-8" : "Johab";
}

}  // namespace bom
