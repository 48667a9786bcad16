#include "screen_painter.h"

#include <algorithm>

#include "chars/johab_unicode.h"

namespace bom::term {

namespace {

constexpr int kSgrReverse = 1, kSgrDim = 2;

constexpr int kSgrUnderline = 4;

constexpr std::uint8_t kCursorAttrs = kAttrCursorLatin | kAttrCursorHangul;
// DECSCUSR shapes: the Hangul cursor fills the cell, the Latin one underlines it.
constexpr int kBlinkingBlock = 1, kBlinkingUnderline = 3;

// A cursor mark that is not the terminal's cursor (a second one the editor
// keeps shown) is drawn as the shape it stands for.
int display_attrs(std::uint8_t attrs) {
  // Reverse video and the Hangul cursor cancel each other, so the cursor stays visible inside an
  // inverted area: both bits set give normal video there.
  const bool reverse = ((attrs & kAttrReverse) != 0) != ((attrs & kAttrCursorHangul) != 0);
  return (reverse ? kSgrReverse : 0) | ((attrs & kAttrShadow) ? kSgrDim : 0) |
         ((attrs & kAttrCursorLatin) ? kSgrUnderline : 0);
}

// Unchanged cells up to this many are sent again rather than moved over:
// that costs fewer bytes than a cursor move.
constexpr int kMaxGapCells = 4;
// Blanks to the row's end up to this many are sent as blanks, more with
// one erase to the end of the line.
constexpr int kMaxTrailingBlanks = 3;

bool is_plain_blank(const Cell& cell) {
  return cell.kind == CellKind::kSingle && cell.code == ' ' && display_attrs(cell.attrs) == 0;
}


// How far right each box-drawing piece U+2500..U+254B reaches: 0 not at all,
// 1 with a light line, 2 with a heavy line.
constexpr char kRightArm[] =
    "1200120012001212"
    "0000121200001211"
    "1222000000001122"
    "1122112211221122"
    "111121222122";

bool is_combining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05BD) ||
         (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x302A && c <= 0x302F) ||
         (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1160 && c <= 0x11FF) ||
         (c >= 0xD7B0 && c <= 0xD7FF);
}

// Characters a terminal would act on or place elsewhere instead of showing
// in their cells: controls, line and paragraph separators, the marks that
// change the direction or the joining of text, variation selectors.
bool is_unshowable(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF) ||
         (c >= 0xD800 && c <= 0xDFFF) || c >= 0x110000;
}

}  // namespace

std::u32string foreign_display_text(char32_t c) {
  // A byte that is not UTF-8 and what a terminal cannot show in place: the
  // replacement character; a combining mark on a dotted circle.
  if (is_unshowable(c)) return U"\uFFFD";
  if (is_combining(c)) return std::u32string{U'\u25CC', c};
  return std::u32string(1, c);
}

char32_t cell_character(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::kSingle: return single_byte_to_unicode(static_cast<std::uint8_t>(cell.code));
    case CellKind::kLeft:
      if (cell.picture != 0) return foreign_display_text(cell.picture).front();
      return johab_to_unicode(cell.code & 0xFF, cell.code >> 8);
    case CellKind::kPicture: return cell.picture ? cell.picture : U' ';
    case CellKind::kRight: break;
  }
  return U' ';
}

// The gaps are deliberate limits: U+303F and the halfwidth forms from U+FF61 on are narrow.
// Answering false for a wide character costs only an extra filler in send_cell(), while answering
// true for a narrow one would leave its second cell stale.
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
    // The range check keeps the index within the table's 76 entries. U+2500 reads '1' and
    // continues as a light line, U+2501 reads '2' and continues heavy, U+2502 reads '0' and gets a
    // blank.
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
  // Single pieces are matched before the range test below, which would otherwise turn U+2500 into
  // '+'. Card suits match neither and end as '*'.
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
  // Terminal coordinates are row first and count from 1: x=4, y=2 gives ESC[3;5H.
  out += "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
  cursor_x_ = x;
  cursor_y_ = y;
}

