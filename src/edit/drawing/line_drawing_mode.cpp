/*
 * Runs a loop in which the cursor keys draw, erase or stamp pairs in the edit line. Each round of
 * run() places the cursor, lets act_here write there, waits for a key and has interpret_key change
 * the sub-mode or move. after_move then finishes the place just left, because only the move tells
 * which arm that piece gains or loses. col_ and line_ hold the target, which may be out of range
 * until the next round settles it; weights_ and on_line_char_ carry what act_here found over to
 * after_move.
 */
#include "edit/drawing/line_drawing_mode.h"

#include "chars/korean_literal.h"
#include "edit/drawing/line_kind_picker.h"
#include "edit/drawing/line_writing.h"
#include "edit/drawing/symbol_picker.h"
#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "screen/drawing.h"
#include "text/block_marking.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "ui/doc_window.h"
#include "ui/key_codes.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto MODE_LINE = " [D]그리기  [E]지우기  [G/A]그림문자  [M/F]이동  [L/S/1-8]선  [SPC]수정/이동  "_j;

// The columns of each sub-mode's label on row 0.
struct Label {
  int from, to;
};
// The ranges follow the layout of MODE_LINE, where a Hangul syllable takes two columns, so a
// change to that text means a change here. DRAW_MOVE takes the default.
Label label_of(std::uint16_t mode) {
  switch (mode) {
    case DRAW_LINES: return {0, 10};
    case DRAW_ERASE: return {11, 21};
    case DRAW_GRAPHIC: return {22, 36};
    default: return {37, 47};
  }
}

constexpr int LAST_DRAW_COLUMN = LINE_COLUMNS - 1;  // a pair in 253, 254

enum class Direction { kUp, kDown, kLeft, kRight };

// The lead byte is the low half of the code. Erasing blanks these symbols outright, treats line
// characters by their arms, and leaves other text under the cursor as it is.
bool is_other_graphic(std::uint16_t code) {
  const std::uint8_t lead = code & 0xFF;
  return code != 0 && !is_line_char(code) && (lead == 0xD4 || (lead >= 0xD9 && lead <= 0xDE));
}

class LineDrawing {
 public:
  LineDrawing(Pc& pc, Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing)
      : pc_(pc), settings_(settings), text_(text), screen_(screen), input_(input), ui_(ui), d_(drawing) {}

  void run();

 private:
  void show_mode_line();
  void set_mode(std::uint16_t mode);
  // Remembers the sub-mode that Space returns to after moving. DRAW_MOVE is entered through
  // set_mode alone, so it does not replace the remembered one.
  void set_mode_and_saved(std::uint16_t mode) {
    set_mode(mode);
    d_.saved_draw_mode = mode;
  }
  void act_here();
  Key wait_key();
  // The key after the wait; false when it ends the mode.
  bool interpret_key(const Key& key);
  void move(Direction dir, int dcol, int dline);
  bool scroll(Direction dir);
  void after_move(Direction dir);
  void write(int c, std::uint16_t code);
  void blank(int c);
  bool target_changes() const;

  Pc& pc_;
  Settings& settings_;
  Text& text_;
  Screen& screen_;
  Input& input_;
  Ui& ui_;
  DrawingState& d_;
  int col_ = 1, line_ = 1;
  // The place before the current key, where after_move does its writing.
  int prev_col_ = 1, prev_line_ = 1;
  LineArms weights_;         // at the current place, as the draw sub-mode found them
  bool on_line_char_ = false;
};

void LineDrawing::show_mode_line() {
  CrtDriver& crt = screen_.crt();
  crt.drv_clear_area(0, 0, crt.last_col(), 0);
  draw_text(screen_, 0, 0, MODE_LINE.view());
  const Label l = label_of(d_.draw_mode);
  crt.drv_invert_area(l.from, 0, l.to, 0);
}

