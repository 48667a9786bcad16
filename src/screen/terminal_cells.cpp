#include "screen/terminal_cells.h"

#include "screen/crt_driver.h"
#include "chars/glyph_rule.h"
#include "chars/unicode_johab.h"

namespace bom {

namespace {

// The two stored bytes of a Johab code as drv_put_wide_char takes them.
std::uint16_t text_order(std::uint16_t johab) { return static_cast<std::uint16_t>(johab >> 8 | (johab & 0xFF) << 8); }

// Eight pixels as four, each pair of neighbours made one.
std::uint8_t squeezed_half(std::uint8_t pixels) {
  std::uint8_t out = 0;
  for (int pair = 0; pair < 4; ++pair)
    if (pixels & (3 << (2 * pair))) out |= static_cast<std::uint8_t>(1 << pair);
  return out;
}

// A character the terminal gives one column that the fonts hold only as a
// two-byte glyph (①, the curly quotes): that glyph squeezed into the cell.
bool draw_squeezed(CrtDriver& crt, const TerminalCell& cell) {
  const std::uint16_t johab = johab_of_unicode(cell.character);
  const BomDriver& table = crt.table();
  if (johab == 0 || !table.hangul_font || !table.symbol_font) return false;
  const GlyphSources fonts{table.hangul_font, table.symbol_font, table.hanja_glyph_hook, table.hanja_glyph_context};
  std::uint8_t wide[32];
  glyph_of_code(fonts, static_cast<std::uint8_t>(johab >> 8), static_cast<std::uint8_t>(johab & 0xFF), wide);
  std::uint8_t narrow[16];
  for (int row = 0; row < 16; ++row) {
    narrow[row] = static_cast<std::uint8_t>(squeezed_half(wide[2 * row]) << 4 | squeezed_half(wide[2 * row + 1]));
    if (cell.reverse) narrow[row] = static_cast<std::uint8_t>(~narrow[row]);
  }
  crt.drv_restore_area(cell.column, cell.row, cell.column, cell.row, narrow);
  return true;
}

}  // namespace

std::uint16_t wide_placeholder() { return johab_of_unicode(U'\uFF1F'); }

void draw_terminal_cell(CrtDriver& crt, const TerminalCell& cell) {
  const std::uint16_t saved = crt.reverse_video();
  crt.set_reverse_video(cell.reverse ? 1 : 0);
  if (cell.width == 2) {
    std::uint16_t johab = johab_of_unicode(cell.character);
    if (johab == 0) johab = wide_placeholder();
    crt.drv_put_wide_char(cell.column, cell.row, text_order(johab));
  } else {
    std::uint8_t code = single_byte_of_unicode(cell.character);
    if (code != 0 || !draw_squeezed(crt, cell))
      crt.drv_put_char(cell.column, cell.row, code != 0 ? code : NARROW_PLACEHOLDER);
  }
  crt.set_reverse_video(saved);
}

}  // namespace bom
