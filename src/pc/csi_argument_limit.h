#pragma once
// libvterm (0.3) writes past its table of a control sequence's arguments
// when a sequence has more than 16 of them, so a command's output could
// corrupt the editor's memory. Every byte for the emulator passes through
// this filter first: the arguments past the fifteenth of a sequence
// (ESC [ or the C1 control U+009B) are dropped, everything else goes as it
// came. It keeps its state between pieces of output.
#include <string>
#include <string_view>

namespace bom {

class CsiArgumentLimit {
 public:
  static constexpr int MAX_SEPARATORS = 15;

  // The bytes to give the emulator for the next piece of output.
  std::string filter(std::string_view bytes);

 private:
  enum class State { kText, kEscape, kC2, kSequence };
  State state_ = State::kText;
  int separators_ = 0;
};

}  // namespace bom