void LineDrawing::set_mode(std::uint16_t mode) {
  if (mode == d_.draw_mode) return;
  Label l = label_of(d_.draw_mode);
  // Inverting is its own undo: a second invert takes the highlight off the old label.
  screen_.crt().drv_invert_area(l.from, 0, l.to, 0);
  d_.draw_mode = mode;
  l = label_of(mode);
  screen_.crt().drv_invert_area(l.from, 0, l.to, 0);
}

// A pair written over a character block's mark (or the anchor of one being
// marked) leaves it on the pair's lead byte.
void LineDrawing::write(int c, std::uint16_t code) {
  if (write_line_pair(text_.store.edit_line, c, code))
    mark_modified(settings_, text_, screen_, input_);
  keep_block_marks_on_lead(text_);
}

void LineDrawing::blank(int c) {
  if (write_line_blanks(text_.store.edit_line, c)) mark_modified(settings_, text_, screen_, input_);
  keep_block_marks_on_lead(text_);
}

void LineDrawing::act_here() {
  const std::uint16_t code = pair_at(text_.store.edit_line, col_);
  // Noted before any write below, since erasing may blank the piece and after_move must still know
  // that one stood here.
  on_line_char_ = code != 0 && is_line_char(code);
  const int kind = d_.line_kind;
  switch (d_.draw_mode) {
    case DRAW_LINES:
      // The piece first gets arms from its neighbours alone; after_move adds the arm in the
      // direction walked.
      weights_ = neighbour_weights(text_, col_, kind);
      write(col_, line_table_char(kind, weights_));
      break;
    case DRAW_GRAPHIC:
      if (d_.graphic_char != 0) write(col_, d_.graphic_char);
      break;
    case DRAW_ERASE:
      if (is_other_graphic(code)) blank(col_);
      else if (on_line_char_) {
        // A piece that no line around joins any more goes: otherwise the
        // last piece of an erased line would stay as the no-arms entry.
        const LineArms w = neighbour_weights(text_, col_, kind);
        if (w.empty()) blank(col_);
        else write(col_, line_table_char(kind, w));
      }
      break;
    default:
      break;
  }
}

Key LineDrawing::wait_key() {
  if (text_.redraw_all) redraw_window(pc_, settings_, text_, screen_, input_, ui_);
  else draw_cursor_row(text_, screen_);
  const CursorState& c = text_.cursor;
  // The cursor's shape sets moving apart from the sub-modes that write.
  const CursorShape shape = d_.draw_mode == DRAW_MOVE ? CursorShape::kLatin : CursorShape::kHangul;
  input_.keyboard.wait_key_cursor(c.cursor_char_x - 1, c.cursor_y - 1, shape, CursorSpan::kTwoCells);
  return input_.keyboard.get_command_key();
}

// Whether the place the key moves to (as the next round clamps it) differs
// from the previous place.
bool LineDrawing::target_changes() const {
  // A left key at column 1 makes col_ -1, which clamps back to 1 and equals prev_col_, so the key
  // leads nowhere.
  int col = col_ < 1 ? 1 : col_ > LAST_DRAW_COLUMN ? LAST_DRAW_COLUMN : col_;
  int line = line_ < 1 ? 1 : line_;
  if (line > text_.store.line_count) line = text_.store.line_count;
  return col != prev_col_ || line != prev_line_;
}

