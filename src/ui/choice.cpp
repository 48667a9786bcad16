/*
 * Asks a question in a centred window and runs its own key loop until a choice is taken or the
 * question is cancelled. The layout is computed first from the text and the choices, and the
 * column of each choice is kept so that the highlight can be moved by inverting cells. The
 * caller's answer is written only after a choice was taken.
 */
#include "ui/choice.h"

#include <algorithm>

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

constexpr std::size_t CHOICE_GAP = 4;

// Points to the caller's choices without copying them, so it must not outlive them.
struct ChoiceRow {
  int row = 0;
  std::vector<int> first_col;  // of each choice
  const std::vector<std::string_view>* choices = nullptr;

  // Covers one cell more on each side: a choice of 5 bytes at column 20 inverts 19 to 25. A second
  // call on the same choice removes the highlight.
  void invert(Screen& screen, int i) const {
    const int from = first_col[i];
    screen.crt().drv_invert_area(from - 1, row, from + static_cast<int>((*choices)[i].size()), row);
  }
};

// Choices of 3 and 5 bytes give 7 + 9 - 4 = 12. The list must not be empty, or the subtraction
// wraps round; ask_choice returns before that.
std::size_t row_length(const std::vector<std::string_view>& choices) {
  std::size_t length = 0;
  for (std::string_view choice : choices) length += choice.size() + CHOICE_GAP;
  return length - CHOICE_GAP;
}

}  // namespace

int ask_choice(Text& text, Screen& screen, Input& input, Ui& ui, const std::vector<std::string>& lines,
               const std::vector<std::string_view>& choices, int& answer) {
  const int count = static_cast<int>(choices.size());
  if (count == 0) return 0;
  const int cc = screen.geo.center_col, cr = screen.geo.center_row;
  std::size_t widest = row_length(choices);
  for (const std::string& line : lines) widest = std::max(widest, centered_length(line));
  // A widest row of 40 gives 21, so the window spans cc - 21 to cc + 22, unless the minimum half
  // width is larger.
  const int w = std::max(MESSAGE_MIN_HALF_WIDTH, static_cast<int>((widest + 3) / 2));
  // With two lines of text the top is cr - 3, the text takes cr - 2 and cr - 1, and the choices
  // stand on cr.
  const int top = cr - static_cast<int>(lines.size()) - 1;
  push_reverse(screen);
  open_window(screen, input, ui, cc - w, top, cc + w + 1, cr + 1);
  for (std::size_t i = 0; i < lines.size(); ++i) center_text(screen, top + 1 + static_cast<int>(i), lines[i]);
  ChoiceRow row{cr, {}, &choices};
  int col = centered_column(screen.geo, row_length(choices));
  for (std::string_view choice : choices) {
    draw_text(screen, col, cr, choice);
    row.first_col.push_back(col);
    col += static_cast<int>(choice.size() + CHOICE_GAP);
  }
  pop_reverse(screen);

  // An offered answer out of range highlights the nearest valid choice.
  int choice = std::clamp(answer, 0, count - 1);
  row.invert(screen, choice);
  Keyboard& kb = input.keyboard;
  bool answered = false;
  for (;;) {
    kb.get_command_key();  // pasted text is no answer
    if (kb.check_hot_key()) break;
    const KeyCode key = kb.key_code;
    int next = choice;
    // Both directions wrap: with three choices, right from index 2 gives 0 and left from 0 gives
    // 2.
    if (key == KEY_RIGHT || key == KEY_SPACE || key == KEY_TAB || key == KEY_CTRL_D) next = (choice + 1) % count;
    else if (key == KEY_LEFT || key == KEY_CTRL_S) next = (choice + count - 1) % count;
    else if (key >= '1' && key < '1' + count) next = key - '1';
    if (next != choice) {
      row.invert(screen, choice);
      row.invert(screen, next);
      choice = next;
    }
    // A number key has already moved the highlight above, so choice holds its index here.
    if (key == KEY_ENTER || (key >= '1' && key < '1' + count)) {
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
