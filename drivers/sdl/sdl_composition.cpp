/*
 * Lays the composition over a single row of the editor's picture just long enough for one present,
 * then puts the saved cells back.
 */
#include "sdl/sdl_composition.h"

#include "sdl/sdl_text_input.h"

namespace bom {

void present_with_composition(PixelDrawing& drawing, SdlWindow& window, int x, int y, std::string_view utf8) {
  const std::vector<std::uint16_t> codes = composition_codes(utf8);
  int cells = static_cast<int>(codes.size()) * 2;
  // Each code takes two cells, so an odd remainder is rounded down: 3 free cells hold one
  // character, not one and a half.
  if (x + cells > SCREEN_COLUMNS) cells = (SCREEN_COLUMNS - x) / 2 * 2;
  if (cells <= 0 || y < 0 || y >= SCREEN_ROWS || x < 0) {
    window.present(drawing.screen());
    return;
  }
  std::vector<std::uint8_t> saved(static_cast<std::size_t>(cells) * CELL_BYTES);
  drawing.save_area(x, y, x + cells - 1, y, saved.data());
  for (int i = 0; i < cells / 2; ++i) drawing.put_wide_char(x + 2 * i, y, codes[static_cast<std::size_t>(i)]);
  if (!drawing.reverse()) drawing.invert_area(x, y, x + cells - 1, y);
  window.present(drawing.screen(), true);
  drawing.restore_area(x, y, x + cells - 1, y, saved.data());
}

}  // namespace bom