void LineDrawing::after_move(Direction dir) {
  EditLine& line = text_.store.edit_line;
  const bool vertical = dir == Direction::kUp || dir == Direction::kDown;
  if (d_.draw_mode == DRAW_LINES) {
    // Starts from the arms act_here found and adds the one walked along, which turns corners by
    // itself: a piece with just a left arm, left downward, becomes left plus down.
    LineArms w = weights_;
    const std::uint8_t weight = vertical ? vertical_weight(d_.line_kind) : horizontal_weight(d_.line_kind);
    switch (dir) {
      case Direction::kUp: w.up = weight; break;
      case Direction::kDown: w.down = weight; break;
      case Direction::kLeft: w.left = weight; break;
      case Direction::kRight: w.right = weight; break;
    }
    write(prev_col_, line_table_char(d_.line_kind, w));
  } else if (d_.draw_mode == DRAW_ERASE && on_line_char_) {
    const std::uint16_t code = pair_at(line, prev_col_);
    // The piece loses the arm on the side the cursor leaves by: a cross left to the right keeps
    // its up, down and left arms.
    LineArms a = line_char_arms(code);
    switch (dir) {
      case Direction::kUp: a.up = 0; break;
      case Direction::kDown: a.down = 0; break;
      case Direction::kLeft: a.left = 0; break;
      case Direction::kRight: a.right = 0; break;
    }
    // A straight piece loses both its ends as the cursor walks along it.
    if (vertical && a.left == 0 && a.right == 0) a.up = a.down = 0;
    if (!vertical && a.up == 0 && a.down == 0) a.left = a.right = 0;
    // At an edge of the document the cursor stays where it is, and the piece under it must then
    // keep its arms.
    if (target_changes()) {
      // The replacement is looked up with kind 0 or 4 according to the piece's own lead byte, not
      // with the current line_kind.
      if (a.empty()) blank(prev_col_);
      else write(prev_col_, line_table_char((code & 0xFF) == OWN_LINE_LEAD ? 0 : 4, a));
    }
  }
  const bool line_changes = line_ != prev_line_;
  // wait_key may draw just the cursor's row, so a change to the row being left has to be shown
  // here.
  if (line_changes && (d_.draw_mode == DRAW_LINES || d_.draw_mode == DRAW_ERASE)) draw_cursor_row(text_, screen_);
  // Drawing down off the last line appends an empty one for the cursor to go to; moving and
  // erasing do not extend the document.
  if ((d_.draw_mode == DRAW_LINES || d_.draw_mode == DRAW_GRAPHIC) && line_ > text_.store.line_count)
    text_.store.insert_empty_line(text_.store.line_count);
}

void LineDrawing::move(Direction dir, int dcol, int dline) {
  col_ += dcol;
  line_ += dline;
  // Called once the target is set, because it compares the new place with the previous one and
  // with the line count.
  after_move(dir);
}

// ^W and ^Z with the cursor on the window's edge row: the place and the view
// go one line together. False when the edit line cannot be stored.
bool LineDrawing::scroll(Direction dir) {
  const int step = dir == Direction::kUp ? -1 : 1;
  // The place being left is finished while its line is still the edit line. Storing and loading
  // first would put that piece into the wrong line.
  move(dir, 0, step);
  LineStore& store = text_.store;
  if (!store.store_edit_line()) return false;
  text_.cursor.view_top = u16(text_.cursor.view_top + step);
  store.cur_line = u16(store.cur_line + step);
  store.load_edit_line();
  // The current line changes here without move_cursor_to, so a block being marked is updated
  // explicitly.
  if (text_.block.block_marking) track_block(text_);
  line_ = store.cur_line;
  return true;
}