void ScreenPainter::set_attrs(std::uint8_t attrs, std::string& out) {
  const int sgr = display_attrs(attrs);
  if (sgr == sgr_) return;
  // The leading 0 switches off whatever was on, so only the wanted attributes need listing:
  // reverse with dim gives ESC[0;7;2m.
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
    // A syllable Unicode has no character for comes as its jamo in sequence,
    // which terminals place as they like.
    const auto parts = cell.picture != 0 ? foreign_display_text(cell.picture)
                                         : johab_to_display_text(cell.code & 0xFF, cell.code >> 8);
    for (const char32_t part : parts) append_utf8(out, part);
    // Every terminal leaves the cursor after a character it surely shows wide.
    cursor_x_ = parts.size() == 1 && is_surely_wide(c) && x + 2 < terminal_columns ? x + 2 : -1;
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

void ScreenPainter::paint(const CellGrid& grid, int terminal_columns, int terminal_rows, std::string& out) {
  const int columns = std::min(grid.columns(), terminal_columns);
  const int rows = std::min(grid.rows(), terminal_rows);
  CellGrid wanted = grid;
  const TerminalCursor cursor = take_terminal_cursor(wanted, columns, rows);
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
      if (is_plain_blank(cell) && erase_to_end(wanted, x, y, columns, out)) break;
      fill_gap(wanted, x, y, columns, out);
      send_cell(wanted, x, y, columns, out);
      shown_.store(x, y, cell);
      if (pair) {
        shown_.store(x + 1, y, wanted.at(x + 1, y));
        ++x;
      }
    }
  }
  if (!valid_ && columns == wanted.columns() && rows == wanted.rows()) valid_ = true;
  place_cursor(cursor, out);
  if (sgr_ != 0 && !out.empty()) {
    out += "\x1b[0m";
    sgr_ = 0;
  }
}

bool ScreenPainter::erase_to_end(const CellGrid& wanted, int x, int y, int columns, std::string& out) {
  if (columns - x <= kMaxTrailingBlanks) return false;
  for (int i = x; i < columns; ++i) {
    if (!is_plain_blank(wanted.at(i, y))) return false;
  }
  set_attrs(0, out);  // the erase takes the background of the attributes set
  move_to(x, y, out);
  out += "\x1b[K";
  for (int i = x; i < columns; ++i) shown_.store(i, y, wanted.at(i, y));
  return true;
}

void ScreenPainter::fill_gap(const CellGrid& wanted, int x, int y, int columns, std::string& out) {
  if (cursor_y_ != y || cursor_x_ < 0 || cursor_x_ >= x || x - cursor_x_ > kMaxGapCells) return;
  // Only cells whose width every terminal agrees on, in the attributes set.
  for (int i = cursor_x_; i < x; ++i) {
    const Cell& cell = wanted.at(i, y);
    if (display_attrs(cell.attrs) != sgr_) return;
    if (cell.kind == CellKind::kSingle && cell_character(cell) < 0x80) continue;
    if (cell.kind != CellKind::kLeft || i + 1 >= x || !is_surely_wide(cell_character(cell))) return;
    ++i;
  }
  while (cursor_x_ >= 0 && cursor_x_ < x) send_cell(wanted, cursor_x_, y, columns, out);
}

ScreenPainter::TerminalCursor ScreenPainter::take_terminal_cursor(CellGrid& wanted, int columns, int rows) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      Cell cell = wanted.at(x, y);
      const std::uint8_t mark = cell.attrs & kCursorAttrs;
      if (!mark) continue;
      const TerminalCursor cursor{x, y, (mark & kAttrCursorHangul) ? kBlinkingBlock : kBlinkingUnderline};
      // Its cells, two for a two-byte character or a two-cell cursor, are
      // drawn without the mark: the terminal shows the cursor over them.
      const int cells = cell.kind == CellKind::kLeft || (x + 1 < columns && (wanted.at(x + 1, y).attrs & mark)) ? 2 : 1;
      for (int i = 0; i < cells && x + i < wanted.columns(); ++i) {
        cell = wanted.at(x + i, y);
        cell.attrs = static_cast<std::uint8_t>(cell.attrs & ~kCursorAttrs);
        wanted.store(x + i, y, cell);
      }
      return cursor;
    }
  }
  return {};
}

void ScreenPainter::place_cursor(const TerminalCursor& cursor, std::string& out) {
  if (cursor.x < 0) {
    if (cursor_visible_ != 0) out += "\x1b[?25l";
    cursor_visible_ = 0;
    return;
  }
  if (cursor.shape != cursor_shape_) {
    out += "\x1b[" + std::to_string(cursor.shape) + " q";
    cursor_shape_ = cursor.shape;
  }
  move_to(cursor.x, cursor.y, out);
  if (cursor_visible_ != 1) out += "\x1b[?25h";
  cursor_visible_ = 1;
}

}  // namespace bom::term
