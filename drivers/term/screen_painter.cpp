#include "screen_painter.h"

#include <algorithm>

#include "chars/johab_unicode.h"

namespace bom::term {

namespace {

constexpr int kSgrReverse = 1, kSgrDim = 2, kSgrUnderline = 4;

int display_attrs(std::uint8_t attrs) {
  const bool reverse = ((attrs & kAttrReverse) != 0) != ((attrs & kAttrCursorHangul) != 0);
  return (reverse ? kSgrReverse : 0) | ((attrs & kAttrShadow) ? kSgrDim : 0) |
         ((attrs & kAttrCursorLatin) ? kSgrUnderline : 0);
}

// How far right each box-drawing piece U+2500..U+254B reaches: 0 not at all,
// 1 with a light line, 2 with a heavy line.
constexpr char kRightArm[] =
    "1200120012001212"
    "0000121200001211"
    "1222000000001122"
    "1122112211221122"
    "111121222122";

}  // namespace

char32_t cell_character(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::kSingle: return single_byte_to_unicode(static_cast<std::uint8_t>(cell.code));
    case CellKind::kLeft: return johab_to_unicode(cell.code & 0xFF, cell.code >> 8);
    case CellKind::kPicture: return cell.picture ? cell.picture : U' ';
    case CellKind::kRight: break;
  }
  return U' ';
}

bool is_surely_wide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6);
}

char32_t right_cell_filler(char32_t c) {
  if (c >= 0x2500 && c <= 0x254B) {
    switch (kRightArm[c - 0x2500]) {
      case '1': return U'\u2500';
      case '2': return U'\u2501';
      default: return U' ';
    }
  }
  return U' ';
}

bool is_ambiguous_single(char32_t c) {
  if (c >= 0x2500 && c <= 0x254B) return true;
  switch (c) {
    case U'\u2665': case U'\u2663': case U'\u2660': case U'\u2022': case U'\u25CB': case U'\u2642':
    case U'\u2640': case U'\u266A': case U'\u2195': case U'\u00B6': case U'\u00A7': case U'\u2191':
    case U'\u2193': case U'\u2192': case U'\u2190': case U'\u221F': case U'\u2194': case U'\u25B2':
    case U'\u25BC': case U'\u2550': case U'\u2551': case U'\u2592':
      return true;
    default:
      return false;
  }
}

char ascii_stand_in(char32_t c) {
  switch (c) {
    case U'\u2500': return '-';
    case U'\u2550': return '=';
    case U'\u2502': case U'\u2551': case U'\u2195': return '|';
    case U'\u2191': case U'\u25B2': return '^';
    case U'\u2193': case U'\u25BC': return 'v';
    case U'\u2192': return '>';
    case U'\u2190': return '<';
    case U'\u2194': return '-';
    case U'\u25CB': return 'o';
    case U'\u2592': return '#';
    case U'\u00B6': return 'P';
    case U'\u00A7': return 'S';
    case U'\u221F': return 'L';
    default: break;
  }
  if (c >= 0x2500 && c <= 0x254B) return '+';  // corners, tees, crossings
  return '*';
}

void ScreenPainter::move_to(int x, int y, std::string& out) {
  if (x == cursor_x_ && y == cursor_y_) return;
  out += "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
  cursor_x_ = x;
  cursor_y_ = y;
}

void ScreenPainter::set_attrs(std::uint8_t attrs, std::string& out) {
  const int sgr = display_attrs(attrs);
  if (sgr == sgr_) return;
  out += "\x1b[0";
  if (sgr & kSgrReverse) out += ";7";
  if (sgr & kSgrDim) out += ";2";
  if (sgr & kSgrUnderline) out += ";4";
  out += 'm';
  sgr_ = sgr;
}

void ScreenPainter::send_cell(const CellGrid& wanted, int x, int y, int terminal_columns,
                              std::string& out) {
  const Cell& cell = wanted.at(x, y);
  const char32_t c = cell_character(cell);
  if (cell.kind == CellKind::kLeft) {
    const Cell& right = wanted.at(x + 1, y);
    set_attrs(static_cast<std::uint8_t>(cell.attrs | (right.attrs & ~kAttrCursorHangul & ~kAttrReverse)), out);
    if (!is_surely_wide(c) && x + 1 < terminal_columns) {
      move_to(x + 1, y, out);
      append_utf8(out, right_cell_filler(c));
      cursor_x_ = -1;
    }
    move_to(x, y, out);
    // A syllable Unicode has no character for comes as its jamo in sequence.
    for (const char32_t part : johab_to_display_text(cell.code & 0xFF, cell.code >> 8)) append_utf8(out, part);
    cursor_x_ = -1;
    return;
  }
  set_attrs(cell.attrs, out);
  move_to(x, y, out);
  if (ambiguous_wide_ && is_ambiguous_single(c)) out += ascii_stand_in(c);
  else append_utf8(out, c);
  if (c < 0x80 && x + 1 < terminal_columns) {
    ++cursor_x_;
  } else {
    cursor_x_ = -1;  // autowrap is off: the cursor stays in the last column
  }
}

void ScreenPainter::paint(const CellGrid& wanted, int terminal_columns, int terminal_rows,
                          std::string& out) {
  const int columns = std::min(wanted.columns(), terminal_columns);
  const int rows = std::min(wanted.rows(), terminal_rows);
  // Unknown after anything else wrote to the terminal.
  cursor_x_ = -1;
  sgr_ = -1;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Cell& cell = wanted.at(x, y);
      const bool pair = cell.kind == CellKind::kLeft && x + 1 < wanted.columns();
      bool changed = !valid_ || !(cell == shown_.at(x, y));
      if (pair) changed = changed || !(wanted.at(x + 1, y) == shown_.at(x + 1, y));
      if (!changed) {
        if (pair) ++x;
        continue;
      }
      if (pair && x + 1 >= columns) {
        // The terminal is one column short of the pair: show it as a blank.
        set_attrs(cell.attrs, out);
        move_to(x, y, out);
        out += ' ';
        cursor_x_ = -1;
        shown_.store(x, y, Cell{});
        continue;
      }
      send_cell(wanted, x, y, columns, out);
      shown_.store(x, y, cell);
      if (pair) {
        shown_.store(x + 1, y, wanted.at(x + 1, y));
        ++x;
      }
    }
  }
  if (!valid_ && columns == wanted.columns() && rows == wanted.rows()) valid_ = true;
  if (!out.empty()) out += "\x1b[0m";
  sgr_ = 0;
}

}  // namespace bom::term
