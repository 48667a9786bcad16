// Terminal input of any bytes: the decoder never keeps more than a short
// unfinished sequence, gives only real key words, and (for inputs too short
// to be cut as noise) decodes the same keys however the bytes are split
// between reads.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.h"
#include "key_decoder.h"

namespace {

using namespace bom::term;

// The most an unfinished sequence may hold back.
constexpr std::size_t kMostPending = 64;
// Shorter inputs can never be cut as noise, so splitting must not matter.
constexpr std::size_t kSplitInvariantSize = kMostPending;

void check_keys(const std::vector<KeyEvent>& keys) {
  for (const KeyEvent& key : keys) {
    if (key.mouse_action != 0) {  // a mouse event in its place: no key word, a known action and button
      FUZZ_CHECK(key.key_word == 0 && key.mouse_action <= BOM_MOUSE_WHEEL_DOWN && key.mouse_button <= BOM_MOUSE_RIGHT,
                 "a mouse event is only a mouse event");
      continue;
    }
    FUZZ_CHECK(key.key_word != 0, "no empty key words");
    FUZZ_CHECK((key.shift_flags & ~0x00FFu) == 0, "shift flags within the BIOS byte: " + std::to_string(key.shift_flags));
  }
}

}  // namespace

// Input: one byte giving the read size, then the terminal's bytes.
BOM_FUZZ_TARGET(term_keys) {
  if (size == 0) return 0;
  const std::size_t chunk = data[0] % 16 + 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::vector<KeyEvent> whole = decode_all(bytes);
  check_keys(whole);

  KeyDecoderState state;
  std::vector<KeyEvent> split;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    decode_keys(state, bytes.substr(at, chunk), split);
    FUZZ_CHECK(state.pending.size() <= kMostPending, "pending " + std::to_string(state.pending.size()));
  }
  flush_pending(state, split);
  FUZZ_CHECK(state.pending.empty(), "a flush leaves nothing pending");
  check_keys(split);
  if (bytes.size() <= kSplitInvariantSize) {
    FUZZ_CHECK(split == whole, "keys do not depend on how the bytes were read");
  }
  return 0;
}
