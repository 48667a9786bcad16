#include "ui/yes_no.h"

#include <algorithm>

#include "chars/korean_literal.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/key_codes.h"
#include "ui/messages.h"
#include "ui/ui_context.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto YES_NO_CHOICES = "예      아니요"_j;

void invert_answer(UiContext& ed, int answer) {
  const int cc = ed.geo.center_col, cr = ed.geo.center_row;
  if (answer) ed.crt().drv_invert_area(cc - 8, cr, cc - 2, cr);
  else ed.crt().drv_invert_area(cc + 1, cr, cc + 8, cr);
}

}  // namespace

int ask_yes_no(UiContext& ed, std::string_view question, int& answer) {
  const int cc = ed.geo.center_col, cr = ed.geo.center_row;
  const int w = std::max(MESSAGE_MIN_HALF_WIDTH, static_cast<int>((centered_length(question) + 1) / 2));
  push_reverse(ed);
  open_window(ed, cc - w, cr - 2, cc + w + 1, cr + 1);
  center_text(ed, cr - 1, question);
  center_text(ed, cr, YES_NO_CHOICES);
  pop_reverse(ed);

  int choice = answer ? 1 : 0;
  invert_answer(ed, choice);
  Keyboard& kb = ed.keyboard;
  bool answered = false;
  for (;;) {
    const Key read = kb.get_command_key();  // pasted text is no answer
    if (kb.check_hot_key(read)) break;
    KeyCode key = read.code;
    if (key == 'Y') key = 'y';
    if (key == 'N') key = 'n';
    int next = choice;
    if (key == KEY_CTRL_D || key == KEY_CTRL_S || key == KEY_SPACE || key == KEY_LEFT || key == KEY_RIGHT)
      next = 1 - choice;
    else if (key == 'n' || key == KEY_CTRL_N)
      next = 0;
    else if (key == 'y' || key == KEY_CTRL_Y)
      next = 1;
    if (next != choice) {
      invert_answer(ed, choice);
      invert_answer(ed, next);
      choice = next;
    }
    if (key == 'y' || key == 'n' || key == KEY_CTRL_Y || key == KEY_CTRL_N || key == KEY_ENTER) {
      answered = true;
      break;
    }
    if (key == KEY_ESC) break;
  }
  // The highlight is part of the window and goes with it.
  close_window(ed);
  if (answered) answer = choice;
  return answered ? 1 : 0;
}

}  // namespace bom
