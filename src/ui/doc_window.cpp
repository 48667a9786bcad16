#include "ui/doc_window.h"

#include <cstring>

#include "config/settings.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/cursor_state.h"
#include "text/line_record.h"
#include "text/text.h"
#include "ui/ui.h"

namespace bom {
namespace {

constexpr std::uint8_t BLANK = ' ';
constexpr std::uint8_t LONE_BYTE_STAND_IN = '?';

// Whether byte i of the text begins a two-byte character.
bool starts_pair(const std::uint8_t* text, const ByteKind* kinds, std::size_t i) {
  if (kinds != nullptr) return kinds[i] == kLeadByte;
  return text[i] >= 0x80 && text[i + 1] != 0;
}

// A byte above 0x7F alone, in the row's colours inverted, so that it is
// seen and not taken for a blank or a '?' of the text.
void draw_lone_byte(CrtDriver& crt, int x, int y) {
  const std::uint16_t around = crt.reverse_video();
  crt.set_reverse_video(around != 0 ? 0 : 1);
  crt.drv_put_char(x, y, LONE_BYTE_STAND_IN);
  crt.set_reverse_video(around);
}

// Switches reverse_video as the cells of a highlighted row are drawn. Text
// columns are those of the line; a two-byte character covers k and k + 1.
class Highlighter {
 public:
  Highlighter(const Text& text, CrtDriver& crt, RowHighlight mode)
      : crt_(crt),
        mode_(mode),
        start_(text.block.block_start_col),
        end_(text.block.block_end_col),
        view_(text.cursor.view_col) {}

  // The first cell of a row that does not begin with a cut character.
  void before_first(int k, bool wide) {
    switch (mode_) {
      case RowHighlight::kColumns:
        if (start_ <= view_ && view_ <= end_) set(true);
        break;
      case RowHighlight::kFromStart:
        if (start_ <= view_) set(true);
        break;
      case RowHighlight::kToEnd:
        if (end_ >= view_) set(true);
        break;
      default:
        break;
    }
    before(k, wide);
  }

  void before(int k, bool wide) {
    if (mode_ == RowHighlight::kColumns && (k == start_ || (wide && k + 1 == start_))) set(true);
    // A start on a second byte (a remembered block over a document changed
    // elsewhere) takes the whole character, as in a column block; otherwise
    // the start line would show no highlight at all.
    if (mode_ == RowHighlight::kFromStart && (k == start_ || (wide && k + 1 == start_))) set(true);
  }

  void after(int k, bool wide) {
    if ((mode_ == RowHighlight::kColumns || mode_ == RowHighlight::kToEnd) &&
        (k == end_ || (wide && k + 1 == end_))) {
      set(false);
    }
  }

  // The blank in column 0 that stands for the second half of a two-byte
  // character beginning at view_col - 1.
  void before_cut_half() {
    const int v = view_;
    switch (mode_) {
      case RowHighlight::kColumns:
        if (start_ <= v && end_ >= v - 1) set(true);
        break;
      case RowHighlight::kFromStart:
        if (start_ <= v) set(true);
        break;
      case RowHighlight::kToEnd:
        if (end_ >= v - 1) set(true);
        break;
      default:
        break;
    }
  }
  void after_cut_half() {
    // The character ends at view_col: a block ending on either of its bytes
    // ends here.
    if ((mode_ == RowHighlight::kColumns || mode_ == RowHighlight::kToEnd) && end_ <= view_) set(false);
  }

 private:
  void set(bool on) {
    if (on == on_) return;
    on_ = on;
    crt_.set_reverse_video(on ? 1 : 0);
  }

