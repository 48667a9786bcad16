/*
 * Lets the user choose a line kind from a row of box samples, by moving a highlight or by typing a
 * number. The samples are drawn once; after that only the highlight changes, by inverting screen
 * areas, so exactly one sample has to be inverted between keys. The choice stays in a local
 * variable and reaches drawing.line_kind only when it is confirmed.
 */
#include "edit/drawing/line_kind_picker.h"

#include "chars/korean_literal.h"
#include "edit/drawing/line_tables.h"
#include "edit/editor/editor.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/key_codes.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto CHOOSE_LINE_KIND = "선 문자를 선택하세요."_j;
constexpr int SAMPLE_WIDTH = 6;
constexpr int SAMPLE_TOP = 4;

// The first column of kind k's sample.
int sample_col(const Screen& screen, int kind) { return screen.crt_driver->last_col() - 52 + SAMPLE_WIDTH * kind + 1; }

// Inverting is its own undo: a second call for the same kind takes the highlight off again.
void invert_sample(Screen& screen, int kind) {
  const int x = sample_col(screen, kind);
  screen.crt().drv_invert_area(x, SAMPLE_TOP, x + SAMPLE_WIDTH - 1, SAMPLE_TOP + 2);
}

// The first nine border pieces run row by row, so 3 * row + i picks them: row 1, i 1 gives 4, the
// cross. Three two-column characters fill the six columns of SAMPLE_WIDTH.
void draw_samples(Screen& screen) {
  for (int kind = 0; kind < LINE_KINDS; ++kind)
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 3; ++i)
        screen.crt().drv_put_wide_char(sample_col(screen, kind) + 2 * i, SAMPLE_TOP + row,
                                       border_char(kind, 3 * row + i));
}

}  // namespace

int pick_line_kind(Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing) {
  CrtDriver& crt = screen.crt();
  Keyboard& kb = input.keyboard;
  const int last_col = crt.last_col(), last_row = crt.last_row();
  open_plain_window(screen, input, ui, 0, last_row, last_col, last_row);
  center_text(screen, last_row, CHOOSE_LINE_KIND.view());
  push_reverse(screen);
  open_window(screen, input, ui, last_col - 52, 3, last_col - 3, 7);
  draw_samples(screen);
  pop_reverse(screen);

  int kind = drawing.line_kind % LINE_KINDS;
  invert_sample(screen, kind);
  int chosen = 0;
  for (bool done = false; !done;) {
    const Key key = kb.get_command_key();
    if (kb.check_hot_key(key)) break;
    int next = kind;
    switch (key.code) {
      case KEY_RIGHT: case KEY_DOWN: case KEY_CTRL_D: case KEY_CTRL_X: next = (kind + 1) % LINE_KINDS; break;
      // Adding LINE_KINDS - 1 steps back without a negative remainder: from 0 it gives 7.
      case KEY_LEFT: case KEY_UP: case KEY_CTRL_S: case KEY_CTRL_E: next = (kind + LINE_KINDS - 1) % LINE_KINDS; break;
      case KEY_HOME: case KEY_PGUP: case KEY_CTRL_R: next = 0; break;
      case KEY_END: case KEY_PGDN: case KEY_CTRL_C: next = LINE_KINDS - 1; break;
      case KEY_ENTER: chosen = 1; done = true; break;
      case KEY_ESC: done = true; break;
      default:
        // Digits count from one, so '3' gives kind 2, and they confirm at once without Enter.
        if (key.code >= '1' && key.code <= '8') {
          next = key.code - '1';
          chosen = 1;
          done = true;
        }
        break;
    }
    if (next != kind) {
      invert_sample(screen, kind);
      kind = next;
      invert_sample(screen, kind);
    }
  }
  close_window(text, screen, input, ui);
  close_plain_window(text, screen, input, ui);
  if (chosen) drawing.line_kind = static_cast<std::uint16_t>(kind);
  return chosen;
}

}  // namespace bom
