/*
 * Runs a window in which the user moves over pages of symbols, collects several of them, or takes
 * the one under the cursor. Page and cell live in DrawingState and are updated as the user moves,
 * so the next opening starts where this one ended. Collected symbols are built up in the text's
 * work_line, ended by a zero byte, and collected_symbol_bytes measures them from there. The return
 * value carries only the symbol taken with Enter.
 */
#include "edit/drawing/symbol_picker.h"

#include <string_view>

#include "chars/korean_literal.h"
#include "edit/drawing/symbol_grid.h"
#include "edit/editor/editor.h"
#include "screen/drawing.h"
#include "ui/key_codes.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto KEYS_HINT = "사용글쇠  [Space] [+] [BackSp] [Return] [PaUp] [PaDn]"_j;
constexpr auto PAGE_NAME_0 = "그림/괘선"_j;
constexpr auto PAGE_NAME_1 = "도형/마크"_j;
constexpr auto PAGE_NAME_2 = "영문/한글"_j;
constexpr auto PAGE_NAME_3 = "로마/괘선"_j;
constexpr auto PAGE_NAME_4 = "기호/라틴"_j;
constexpr auto PAGE_NAME_5 = "라틴/일본"_j;
constexpr auto PAGE_NAME_6 = "일/러시아"_j;

std::string_view page_name(int page) {
  switch (page) {
    case 0: return PAGE_NAME_0.view();
    case 1: return PAGE_NAME_1.view();
    case 2: return PAGE_NAME_2.view();
    case 3: return PAGE_NAME_3.view();
    case 4: return PAGE_NAME_4.view();
    case 5: return PAGE_NAME_5.view();
    default: return PAGE_NAME_6.view();
  }
}

// The picker's fixed place on the screen.
constexpr int WINDOW_LEFT = 32, WINDOW_TOP = 3, WINDOW_RIGHT = 77, WINDOW_BOTTOM = 18;
constexpr int NAME_COL = 34, NAME_LAST_COL = 42, NAME_ROW = 4;
// Columns 44..75 are 32 wide, exactly SYMBOL_COLS cells of two columns.
constexpr int GRID_COL = 44, GRID_LAST_COL = 75, GRID_ROW = 4;
constexpr int COLLECTED_ROW = 17;
constexpr int COLLECTED_SHOWN = 30;  // bytes shown of a long collection

// Draws with reverse_video 0 and gives the caller's value back.
class NormalVideo {
 public:
  // The old value goes on the shared reverse_stack, so pushes made while this object lives have to
  // be popped before it is destroyed.
  explicit NormalVideo(Screen& screen) : screen_(screen) {
    screen_.reverse_stack.push(screen_.crt().reverse_video());
    screen_.crt().set_reverse_video(0);
  }
  ~NormalVideo() {
    if (std::optional<std::uint16_t> v = screen_.reverse_stack.pop()) screen_.crt().set_reverse_video(*v);
  }
  // A copy would pop the stack a second time and take a value that belongs to someone else.
  NormalVideo(const NormalVideo&) = delete;
  NormalVideo& operator=(const NormalVideo&) = delete;

 private:
  Screen& screen_;
};

void draw_symbol_grid(Screen& screen, DrawingState& drawing) {
  NormalVideo normal(screen);
  CrtDriver& crt = screen.crt();
  const int page = drawing.symbol_page;
  // Clears all twelve rows even for page 0, which draws only eight; otherwise the lower rows of
  // the previous page would stay visible.
  crt.drv_clear_area(GRID_COL, GRID_ROW, GRID_LAST_COL, GRID_ROW + SYMBOL_ROWS - 1);
  const int rows = page == 0 ? OWN_GRAPHIC_ROWS : SYMBOL_ROWS;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < SYMBOL_COLS; ++c) crt.drv_put_wide_char(GRID_COL + 2 * c, GRID_ROW + r, symbol_code_at(page, r, c));
}

