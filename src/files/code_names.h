#pragma once
// The names of the file codes as the user sees them (Johab bytes): 조합,
// 완성, UTF-8, CP949, in the Options menu and the work area's status window alike.
#include <cstdint>
#include <string_view>

#include "chars/korean_literal.h"
#include "config/file_codes.h"

namespace bom {

inline constexpr auto JOHAB_CODE_NAME = "조합"_j;
inline constexpr auto WANSUNG_CODE_NAME = "완성"_j;

constexpr std::string_view code_name(std::uint16_t code) {
  if (code == FILE_CODE_WANSUNG) return WANSUNG_CODE_NAME.view();
  if (code == FILE_CODE_UTF8) return "UTF-8";
  if (code == FILE_CODE_CP949) return "CP949";
  return JOHAB_CODE_NAME.view();
}

}  // namespace bom
