#pragma once
// The reverse-video stack: dialogs draw with the driver's reverse_video word
// set and give the caller's value back when they end. The prompt editor also
// keeps hangul_mode on it while it runs.
//
// Fifty words are stored. Deeper nesting is still counted, so pushes and pops
// stay paired: a pop that matches a push made beyond the fiftieth word has no
// stored value and leaves the current one as it is. A pop of an empty stack
// is refused (empty() says so beforehand).
#include <array>
#include <cstdint>
#include <optional>

namespace bom {

class Screen;

inline constexpr int REVERSE_STACK_WORDS = 50;

class ReverseStack {
 public:
  void push(std::uint16_t value);
  // The value stored by the matching push; nothing when that push was beyond
  // the fiftieth word or the stack is empty.
  std::optional<std::uint16_t> pop();

  bool empty() const { return depth_ == 0; }
  int depth() const { return depth_; }  // pushes not yet popped, stored or not

 private:
  std::array<std::uint16_t, REVERSE_STACK_WORDS> words_{};
  int depth_ = 0;
};

// Stores reverse_video and sets it to 1.
void push_reverse(Screen& screen);
// Restores the stored reverse_video; an empty stack leaves 0 (the document's
// normal drawing), an unstored level leaves the current value.
void pop_reverse(Screen& screen);

}  // namespace bom
