#include "pc/csi_argument_limit.h"

namespace bom {

std::string CsiArgumentLimit::filter(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (state_ == State::kSequence) {
      if (b >= 0x30 && b <= 0x3F) {
        if (b == ';' || b == ':') ++separators_;
        if (separators_ > MAX_SEPARATORS) continue;  // an argument past the table's end
        out += ch;
        continue;
      }
      if (b >= 0x40 && b <= 0x7E) state_ = State::kText;  // the final byte
      else if (b == 0x1B) state_ = State::kEscape;
      else if (b == 0x18 || b == 0x1A) state_ = State::kText;  // CAN and SUB end it
      out += ch;
      continue;
    }
    if (state_ == State::kEscape && b == '[') {
      state_ = State::kSequence;
      separators_ = 0;
      out += ch;
      continue;
    }
    if (state_ == State::kC2 && b == 0x9B) {
      state_ = State::kSequence;
      separators_ = 0;
      out += ch;
      continue;
    }
    // The emulator stays after an ESC through controls and bytes that are
    // no part of an escape sequence (0x80 and above): the next '[' may still
    // open a sequence.
    if (state_ == State::kEscape && (b < 0x20 || b >= 0x7F) && b != 0x18 && b != 0x1A) {
      out += ch;
      continue;
    }
    state_ = b == 0x1B ? State::kEscape : b == 0xC2 ? State::kC2 : State::kText;
    out += ch;
  }
  return out;
}

}  // namespace bom
