#pragma once
// Small synthetic fonts for driver tests: every glyph differs from every
// other and from its own inverse, so a wrong glyph or colour shows.

#include <array>
#include <cstdint>
#include <vector>

#include "bom_driver.h"

namespace bom::test {

struct TestFonts {
  TestFonts();
  std::vector<std::uint8_t> hangul;  // BOM_HANGUL_FONT_BYTES
  std::vector<std::uint8_t> single;  // BOM_SINGLE_FONT_BYTES
  std::vector<std::uint8_t> symbol;  // BOM_SYMBOL_FONT_BYTES
  std::array<std::uint8_t, 32> hanja{};  // the one glyph every Hanja code gets

  const std::uint8_t* single_glyph(std::uint8_t code) const { return single.data() + code * 16; }
  static const std::uint8_t* hanja_hook(void* context, std::uint16_t code);
};

// What the driver hands to the editor.
struct TestHost {
  std::vector<std::uint16_t> keys;
  std::vector<std::uint16_t> shift_flags;  // every report, in order
  std::vector<std::uint16_t> flags_at_key;  // the shift flags when each key came
  int hang_ups = 0;
  std::vector<BomMouseEvent> mouse;  // every mouse event, in order
  std::size_t capacity = 15;  // keys the "buffer" takes before it is full

  BomHost host();
};

}  // namespace bom::test
