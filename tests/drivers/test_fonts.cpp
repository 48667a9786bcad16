/*
 * Computes font bytes by formula and records the driver's callbacks in vectors; the hooks find
 * their object through an untyped context pointer, so it must stay at one address while they can
 * be called.
 */
#include "test_fonts.h"

namespace bom::test {

namespace {
void fill(std::vector<std::uint8_t>& font, std::size_t bytes, unsigned seed) {
  font.resize(bytes);
  // The cast keeps the low byte: with seed 1, byte 32 is 1184 + 11 + 1 = 1196, stored as 172.
  for (std::size_t i = 0; i < bytes; ++i)
    font[i] = static_cast<std::uint8_t>((i * 37 + (i >> 5) * 11 + seed) ^ (i >> 8));
}
}  // namespace

TestFonts::TestFonts() {
  fill(hangul, BOM_HANGUL_FONT_BYTES, 1);
  fill(symbol, BOM_SYMBOL_FONT_BYTES, 91);
  single.resize(BOM_SINGLE_FONT_BYTES);
  // XOR with a fixed value is reversible, so two codes differ in every row.
  for (int code = 0; code < 256; ++code)
    for (int row = 0; row < 16; ++row)
      single[code * 16 + row] = static_cast<std::uint8_t>(code ^ (row * 0x1D) ^ 0x5A);
  for (int i = 0; i < 32; ++i) hanja[i] = static_cast<std::uint8_t>(0xC3 ^ (i * 5));
}

const std::uint8_t* TestFonts::hanja_hook(void* context, std::uint16_t) {
  return static_cast<TestFonts*>(context)->hanja.data();
}

BomHost TestHost::host() {
  BomHost h{};
  h.context = this;
  h.push_key = [](void* c, std::uint16_t key) {
    auto* self = static_cast<TestHost*>(c);
    // Refusing before either push keeps keys and flags_at_key the same length.
    if (self->keys.size() >= self->capacity) return 0;
    self->keys.push_back(key);
    self->flags_at_key.push_back(self->shift_flags.empty() ? 0 : self->shift_flags.back());
    return 1;
  };
  h.set_shift_flags = [](void* c, std::uint16_t flags) {
    static_cast<TestHost*>(c)->shift_flags.push_back(flags);
  };
  h.hang_up = [](void* c) { ++static_cast<TestHost*>(c)->hang_ups; };
  h.push_mouse = [](void* c, const BomMouseEvent* event) {
    static_cast<TestHost*>(c)->mouse.push_back(*event);
    return 1;
  };
  return h;
}

}  // namespace bom::test