  CrtDriver& crt_;
  RowHighlight mode_;
  int start_;
  int end_;
  int view_;
  bool on_ = false;
};

bool highlights_columns(RowHighlight mode) {
  return mode == RowHighlight::kColumns || mode == RowHighlight::kFromStart ||
         mode == RowHighlight::kToEnd;
}

std::uint16_t line_of_row(const Text& text, const ScreenGeometry& geo, int row) {
  return static_cast<std::uint16_t>(text.cursor.view_top + row - geo.win_top);
}

// Blanks from screen column `from` through win_width, one cell each, so a
// highlight can run past the end of the text.
void fill_tail(const Text& text, Screen& screen, Highlighter& light, int y, int from) {
  CrtDriver& crt = screen.crt();
  const int width = screen.geo.win_width;
  for (int col = from; col <= width; ++col) {
    const int k = text.cursor.view_col + col;
    if (col == 0) light.before_first(k, false);
    else light.before(k, false);
    crt.drv_put_char(col, y, BLANK);
    light.after(k, false);
  }
}

// Draws a row's blank remainder, from screen column `from`, and turns
// reverse_video off.
void finish_row(const Text& text, Screen& screen, RowHighlight mode, Highlighter& light, int y, int from) {
  CrtDriver& crt = screen.crt();
  if (highlights_columns(mode)) {
    fill_tail(text, screen, light, y, from);
  } else if (from <= screen.geo.win_right) {
    crt.drv_clear_area(from, y, screen.geo.win_right, y);
  }
  crt.set_reverse_video(0);
}

// Where the part of the text shown in the window begins.
struct ShownStart {
  std::size_t index;  // byte index of the first character drawn
  bool cut_half;      // column 0 shows the cut second half of a character
};

ShownStart shown_start(const std::uint8_t* text, const ByteKind* kinds, int view_col) {
  std::size_t passed = 0;
  const std::size_t wanted = view_col > 1 ? static_cast<std::size_t>(view_col - 1) : 0;
  while (passed < wanted && text[passed] != 0) passed += starts_pair(text, kinds, passed) ? 2 : 1;
  if (passed > wanted) return {static_cast<std::size_t>(view_col), true};
  return {wanted, false};
}

}  // namespace

RowHighlight row_highlight(const Text& text, std::uint16_t line) {
  const BlockState& b = text.block;
  if (b.block_shown == 0) return RowHighlight::kPlain;
  if (line < b.block_start_line || line > b.block_end_line) return RowHighlight::kPlain;
  switch (b.block_kind) {
    case BLOCK_CHAR:
      if (b.block_start_line == b.block_end_line) return RowHighlight::kColumns;
      if (line == b.block_start_line) return RowHighlight::kFromStart;
      if (line == b.block_end_line) return RowHighlight::kToEnd;
      return RowHighlight::kWholeRow;
    case BLOCK_LINE:
      return RowHighlight::kWholeRow;
    case BLOCK_COLUMN:
      return RowHighlight::kColumns;
    default:
      return RowHighlight::kPlain;
  }
}

void draw_doc_row(const Text& text_part, Screen& screen, int row, const std::uint8_t* text, const ByteKind* kinds) {
  const int view_col = text_part.cursor.view_col;
  if (std::strlen(reinterpret_cast<const char*>(text)) < static_cast<std::size_t>(view_col)) {
    draw_blank_row(text_part, screen, row);
    return;
  }
  CrtDriver& crt = screen.crt();
  const int y = row - 1;
  const int width = screen.geo.win_width;
  const RowHighlight mode = row_highlight(text_part, line_of_row(text_part, screen.geo, row));
  const bool by_columns = highlights_columns(mode);
  Highlighter light(text_part, crt, mode);
  crt.set_reverse_video(mode == RowHighlight::kWholeRow ? 1 : 0);

  const ShownStart start = shown_start(text, kinds, view_col);
  std::size_t i = start.index;
  int col = 0;
  if (start.cut_half) {
    col = 1;
    if (by_columns) {
      light.before_cut_half();
      crt.drv_put_char(0, y, BLANK);
      light.after_cut_half();
    }
  }
  if (!by_columns) {
    // Leading blanks, and a cut half in column 0, in one clear.
    while (col < width && text[i] == BLANK) {
      ++i;
      ++col;
    }
    if (col > 0) crt.drv_clear_area(0, y, col - 1, y);
  }

  while (text[i] != 0 && col < width) {
    const int k = static_cast<int>(i) + 1;
    const std::uint8_t b = text[i];
    const bool wide = starts_pair(text, kinds, i);
    if (col == 0) light.before_first(k, wide);
    else light.before(k, wide);
    if (wide) {
      crt.drv_put_wide_char(col, y, static_cast<std::uint16_t>(b | text[i + 1] << 8));
      col += 2;
      i += 2;
    } else {
      if (b >= 0x80) draw_lone_byte(crt, col, y);
      else crt.drv_put_char(col, y, b);
      col += 1;
      i += 1;
    }
    light.after(k, wide);
  }

  // The last column shows the next byte when it is a whole character; the
  // first half of a two-byte character shows as a blank.
  if (col == width && text[i] != 0) {
    const int k = static_cast<int>(i) + 1;
    const std::uint8_t b = text[i];
    const bool wide = starts_pair(text, kinds, i);
    if (col == 0) light.before_first(k, wide);
    else light.before(k, wide);
    if (wide) crt.drv_put_char(col, y, BLANK);
    else if (b >= 0x80) draw_lone_byte(crt, col, y);
    else crt.drv_put_char(col, y, b);
    light.after(k, wide);
    ++col;
  }
  finish_row(text_part, screen, mode, light, y, col);
}

void draw_cursor_row(const Text& text, Screen& screen) {
  draw_doc_row(text, screen, text.cursor.cursor_y, text.store.edit_line.text.data() + 1,
               text.store.edit_line.kind.data() + 1);
}

void draw_blank_row(const Text& text, Screen& screen, int row) {
  CrtDriver& crt = screen.crt();
  const int y = row - 1;
  const RowHighlight mode = row_highlight(text, line_of_row(text, screen.geo, row));
  Highlighter light(text, crt, mode);
  crt.set_reverse_video(mode == RowHighlight::kWholeRow ? 1 : 0);
  finish_row(text, screen, mode, light, y, 0);
}

namespace {

// The cursor shown while the window is redrawn, removed before returning.
class RedrawCursor {
 public:
  RedrawCursor(const Text& text, Screen& screen, const Input& input) : text_(text), screen_(screen), input_(input) {}
  void show() {
    const CursorState& c = text_.cursor;
    x_ = c.cursor_char_x - 1;
    y_ = c.cursor_y - 1;
    hangul_ = input_.keyboard.hangul_mode != 0;
    const int column = c.view_col + c.cursor_char_x - 1;
    two_cells_ = column >= 1 && column <= LINE_COLUMNS &&
                 text_.store.edit_line.kind[static_cast<std::size_t>(column)] == kLeadByte;
    invert();
    shown_ = true;
  }
  void remove() {
    if (!shown_) return;
    invert();
    shown_ = false;
  }

