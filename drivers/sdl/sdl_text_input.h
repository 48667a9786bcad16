#pragma once
// Key presses and SDL's text input (SDL_TEXTINPUT: what an input method such
// as ibus or fcitx commits, and the text of ordinary key presses) as the key
// words the driver pushes, in the order the user typed them.
//
// Keys come as key words from SDL_KEYDOWN; the text event SDL sends right
// after a key press that gave a character is that key's echo and is dropped,
// so a key is never typed twice. Text without such a key press (a committed
// syllable, a character the input method made) becomes text key words.
//
// While the input method composes (SDL_TEXTEDITING with text), a key it does
// not take (a blank, Enter, an arrow) ends the syllable: SDL reports the key
// first and the commit after it (ibus: the key, its echo, the composition
// cleared, then the commit), so the key waits until the commit has come or
// the events of the pump ran out, and then follows it. Pure: no window or SDL state is needed.

#include <SDL_events.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bom {

// The two-byte codes (lead byte low) of a composition's characters that
// have a Johab form, in order.
std::vector<std::uint16_t> composition_codes(std::string_view utf8);

// A key word to push, with the BIOS shift flags of the key press that gave
// it (0 for a text word).
struct TypedWord {
  std::uint16_t word;
  std::uint16_t shift_flags;
};

class SdlTextInput {
 public:
  // Every event passes here in order, a key press with the BIOS shift flags
  // it was typed with; returns the key words to push, in order (empty for
  // events that give none, or while a key waits).
  std::vector<TypedWord> handle(const SDL_Event& e, std::uint16_t shift_flags = 0);

  // When no event is left: the keys still waiting, in order.
  std::vector<TypedWord> take_waiting_keys();

  // The input method's composition in progress (UTF-8), empty when none.
  const std::string& composition() const { return composition_; }

 private:
  bool echo_expected_ = false;  // the last event was a key press that gave a character
  std::string composition_;
  std::vector<TypedWord> waiting_keys_;
};

}  // namespace bom
