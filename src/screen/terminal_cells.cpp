/*
 * Draws one terminal cell through the screen driver, with the glyph call chosen by the cell's
 * width.
 */
#include "screen/terminal_cells.h"

#include "screen/crt_driver.h"
#include "chars/unicode_johab.h"

namespace bom {

namespace {

// The two stored bytes of a Johab code as drv_put_wide_char takes them.
std::uint16_t text_order(std::uint16_t johab) { return static_cast<std::uint16_t>(johab >> 8 | (johab & 0xFF) << 8); }

}  // namespace

std::uint16_t wide_placeholder() { return johab_of_unicode(U'\uFF1F'); }

void draw_terminal_cell(CrtDriver& crt, const TerminalCell& cell) {
  const std::uint16_t saved = crt.reverse_video();
  crt.set_reverse_video(cell.reverse ? 1 : 0);
  // The width decides, not the character, so one without a glyph still fills its one or two
  // columns.
  if (cell.width == 2) {
    std::uint16_t johab = johab_of_unicode(cell.character);
    if (johab == 0) johab = wide_placeholder();
    // Swapping the bytes turns 0x8861 into 0x6188, with the lead byte low.
    crt.drv_put_wide_char(cell.column, cell.row, text_order(johab));
  } else {
    std::uint8_t code = single_byte_of_unicode(cell.character);
    if (code == 0) code = NARROW_PLACEHOLDER;
    crt.drv_put_char(cell.column, cell.row, code);
  }
  crt.set_reverse_video(saved);
}

}  // namespace bom
