/*
 * Saves and restores the driver's reverse_video word around nested drawing.
 */
#include "screen/reverse_stack.h"

#include "screen/screen_context.h"

namespace bom {

void ReverseStack::push(std::uint16_t value) {
  if (depth_ < REVERSE_STACK_WORDS) words_[depth_] = value;
  ++depth_;
}

std::optional<std::uint16_t> ReverseStack::pop() {
  if (depth_ == 0) return std::nullopt;
  --depth_;
  // depth_ is now the index the matching push used. The 51st push had index 50 and stored nothing.
  if (depth_ >= REVERSE_STACK_WORDS) return std::nullopt;
  return words_[depth_];
}

void push_reverse(ScreenContext& ed) {
  ed.reverse_stack.push(ed.crt().reverse_video());
  ed.crt().set_reverse_video(1);
}

void pop_reverse(ScreenContext& ed) {
  // Tested before popping, because pop() returns nothing for an unstored level too.
  if (ed.reverse_stack.empty()) {
    ed.crt().set_reverse_video(0);
    return;
  }
  if (std::optional<std::uint16_t> value = ed.reverse_stack.pop()) ed.crt().set_reverse_video(*value);
}

}  // namespace bom
