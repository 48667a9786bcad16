/*
 * Saves and restores the driver's reverse-video word around nested drawing.
 */
#include "screen/reverse_stack.h"

#include "screen/screen.h"

namespace bom {

void ReverseStack::push(std::uint16_t value) {
  if (depth_ < REVERSE_STACK_WORDS) words_[depth_] = value;
  ++depth_;
}

std::optional<std::uint16_t> ReverseStack::pop() {
  if (depth_ == 0) return std::nullopt;
  --depth_;
  // The 51st push stored nothing: its pop lowers the depth to 50 and ends here.
  if (depth_ >= REVERSE_STACK_WORDS) return std::nullopt;
  return words_[depth_];
}

void push_reverse(Screen& screen) {
  screen.reverse_stack.push(screen.crt().reverse_video());
  screen.crt().set_reverse_video(1);
}

void pop_reverse(Screen& screen) {
  // Checked first, since pop also returns nothing for an unstored level.
  if (screen.reverse_stack.empty()) {
    screen.crt().set_reverse_video(0);
    return;
  }
  if (std::optional<std::uint16_t> value = screen.reverse_stack.pop()) screen.crt().set_reverse_video(*value);
}

}  // namespace bom
