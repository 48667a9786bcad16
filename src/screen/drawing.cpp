/*
 * Draws frames, separators and text cell by cell through the screen's CrtDriver, and measures text
 * for centring and clipping. A two-byte character fills two cells, so a byte count doubles as a
 * column count throughout. center_text cuts the text, finds its column, then hands both to
 * draw_text.
 */
#include "screen/drawing.h"

#include <algorithm>

#include "screen/screen.h"
#include "text/cursor_state.h"

namespace bom {

void draw_frame(Screen& screen, int left, int top, int right, int bottom) {
  CrtDriver& crt = screen.crt();
  for (int x = left + 1; x <= right - 1; ++x) {
    crt.drv_put_char(x, top, FRAME_TOP);
    crt.drv_put_char(x, bottom, FRAME_BOTTOM);
  }
  for (int y = top + 1; y <= bottom - 1; ++y) {
    crt.drv_put_char(left, y, FRAME_LEFT);
    crt.drv_put_char(right, y, FRAME_RIGHT);
  }
  crt.drv_put_char(left, top, FRAME_TOP_LEFT);
  crt.drv_put_char(right, top, FRAME_TOP_RIGHT);
  crt.drv_put_char(left, bottom, FRAME_BOTTOM_LEFT);
  crt.drv_put_char(right, bottom, FRAME_BOTTOM_RIGHT);
}

void draw_separator(Screen& screen, int from_col, int to_col, int row) {
  for (int x = from_col; x <= to_col; ++x) screen.crt().drv_put_char(x, row, FRAME_SEPARATOR);
}

void draw_text(Screen& screen, int col, int row, std::string_view text) {
  CrtDriver& crt = screen.crt();
  const std::size_t end = std::min(text.size(), DRAW_TEXT_LIMIT);
  for (std::size_t i = 0; i < end && text[i] != '\0'; ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b >= 0x80 && i + 1 < end && text[i + 1] != '\0') {
      const auto second = static_cast<std::uint8_t>(text[i + 1]);
      // The first byte goes in the low half: 0x88 followed by 0x61 becomes 0x6188.
      crt.drv_put_wide_char(col, row, static_cast<std::uint16_t>(b | second << 8));
      col += 2;
      ++i;
    } else {
      crt.drv_put_char(col, row, b);
      ++col;
    }
  }
}

std::size_t centered_length(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && static_cast<std::uint8_t>(text[n]) >= 32) ++n;
  return n;
}

int centered_column(const ScreenGeometry& geo, std::size_t length) {
  // With center_col 40, five bytes start at 38 and fill 38 to 42, while four start at 39 and reach
  // 42, so an even length leans one cell right.
  return geo.center_col - static_cast<int>((length + 1) / 2) + 1;
}

void center_text(Screen& screen, int row, std::string_view text) {
  const std::size_t n = centered_length(text);
  draw_text(screen, centered_column(screen.geo, n), row, text.substr(0, n));
}

std::string_view within_columns(std::string_view text, std::size_t columns) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = static_cast<std::uint8_t>(text[end]) >= 0x80 && end + 1 < text.size() ? 2 : 1;
    // With two columns, a single byte followed by a two-byte character stops here after one byte,
    // as 1 + 2 exceeds 2.
    if (end + width > columns) break;
    end += width;
  }
  return text.substr(0, end);
}

}  // namespace bom