// Works as a toggle on the current page's name, so it has to be called once before symbol_page
// changes and once after.
void invert_page_name(Screen& screen, DrawingState& drawing) {
  const int row = NAME_ROW + drawing.symbol_page;
  screen.crt().drv_invert_area(NAME_COL, row, NAME_LAST_COL, row);
}

// The collected line lives in work_line from column 1 on.
class Collected {
 public:
  // Starts with an empty collection by ending the line at column 1; older bytes further on are
  // left alone.
  explicit Collected(EditLine& line) : line_(line) { line_.text[1] = 0; }

  int bytes() const { return bytes_; }
  // Refuses a symbol once MAX_COLLECTED_SYMBOLS are held. With bytes_ at 4 the new pair takes
  // columns 5 and 6 and the zero byte moves to column 7.
  bool add(std::uint16_t code) {
    if (bytes_ >= 2 * MAX_COLLECTED_SYMBOLS) return false;
    line_.text[1 + bytes_] = code & 0xFF;
    line_.kind[1 + bytes_] = kLeadByte;
    line_.text[2 + bytes_] = code >> 8;
    line_.kind[2 + bytes_] = kSecondByte;
    bytes_ += 2;
    line_.text[1 + bytes_] = 0;
    return true;
  }
  bool remove_last() {
    if (bytes_ == 0) return false;
    bytes_ -= 2;
    // The zero byte replaces the lead byte of the removed pair, and both columns lose their pair
    // marks.
    line_.text[1 + bytes_] = 0;
    line_.kind[1 + bytes_] = kSingleByte;
    line_.kind[2 + bytes_] = kSingleByte;
    return true;
  }
  // from is a byte offset that must not exceed bytes_ and should be even, or the view would begin
  // inside a pair.
  std::string_view text(int from) const {
    return {reinterpret_cast<const char*>(line_.text.data() + 1 + from), static_cast<std::size_t>(bytes_ - from)};
  }

 private:
  EditLine& line_;
  int bytes_ = 0;
};

void draw_collected(Screen& screen, const Collected& collected) {
  NormalVideo normal(screen);
  CrtDriver& crt = screen.crt();
  crt.drv_clear_area(GRID_COL, COLLECTED_ROW, GRID_LAST_COL, COLLECTED_ROW);
  const int n = collected.bytes();
  // Shows the tail of a long collection: 36 bytes start at 6. Pairs stay whole because both
  // numbers are even, and 30 bytes from column 44 leave columns 74 and 75 for the mark.
  const int from = n <= COLLECTED_SHOWN ? 0 : n - COLLECTED_SHOWN;
  draw_text(screen, GRID_COL, COLLECTED_ROW, collected.text(from));
  const int mark = GRID_COL + (n - from);
  crt.drv_cursor_latin(mark, COLLECTED_ROW);
  crt.drv_cursor_latin(mark + 1, COLLECTED_ROW);
}

void move_cell(DrawingState& d, int row, int col) {
  const SymbolCell cell = wrap_symbol_cell(row, col);
  d.symbol_row = static_cast<std::uint16_t>(cell.row);
  d.symbol_col = static_cast<std::uint16_t>(cell.col);
}

void turn_page(Screen& screen, DrawingState& drawing, int step) {
  invert_page_name(screen, drawing);
  // SYMBOL_PAGES is added so that a step of -1 from page 0 gives 6 and not a negative remainder.
  drawing.symbol_page = static_cast<std::uint16_t>((drawing.symbol_page + SYMBOL_PAGES + step) % SYMBOL_PAGES);
  invert_page_name(screen, drawing);
  draw_symbol_grid(screen, drawing);
}

