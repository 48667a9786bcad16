#pragma once
// SDL's text input (SDL_TEXTINPUT: what an input method such as ibus or
// fcitx commits, and the text of ordinary key presses) as the driver ABI's
// text key words. Keys keep coming as key words from SDL_KEYDOWN; the text
// event SDL sends right after a key press that gave a character is that
// key's echo and is dropped, so a key is never typed twice. Text without
// such a key press (a committed syllable, a character the input method
// made) becomes text key words. The composition in progress
// (SDL_TEXTEDITING) is left to the input method's own window: only
// committed text enters. Pure: no window or SDL state is needed.

#include <SDL_events.h>

#include <cstdint>
#include <vector>

namespace bom {

class SdlTextInput {
 public:
  // Every event passes here in order; returns the text key words to push
  // (empty for all but SDL_TEXTINPUT).
  std::vector<std::uint16_t> handle(const SDL_Event& e);

 private:
  bool echo_expected_ = false;  // the last event was a key press that gave a character
};

}  // namespace bom