bool LineDrawing::interpret_key(const Key& typed) {
  CursorState& cur = text_.cursor;
  const ScreenGeometry& geo = screen_.geo;
  prev_col_ = col_;
  prev_line_ = line_;
  const KeyCode key = typed.code;
  switch (key) {
    case KEY_ESC: return false;
    case KEY_RIGHT: case KEY_CTRL_D: move(Direction::kRight, 2, 0); break;
    case KEY_LEFT: case KEY_CTRL_S: move(Direction::kLeft, -2, 0); break;
    case KEY_UP: case KEY_CTRL_E: move(Direction::kUp, 0, -1); break;
    case KEY_DOWN: case KEY_CTRL_X: move(Direction::kDown, 0, 1); break;
    case KEY_CTRL_W:
      if (cur.view_top >= 2) {
        text_.redraw_all = true;
        // Off the bottom row, the view goes up one line and the cursor down one row, so it stays
        // on the same text line.
        if (cur.cursor_y != geo.win_bottom) {
          --cur.view_top;
          ++cur.cursor_y;
        } else if (!scroll(Direction::kUp)) {
          return false;
        }
      }
      break;
    case KEY_CTRL_Z:
      // With the last line on the top row there is nothing further to scroll to. Past this test, a
      // cursor on the top row has a next line for scroll() to load.
      if (!(text_.store.cur_line == text_.store.line_count && cur.cursor_y == geo.win_top)) {
        text_.redraw_all = true;
        if (cur.cursor_y != geo.win_top) {
          ++cur.view_top;
          --cur.cursor_y;
        } else if (!scroll(Direction::kDown)) {
          return false;
        }
      }
      break;
    case KEY_SPACE: set_mode(d_.draw_mode == DRAW_MOVE ? d_.saved_draw_mode : std::uint16_t{DRAW_MOVE}); break;
    case 'A': case 'a': case 'G': case 'g': case KEY_ALT_G: case KEY_F4:
      // A cancelled picker gives 0 and leaves both the symbol and the sub-mode as they were.
      if (const std::uint16_t code = pick_symbol(text_, screen_, input_, ui_, d_)) {
        d_.graphic_char = code;
        set_mode_and_saved(DRAW_GRAPHIC);
      }
      break;
    case 'E': case 'e': set_mode_and_saved(DRAW_ERASE); break;
    case 'F': case 'f': case 'M': case 'm': set_mode(DRAW_MOVE); break;
    case 'L': case 'l': case 'S': case 's':
      // The result is not looked at, so the line sub-mode starts even when no kind was picked.
      pick_line_kind(text_, screen_, input_, ui_, d_);
      set_mode_and_saved(DRAW_LINES);
      break;
    case 'D': case 'd': set_mode_and_saved(DRAW_LINES); break;
    default:
      if (key >= '1' && key <= '8') {
        // Kinds count from 0: key 3 selects kind 2.
        d_.line_kind = static_cast<std::uint16_t>(key - '1');
        set_mode_and_saved(DRAW_LINES);
      }
      break;
  }
  return true;
}

void LineDrawing::run() {
  LineStore& store = text_.store;
  // Starting on an odd column lets steps of two reach both 1 and 253, the last place for a pair. A
  // cursor on column 8 steps back to 7.
  if (text_.cursor.column() % 2 == 0)
    move_cursor_to(text_, screen_.geo, u16(text_.cursor.column() - 1), store.cur_line);
  // This sub-mode writes nothing, so merely entering the mode leaves the text alone. It is set
  // directly because show_mode_line, which follows, highlights its label.
  d_.draw_mode = DRAW_MOVE;
  show_mode_line();
  col_ = text_.cursor.column();
  line_ = store.cur_line;
  for (;;) {
    // A step right from 253 asks for 255, which is brought back to 253.
    const int col = col_ > LAST_DRAW_COLUMN && col_ < 300 ? LAST_DRAW_COLUMN : col_;
    if (!move_cursor_to(text_, screen_.geo, u16(col), u16(line_))) break;
    draw_status_numbers(text_, screen_);
    // The cursor may have landed elsewhere than asked, so the next key starts from where it really
    // is.
    col_ = text_.cursor.column();
    line_ = store.cur_line;
    if (d_.draw_mode == DRAW_LINES || d_.draw_mode == DRAW_GRAPHIC)
      mark_modified(settings_, text_, screen_, input_);
    act_here();
    const Key key = wait_key();
    if (input_.keyboard.check_hot_key(key)) break;
    if (!interpret_key(key)) break;
    // A hot key inside the symbol or line-kind picker takes over too.
    if (input_.keyboard.hot_key_pending()) break;
  }
  // The mode line took over row 0, so the menu bar is drawn again however the loop ended.
  draw_menu_bar(screen_);
}

}  // namespace

void line_drawing_mode(Pc& pc, Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                       DrawingState& drawing) {
  LineDrawing(pc, settings, text, screen, input, ui, drawing).run();
}

}  // namespace bom
