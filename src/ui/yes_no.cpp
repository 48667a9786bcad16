/*
 * Asks a question in a framed window and loops on keys until one answers or cancels it. choice
 * holds the highlighted answer while the window is open; the caller's answer is written after the
 * loop, and just when the question was answered. The highlight is made by inverting cells, so it
 * has to be switched off and on in step with choice.
 */
#include "ui/yes_no.h"

#include <algorithm>

#include "chars/korean_literal.h"
#include "input/input.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/key_codes.h"
#include "ui/messages.h"
#include "ui/ui.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

// The columns in invert_answer follow this spacing, so the two have to change together.
constexpr auto YES_NO_CHOICES = "예      아니요"_j;

void invert_answer(Screen& screen, int answer) {
  const int cc = screen.geo.center_col, cr = screen.geo.center_row;
  if (answer) screen.crt().drv_invert_area(cc - 8, cr, cc - 2, cr);
  else screen.crt().drv_invert_area(cc + 1, cr, cc + 8, cr);
}

}  // namespace

int ask_yes_no(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, int& answer) {
  const int cc = screen.geo.center_col, cr = screen.geo.center_row;
  // An odd length is rounded up: 41 cells give 21, so the window runs from cc - 21 to cc + 22,
  // unless the minimum is larger.
  const int w = std::max(MESSAGE_MIN_HALF_WIDTH, static_cast<int>((centered_length(question) + 1) / 2));
  push_reverse(screen);
  open_window(screen, input, ui, cc - w, cr - 2, cc + w + 1, cr + 1);
  center_text(screen, cr - 1, question);
  center_text(screen, cr, YES_NO_CHOICES);
  pop_reverse(screen);

  int choice = answer ? 1 : 0;
  invert_answer(screen, choice);
  Keyboard& kb = input.keyboard;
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
      // Inverting the old answer a second time turns its highlight off.
      invert_answer(screen, choice);
      invert_answer(screen, next);
      choice = next;
    }
    // The y and n keys answer at once, with choice already moved to them; Enter takes the
    // highlighted answer.
    if (key == 'y' || key == 'n' || key == KEY_CTRL_Y || key == KEY_CTRL_N || key == KEY_ENTER) {
      answered = true;
      break;
    }
    if (key == KEY_ESC) break;
  }
  // The highlight is part of the window and goes with it.
  close_window(text, screen, input, ui);
  if (answered) answer = choice;
  return answered ? 1 : 0;
}

}  // namespace bom
