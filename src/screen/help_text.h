#pragma once
// The help text read from "bom.hlp" at start-up and the viewer's position.
#include <array>
#include <cstdint>

namespace bom {

inline constexpr int HELP_MAX_LINES = 200;
inline constexpr int HELP_LINE_BYTES = 80;  // a longer line goes on in the next entry

struct HelpText {
  // NUL-terminated lines in the far heap; the first help_count are in use.
  std::array<std::uint8_t*, HELP_MAX_LINES> help_lines{};
  std::uint16_t help_count = 0;
  // The first line shown, kept between calls of the viewer.
  std::uint16_t help_top = 0;
};

}  // namespace bom
