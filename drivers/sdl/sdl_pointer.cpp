/*
 * Translates SDL mouse events into the driver's cell-based ones, and paste requests into key
 * words. The driver asks paste_request first; a source it names goes to paste_key_words, which
 * fetches the text and has its line ends made into carriage returns before conversion. Other
 * events go to mouse_event_of, which gives nothing for those the editor has no use for. Copying to
 * the clipboard goes straight to SDL.
 */
#include "sdl/sdl_pointer.h"

#include <SDL_clipboard.h>
#include <SDL_version.h>

#include <algorithm>
#include <string>

#include "common/pixel_screen.h"
#include "common/text_keys.h"

namespace bom {

namespace {

// Pixels become cells by division, and the clamp keeps a position outside the window on the
// nearest edge cell; without it a negative one would wrap in the unsigned cast.
BomMouseEvent at_cell(int x, int y) {
  BomMouseEvent event{};
  event.x = static_cast<std::uint16_t>(std::clamp(x / CELL_WIDTH, 0, SCREEN_COLUMNS - 1));
  event.y = static_cast<std::uint16_t>(std::clamp(y / CELL_HEIGHT, 0, SCREEN_ROWS - 1));
  return event;
}

std::optional<std::uint8_t> button_of(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return BOM_MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return BOM_MOUSE_RIGHT;
    default: return std::nullopt;  // the middle button pastes
  }
}

// Takes over the string SDL allocated: the words are made before it is freed, and null gives an
// empty list.
std::vector<std::uint16_t> owned_text_key_words(char* text) {
  std::vector<std::uint16_t> words;
  if (text) words = pasted_key_words(text);
  SDL_free(text);
  return words;
}

}  // namespace

std::optional<BomMouseEvent> mouse_event_of(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<std::uint8_t> button = button_of(e.button.button);
      if (!button) return std::nullopt;
      BomMouseEvent event = at_cell(e.button.x, e.button.y);
      event.action = e.type == SDL_MOUSEBUTTONDOWN ? BOM_MOUSE_PRESS : BOM_MOUSE_RELEASE;
      event.button = *button;
      return event;
    }
    case SDL_MOUSEMOTION: {
      // Plain movement, or movement with only other buttons held, is no event.
      if (!(e.motion.state & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK))) return std::nullopt;
      BomMouseEvent event = at_cell(e.motion.x, e.motion.y);
      event.action = BOM_MOUSE_DRAG;
      // With both buttons held the drag counts as left.
      event.button = (e.motion.state & SDL_BUTTON_LMASK) ? BOM_MOUSE_LEFT : BOM_MOUSE_RIGHT;
      return event;
    }
    case SDL_MOUSEWHEEL: {
      int steps = e.wheel.y;
      // A flipped wheel reports its steps with the opposite sign, so they are turned back before
      // the direction is chosen.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps == 0) return std::nullopt;
      BomMouseEvent event{};  // the wheel scrolls wherever the pointer is
      event.action = steps > 0 ? BOM_MOUSE_WHEEL_UP : BOM_MOUSE_WHEEL_DOWN;
      return event;
    }
    default:
      return std::nullopt;
  }
}

std::optional<PasteSource> paste_request(const SDL_Event& e) {
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_MIDDLE) return PasteSource::kPrimarySelection;
  if (e.type != SDL_KEYDOWN) return std::nullopt;
  const SDL_Keymod mod = static_cast<SDL_Keymod>(e.key.keysym.mod);
  // Both shortcuts need their exact modifiers: Shift+Insert with Ctrl or Alt also down stays an
  // ordinary key.
  const bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
  const SDL_Scancode key = e.key.keysym.scancode;
  if (key == SDL_SCANCODE_INSERT && shift && !ctrl && !alt) return PasteSource::kClipboard;
  if (key == SDL_SCANCODE_V && shift && ctrl && !alt) return PasteSource::kClipboard;
  return std::nullopt;
}

std::vector<std::uint16_t> pasted_key_words(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Dropping the '\r' of a CRLF pair keeps it one line end: "a\r\nb" becomes "a\rb", as does
    // "a\nb".
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    text += utf8[i] == '\n' ? '\r' : utf8[i];
  }
  return text_key_words_of_utf8(text);
}

std::vector<std::uint16_t> paste_key_words(PasteSource source) {
  if (source == PasteSource::kClipboard) return owned_text_key_words(SDL_GetClipboardText());
#if SDL_VERSION_ATLEAST(2, 26, 0)
  return owned_text_key_words(SDL_GetPrimarySelectionText());
#else
  return {};
#endif
}

int copy_text_to_clipboard(std::string_view utf8) {
  // The view need not end in a null character, which SDL's C string needs, hence the copy.
  const std::string text(utf8);
  return SDL_SetClipboardText(text.c_str()) == 0 ? 1 : 0;
}

}  // namespace bom
