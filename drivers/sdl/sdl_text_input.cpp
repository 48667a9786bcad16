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

std::vector<TypedWord> SdlTextInput::take_waiting_keys() {
  std::vector<TypedWord> keys;
  keys.swap(waiting_keys_);
  return keys;
}

std::vector<TypedWord> SdlTextInput::handle(const SDL_Event& e, std::uint16_t shift_flags) {
  const bool echo = echo_expected_;
  echo_expected_ = false;
  switch (e.type) {
    case SDL_KEYDOWN: {
      const std::uint16_t word = key_word_of_scancode(e.key.keysym.scancode, e.key.keysym.mod);
      // SDL sends text for printable characters only, never for Enter or
      // Tab; with Ctrl or Alt held it still sends the key's letter or digit
      // (Alt+T "t", Ctrl+1 "1"), though the key is a command or none. A
      // modifier key itself sends none (what follows it is an input
      // method's commit: ibus ends a syllable when Alt goes down).
      const bool modifier_key =
          e.key.keysym.scancode >= SDL_SCANCODE_LCTRL && e.key.keysym.scancode <= SDL_SCANCODE_RGUI;
      echo_expected_ = ((word & 0xFF) >= 0x20 && (word & 0xFF) < 0x7F) ||
                       (!modifier_key && (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0);
      if (!word) return {};
      if (!composition_.empty() || !waiting_keys_.empty()) {
        waiting_keys_.push_back({word, shift_flags});  // the commit it causes comes after it
        return {};
      }
      return {{word, shift_flags}};
    }
    case SDL_TEXTINPUT: {
      const std::string_view text(e.text.text, strnlen(e.text.text, sizeof e.text.text));
      if (echo && one_character(text)) return {};
      std::vector<TypedWord> words;
      for (std::uint16_t word : text_key_words_of_utf8(text)) words.push_back({word, 0});
      composition_.clear();
      for (const TypedWord& key : take_waiting_keys()) words.push_back(key);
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
