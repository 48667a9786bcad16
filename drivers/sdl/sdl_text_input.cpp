#include "sdl/sdl_text_input.h"

#include <cstring>
#include <string_view>

#include "bom_driver.h"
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

std::vector<std::uint16_t> composition_codes(std::string_view utf8) {
  std::vector<std::uint16_t> codes;
  const std::vector<std::uint16_t> words = text_key_words_of_utf8(utf8);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if ((words[i] >> 8) == TEXT_SCAN_LEAD && (words[i + 1] >> 8) == TEXT_SCAN_SECOND) {
      codes.push_back(static_cast<std::uint16_t>((words[i] & 0xFF) | (words[i + 1] & 0xFF) << 8));
      ++i;
    }
  }
  return codes;
}

std::vector<std::uint16_t> SdlTextInput::take_waiting_keys() {
  std::vector<std::uint16_t> keys;
  keys.swap(waiting_keys_);
  return keys;
}

std::vector<std::uint16_t> SdlTextInput::handle(const SDL_Event& e) {
  const bool echo = echo_expected_;
  echo_expected_ = false;
  switch (e.type) {
    case SDL_KEYDOWN: {
      const std::uint16_t word = key_word_of_scancode(e.key.keysym.scancode, e.key.keysym.mod);
      // SDL sends text for printable characters only, never for Enter or Tab.
      echo_expected_ = (word & 0xFF) >= 0x20 && (word & 0xFF) < 0x7F;
      if (!word) return {};
      if (!composition_.empty() || !waiting_keys_.empty()) {
        waiting_keys_.push_back(word);  // the commit it causes comes after it
        return {};
      }
      return {word};
    }
    case SDL_TEXTINPUT: {
      const std::string_view text(e.text.text, strnlen(e.text.text, sizeof e.text.text));
      if (echo && one_character(text)) return {};
      std::vector<std::uint16_t> words = text_key_words_of_utf8(text);
      composition_.clear();
      for (std::uint16_t key : take_waiting_keys()) words.push_back(key);
      return words;
    }
    case SDL_TEXTEDITING:
      // ibus clears the composition before it commits it: a waiting key
      // still waits for the commit (or the end of the pump's events).
      composition_.assign(e.edit.text, strnlen(e.edit.text, sizeof e.edit.text));
      return {};
    default:
      return {};
  }
}

}  // namespace bom