void open_picker(Screen& screen, Input& input, Ui& ui, DrawingState& drawing) {
  CrtDriver& crt = screen.crt();
  const int last_col = crt.last_col(), last_row = crt.last_row();
  // The hint line is drawn with reverse video 0 and the window with 1; the caller's value comes
  // back at the end, before the current page name is inverted.
  screen.reverse_stack.push(crt.reverse_video());
  crt.set_reverse_video(0);
  open_plain_window(screen, input, ui, 0, last_row, last_col, last_row);
  center_text(screen, last_row, KEYS_HINT.view());
  crt.set_reverse_video(1);
  open_window(screen, input, ui, WINDOW_LEFT, WINDOW_TOP, WINDOW_RIGHT, WINDOW_BOTTOM);
  for (int page = 0; page < SYMBOL_PAGES; ++page) draw_text(screen, NAME_COL, NAME_ROW + page, page_name(page));
  draw_symbol_grid(screen, drawing);
  if (std::optional<std::uint16_t> v = screen.reverse_stack.pop()) crt.set_reverse_video(*v);
  invert_page_name(screen, drawing);
}

}  // namespace

// Recounts the pairs from the line itself, since the Collected object is gone by then. The answer
// holds only while work_line has not been reused.
int collected_symbol_bytes(const Text& text) {
  const EditLine& line = text.store.work_line;
  int n = 0;
  while (n < 2 * MAX_COLLECTED_SYMBOLS && line.text[1 + n] != 0 && line.kind[1 + n] == kLeadByte) n += 2;
  return n;
}

// Returns 0 after Esc or a menu hot key. Neither of these empties work_line, so symbols collected
// before leaving are not discarded here.
std::uint16_t pick_symbol(Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing) {
  DrawingState& d = drawing;
  Keyboard& kb = input.keyboard;
  open_picker(screen, input, ui, drawing);
  Collected collected(text.store.work_line);
  draw_collected(screen, collected);

  std::uint16_t result = 0;
  for (bool done = false; !done;) {
    kb.wait_key_cursor(GRID_COL + 2 * d.symbol_col, GRID_ROW + d.symbol_row, CursorShape::kHangul,
                       CursorSpan::kTwoCells);
    const Key key = kb.get_command_key();
    if (kb.check_hot_key(key)) break;
    // Signed copies, so that row - 1 or col - 1 can reach -1 for wrap_symbol_cell; the fields
    // themselves are unsigned.
    const int row = d.symbol_row, col = d.symbol_col;
    switch (key.code) {
      case KEY_UP: case KEY_CTRL_E: case KEY_CTRL_W: case KEY_CTRL_A: case KEY_CTRL_LEFT:
        move_cell(d, row - 1, col);
        break;
      case KEY_DOWN: case KEY_CTRL_X: case KEY_CTRL_Z: case KEY_CTRL_F: case KEY_CTRL_RIGHT:
        move_cell(d, row + 1, col);
        break;
      case KEY_LEFT: case KEY_CTRL_S: move_cell(d, row, col - 1); break;
      case KEY_RIGHT: case KEY_CTRL_D: move_cell(d, row, col + 1); break;
      case KEY_HOME: move_cell(d, 0, 0); break;
      case KEY_END: move_cell(d, SYMBOL_ROWS - 1, SYMBOL_COLS - 1); break;
      case KEY_PGDN:
      case KEY_CTRL_C: turn_page(screen, drawing, 1); break;
      case KEY_PGUP:
      case KEY_CTRL_R: turn_page(screen, drawing, -1); break;
      // Space collects and moves on to the next cell, even when the collection is full, while '+'
      // stays on the cell so the same symbol can be added repeatedly.
      case KEY_SPACE:
        if (collected.add(symbol_code_at(d.symbol_page, row, col))) draw_collected(screen, collected);
        move_cell(d, row, col + 1);
        break;
      case '+':
        if (collected.add(symbol_code_at(d.symbol_page, row, col))) draw_collected(screen, collected);
        break;
      case KEY_BACKSPACE:
        if (collected.remove_last()) draw_collected(screen, collected);
        break;
      case KEY_ESC:
        done = true;
        break;
      case KEY_ENTER:
        // Enter returns the cell's code without adding it to the collection.
        result = symbol_code_at(d.symbol_page, row, col);
        done = true;
        break;
      default:
        break;
    }
  }
  // The windows are closed in the reverse of the order in which open_picker opened them.
  close_window(text, screen, input, ui);
  close_plain_window(text, screen, input, ui);
  return result;
}

}  // namespace bom
