// The terminal driver restoring a picture of any bytes, as the title window
// and the font previews do: 16 bytes per cell, each either a cell the driver
// saved itself (a tag and a check byte) or 8x16 pixels. The grid keeps its
// pairs whole, and what goes to the terminal is valid UTF-8 in which every
// control byte starts an escape sequence of the painter's own, so that no
// file can send the terminal codes of its choosing.
//
// The restore loop is the driver's own (TermDriver needs a real terminal).
#include <cstring>
#include <string>
#include <vector>

#include "cell_grid.h"
#include "fuzz_target.h"
#include "saved_area.h"
#include "screen_painter.h"

namespace {

using namespace bom::term;

constexpr int kColumns = 80;
constexpr int kRows = 30;

void restore_area(CellGrid& grid, int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x, buffer += kSavedCellBytes) grid.store(x, y, decode_cell(buffer));
    grid.repair_pairs(y);
  }
}

void check_pairs(const CellGrid& grid) {
  for (int y = 0; y < grid.rows(); ++y) {
    for (int x = 0; x < grid.columns(); ++x) {
      const std::string where = std::to_string(x) + "," + std::to_string(y);
      const CellKind kind = grid.at(x, y).kind;
      FUZZ_CHECK(kind <= CellKind::kPicture, where);
      if (kind == CellKind::kLeft) {
        FUZZ_CHECK(x + 1 < grid.columns() && grid.at(x + 1, y).kind == CellKind::kRight, "first half alone at " + where);
      }
      if (kind == CellKind::kRight) {
        FUZZ_CHECK(x > 0 && grid.at(x - 1, y).kind == CellKind::kLeft, "second half alone at " + where);
      }
    }
  }
}

// The length of the escape sequence at text[i] (ESC [ parameters final),
// or 0 when it is not one.
std::size_t escape_length(const std::string& text, std::size_t i) {
  if (i + 1 >= text.size() || text[i + 1] != '[') return 0;
  for (std::size_t j = i + 2; j < text.size(); ++j) {
    const auto c = static_cast<unsigned char>(text[j]);
    if (c >= 0x40 && c <= 0x7E) return j - i + 1;
    if (c < 0x20 || c > 0x3F) return 0;
  }
  return 0;
}

// The length of the UTF-8 character at text[i] when it is a well-formed,
// printable one (no C1 controls, no surrogates), else 0.
std::size_t printable_utf8_length(const std::string& text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t n = 0;
  char32_t c = 0;
  if (b >= 0x20 && b < 0x7F) return 1;
  if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07;
  else return 0;
  if (i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(text[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    c = c << 6 | (t & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < smallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0x80 && c < 0xA0)) return 0;
  return n;
}

void check_terminal_output(const std::string& out) {
  for (std::size_t i = 0; i < out.size();) {
    if (out[i] == '\x1b') {
      const std::size_t n = escape_length(out, i);
      FUZZ_CHECK(n > 0, "a bare ESC at byte " + std::to_string(i));
      i += n;
      continue;
    }
    const std::size_t n = printable_utf8_length(out, i);
    FUZZ_CHECK(n > 0, "byte " + std::to_string(static_cast<unsigned char>(out[i])) + " at " + std::to_string(i));
    i += n;
  }
}

}  // namespace

// Input: one byte placing the picture, then its cells.
BOM_FUZZ_TARGET(term_saved_area) {
  if (size == 0) return 0;
  // The title's 35 x 8 cells, somewhere on the screen or partly off it.
  const int width = 35, height = 8;
  const int x1 = data[0] % 50 - 2, y1 = data[0] / 50 % 25 - 1;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * height * kSavedCellBytes, 0);
  std::memcpy(picture.data(), data + 1, std::min(size - 1, picture.size()));

  CellGrid grid(kColumns, kRows);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x + 1 < kColumns; x += 3) {
      grid.put_single(x, y, static_cast<std::uint8_t>('A' + (x + y) % 26), y % 2 == 0);
      grid.put_wide(x + 1, y, 0x61B0, false);  // a Hangul syllable, lead byte low
    }
  }
  restore_area(grid, x1, y1, x1 + width - 1, y1 + height - 1, picture.data());
  check_pairs(grid);

  ScreenPainter painter(kColumns, kRows);
  std::string out;
  painter.paint(grid, kColumns, kRows, out);
  check_terminal_output(out);

  // Saving the restored cells and restoring them again changes nothing.
  std::vector<std::uint8_t> saved(static_cast<std::size_t>(kColumns) * kRows * kSavedCellBytes);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x) encode_cell(grid.at(x, y), &saved[(y * kColumns + x) * kSavedCellBytes]);
  CellGrid again(kColumns, kRows);
  restore_area(again, 0, 0, kColumns - 1, kRows - 1, saved.data());
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x) FUZZ_CHECK(again.at(x, y) == grid.at(x, y), "saved cells restore as they were");
  return 0;
}