 private:
  void invert() {
    CrtDriver& crt = screen_.crt();
    for (int cell = 0; cell < (two_cells_ ? 2 : 1); ++cell) {
      if (hangul_) crt.drv_cursor_hangul(x_ + cell, y_);
      else crt.drv_cursor_latin(x_ + cell, y_);
    }
  }

  const Text& text_;
  Screen& screen_;
  const Input& input_;
  int x_ = 0, y_ = 0;
  bool hangul_ = false;
  bool two_cells_ = false;
  bool shown_ = false;
};

void draw_line_row(const Text& text, Screen& screen, int row) {
  const std::uint16_t line = line_of_row(text, screen.geo, row);
  if (line >= 1 && line <= text.store.line_count) {
    const std::uint8_t* record = text.store.line_record(line);
    if (record_length(record) >= text.cursor.view_col) {
      draw_doc_row(text, screen, row, record_text(record));
      return;
    }
  }
  draw_blank_row(text, screen, row);
}

}  // namespace

void redraw_window(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  const std::uint16_t quick = settings.quick_update;
  const bool interruptible = !ui.menu_redraw;
  if (quick == 2 && interruptible && input.keyboard.key_waiting()) {
    text.redraw_all = true;
    return;
  }

  const int cursor_row = text.cursor.cursor_y;
  draw_cursor_row(text, screen);
  RedrawCursor cursor(text, screen, input);
  if (pc.ticks() % 6 < 3) cursor.show();

  for (int d = 1;; ++d) {
    if (quick == 1 && interruptible && input.keyboard.key_waiting()) {
      text.redraw_all = true;
      cursor.remove();
      return;
    }
    bool drawn = false;
    if (cursor_row - d >= screen.geo.win_top) {
      draw_line_row(text, screen, cursor_row - d);
      drawn = true;
    }
    if (cursor_row + d <= screen.geo.win_bottom + 1) {
      draw_line_row(text, screen, cursor_row + d);
      drawn = true;
    }
    if (!drawn) break;
  }

  text.redraw_all = false;
  cursor.remove();
  if (quick != 2) pc.keyboard().discard_typed_keys();
}

}  // namespace bom
