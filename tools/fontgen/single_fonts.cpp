#include "single_fonts.h"

#include "box_glyphs.h"

namespace fontgen {

namespace {

constexpr char16_t kLow[32] = {0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
                               0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
                               0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
    0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310,
    0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF,
    0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2,
    0x25A0, 0x00A0};

Narrow shade() {
  Narrow g;
  for (int y = 0; y < 16; ++y) g.rows[y] = y % 2 ? 0x55 : 0xAA;
  return g;
}

// Drawn in reverse video: every pixel set but the line's row, so that the
// inverted cell shows a line at the height of the frames' lines.
Narrow inverted_line() {
  Narrow g;
  for (int y = 0; y < 16; ++y) g.rows[y] = y == 7 ? 0x00 : 0xFF;
  return g;
}

Narrow light_shade() {
  Narrow g;
  for (int y = 0; y < 16; ++y) g.rows[y] = y % 2 ? 0x22 : 0x88;
  return g;
}

}  // namespace

char32_t pc_character(int code) {
  if (code < 32) return kLow[code];
  if (code == 127) return 0x2302;
  if (code < 128) return static_cast<char32_t>(code);
  return kHigh[code - 128];
}

std::vector<std::uint8_t> english_font(int codes, const PsfFont* console, const HexFont& unifont) {
  std::vector<std::uint8_t> font(static_cast<std::size_t>(codes) * 16, 0);
  for (int code = 1; code < codes; ++code) {
    const char32_t c = pc_character(code);
    std::optional<Narrow> g;
    if (console) g = console->glyph(c);
    if (!g) g = unifont.narrow(c);
    if (!g && code >= 0xB3 && code <= 0xDA) g = narrow_box(pc_box_arms(code));
    if (g)
      for (int y = 0; y < 16; ++y) font[code * 16 + y] = g->rows[y];
  }
  return font;
}

std::vector<Narrow> line_font_glyphs() {
  // Single lines throughout, so that a separator meets the frame's edges in
  // the tee pieces; the same pieces the terminal shows for these codes.
  auto box = [](Line up, Line down, Line left, Line right) { return narrow_box(Arms{up, down, left, right}); };
  return {
      box(kNone, kSingle, kNone, kSingle),      // 0x80 frame top-left
      box(kNone, kNone, kSingle, kSingle),      // 0x81 frame top edge
      box(kNone, kSingle, kSingle, kNone),      // 0x82 frame top-right
      box(kSingle, kSingle, kNone, kNone),      // 0x83 frame left edge
      box(kNone, kNone, kSingle, kSingle),      // 0x84 separator inside a window
      box(kSingle, kSingle, kNone, kNone),      // 0x85 frame right edge
      box(kSingle, kNone, kNone, kSingle),      // 0x86 frame bottom-left
      box(kNone, kNone, kSingle, kSingle),      // 0x87 frame bottom edge
      box(kSingle, kNone, kSingle, kNone),      // 0x88 frame bottom-right
      inverted_line(),                          // 0x89 under the menu bar (drawn inverted)
      inverted_line(),                          // 0x8A above the status line (drawn inverted)
      box(kSingle, kSingle, kNone, kSingle),    // 0x8B left edge meeting a separator
      box(kSingle, kSingle, kSingle, kNone),    // 0x8C right edge meeting a separator
      box(kNone, kSingle, kSingle, kSingle),    // 0x8D top edge meeting a divider
      box(kSingle, kNone, kSingle, kSingle),    // 0x8E bottom edge meeting a divider
      box(kSingle, kSingle, kSingle, kSingle),  // 0x8F crossing
      box(kNone, kNone, kDouble, kDouble),      // 0x90 double horizontal
      box(kDouble, kDouble, kNone, kNone),      // 0x91 double vertical
      light_shade(),                            // 0x92
      shade(),                                  // 0x93
  };
}

std::vector<std::uint8_t> line_font() {
  std::vector<std::uint8_t> font;
  for (const Narrow& g : line_font_glyphs()) font.insert(font.end(), g.rows.begin(), g.rows.end());
  return font;
}

}  // namespace fontgen
