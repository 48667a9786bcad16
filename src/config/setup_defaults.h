#pragma once
// What the setup program writes by default, and what the installed editor
// writes itself on its first start.
#include <array>
#include <cstdint>
#include <string>

#include "config/config_image.h"

namespace bom {

// The line capacities of the three work areas when none are asked for:
// a large document in area 1 and two medium ones. With full 254-column
// lines this needs about 27 MB of far heap, inside the virtual PC's default.
inline constexpr std::array<std::uint16_t, 3> DEFAULT_AREA_LINES = {65000, 16000, 16000};

// What the user may choose; the rest of the configuration is fixed. Each
// choice starts as the configuration table installs it.
struct SetupChoices {
  SetupChoices();
  std::uint16_t keyboard_layout;
  std::uint16_t file_code;
  std::array<std::uint16_t, 3> area_lines = DEFAULT_AREA_LINES;
  std::string hangul_font_file;
  std::string english_font_file;
  std::string symbol_font_file;
};

// The configuration image a fresh installation starts with.
ConfigImage initial_image(const SetupChoices& choices);

}  // namespace bom
