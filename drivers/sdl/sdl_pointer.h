#pragma once
// The window's mouse and its clipboard, kept apart from the key path:
// SDL's mouse events as the driver ABI's mouse events in cells, the paste
// requests of a Linux desktop (Shift+Insert, Ctrl+Shift+V, the middle
// button) and the clipboard's text as text key words. Pure but for the
// clipboard itself, which is SDL's.

#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "bom_driver.h"

namespace bom {

// The mouse event of an SDL event in the window (coordinates in the
// renderer's logical pixels, as SDL reports them with a logical size), or
// nothing for events that are not the mouse's or that the editor does not
// take (a move with no button, the middle button, which pastes).
std::optional<BomMouseEvent> mouse_event_of(const SDL_Event& e);

enum class PasteSource { kClipboard, kPrimarySelection };

// The paste an event asks for: Shift+Insert and Ctrl+Shift+V the
// clipboard, a press of the middle button the primary selection.
std::optional<PasteSource> paste_request(const SDL_Event& e);

// Text as the key words of a paste: CR LF, LF and CR each one line end.
std::vector<std::uint16_t> pasted_key_words(std::string_view utf8);

// The text of the clipboard or the primary selection, empty when none.
std::vector<std::uint16_t> paste_key_words(PasteSource source);

// Puts UTF-8 text on the clipboard; 1 when SDL took it.
int copy_text_to_clipboard(std::string_view utf8);

}  // namespace bom
