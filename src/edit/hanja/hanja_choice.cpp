/*
 * Shows the Hanja candidates in a grid window and runs the key loop until one is chosen or the
 * window is left. The loop lets moved propose a cell on the full 9 by 8 grid and only then checks
 * it against the number of candidates. Every way out of the loop passes through the same closing
 * steps, which restore the screen.
 */
#include "edit/hanja/hanja_choice.h"

#include <algorithm>

#include "edit/editor/editor.h"
#include "edit/hanja/hanja_entry.h"
#include "screen/reverse_stack.h"
#include "ui/key_codes.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

// 9 rows of 8 hold 72 cells, exactly MAX_HANJA_CANDIDATES.
constexpr int GRID_ROWS = 9;
constexpr int GRID_COLS = 8;
constexpr int HALF_WIDTH = 12;

struct Cell {
  int row = 0, col = 0;
};

// Left and right run on into the neighbouring row, up and down into the neighbouring column, and
// both wrap at the corners: left from row 0, column 0 gives row 8, column 7. The result may lie
// beyond the last candidate.
Cell moved(Cell c, KeyCode key) {
  switch (key) {
    case KEY_LEFT: case KEY_CTRL_S:
      if (--c.col < 0) {
        c.col = GRID_COLS - 1;
        if (--c.row < 0) c.row = GRID_ROWS - 1;
      }
      break;
    case KEY_RIGHT: case KEY_CTRL_D:
      if (++c.col >= GRID_COLS) {
        c.col = 0;
        if (++c.row >= GRID_ROWS) c.row = 0;
      }
      break;
    case KEY_UP: case KEY_CTRL_E:
      if (--c.row < 0) {
        c.row = GRID_ROWS - 1;
        if (--c.col < 0) c.col = GRID_COLS - 1;
      }
      break;
    case KEY_DOWN: case KEY_CTRL_X:
      if (++c.row >= GRID_ROWS) {
        c.row = 0;
        if (++c.col >= GRID_COLS) c.col = 0;
      }
      break;
    case KEY_HOME: c = Cell{0, 0}; break;
    case KEY_END: c = Cell{GRID_ROWS - 1, GRID_COLS - 1}; break;
    case KEY_PGUP: case KEY_CTRL_R: c.row = 0; break;
    case KEY_PGDN: case KEY_CTRL_C: c.row = GRID_ROWS - 1; break;
    default: break;
  }
  return c;
}

// Keeps the window and its shadow on the screen.
HanjaChoicePlace fitted(Editor& ed, HanjaChoicePlace place, int count) {
  CrtDriver& crt = ed.screen.crt();
  const int last_col = crt.last_col(), last_row = crt.last_row();
  // On a screen whose last column is 79 the centre stays within 12 to 65, so the right edge
  // reaches 77 at most and two columns remain for the shadow. The inner max keeps the upper bound
  // from falling below the lower one, which clamp does not allow.
  place.center_col = std::clamp(place.center_col, HALF_WIDTH, std::max(HALF_WIDTH, last_col - HALF_WIDTH - 2));
  const int height = count / GRID_COLS + 2;
  place.top_row = std::clamp(place.top_row, 0, std::max(0, last_row - 1 - height));
  return place;
}

}  // namespace

int choose_hanja(Editor& ed, const HanjaCandidates& candidates, HanjaChoicePlace place) {
  CrtDriver& crt = ed.screen.crt();
  Keyboard& kb = ed.input.keyboard;
  const int count = candidates.count;
  if (count <= 0) return -1;
  place = fitted(ed, place, count);
  const int cc = place.center_col, top = place.top_row;

  crt.drv_invert_area(place.char_x, place.char_y, place.char_x + 1, place.char_y);
  push_reverse(ed.screen);
  open_window(ed.screen, ed.input, ed.ui, cc - HALF_WIDTH, top, cc + HALF_WIDTH, top + count / GRID_COLS + 2);
  // Each candidate takes two columns and a gap, so eight of them fill cc - 11 to cc + 11, just
  // inside the frame. The cursor position in the loop uses the same sums and must change with
  // them.
  for (int i = 0; i < count; ++i)
    crt.drv_put_wide_char(cc - 11 + 3 * (i % GRID_COLS), top + 1 + i / GRID_COLS, candidates.codes[i]);
  pop_reverse(ed.screen);

  Cell cell, previous;
  int chosen = -1;
  for (bool done = false; !done;) {
    // With 20 candidates, End proposes cell 8 * 8 + 7 = 71, so it beeps and the cursor goes back.
    // previous is a filled cell from the first pass on, because count is above 0.
    if (cell.row * GRID_COLS + cell.col >= count) {
      kb.beep();
      cell = previous;
    }
    previous = cell;
    kb.wait_key_cursor(cc - 11 + 3 * cell.col, top + 1 + cell.row, CursorShape::kHangul, CursorSpan::kTwoCells);
    kb.get_command_key();
    if (kb.check_hot_key()) break;
    const int at = cell.row * GRID_COLS + cell.col;
    switch (kb.key_code) {
      case KEY_SHIFT_F9:
      case KEY_CTRL_F9:
        show_hanja_entry(ed, candidates.codes[at]);
        // A menu called up from the entry window closes this one too, with nothing chosen.
        if (kb.menu_active) done = true;
        break;
      case KEY_ENTER:
        chosen = at;
        done = true;
        break;
      case KEY_ESC:
        done = true;
        break;
      default:
        cell = moved(cell, kb.key_code);
        break;
    }
  }
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  // Inverting the same cells a second time restores the character, so this must match the call
  // made before the window opened.
  crt.drv_invert_area(place.char_x, place.char_y, place.char_x + 1, place.char_y);
  return chosen;
}

}  // namespace bom
