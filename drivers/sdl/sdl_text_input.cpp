#include "sdl/sdl_text_input.h"

#include <cstring>
#include <string_view>

#include "common/text_keys.h"
#include "sdl/sdl_keys.h"

namespace bom {

namespace {

// The text is one character (of any length in UTF-8).
bool one_character(std::string_view text) {
  if (text.empty()) return false;
  const int n = utf8_sequence_length(static_cast<unsigned char>(text[0]));
  return n > 0 && static_cast<std::size_t>(n) == text.size();
}

}  // namespace

std::vector<std::uint16_t> SdlTextInput::handle(const SDL_Event& e) {
  const bool echo = echo_expected_;
  echo_expected_ = false;
  switch (e.type) {
    case SDL_KEYDOWN:
      echo_expected_ = (key_word_of_scancode(e.key.keysym.scancode, e.key.keysym.mod) & 0xFF) != 0;
      return {};
    case SDL_TEXTINPUT: {
      const std::string_view text(e.text.text, strnlen(e.text.text, sizeof e.text.text));
      if (echo && one_character(text)) return {};
      return text_key_words_of_utf8(text);
    }
    default:
      return {};
  }
}

}  // namespace bom
