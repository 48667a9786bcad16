#pragma once
// Physical keys (SDL scancodes, so the US layout whatever the host's layout)
// to PC scan codes, BIOS key words and the BIOS shift flags word. Pure
// functions of their arguments: no window or SDL state is needed.

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <cstdint>

#include "common/bios_keys.h"

namespace bom {

struct PcKey {
  std::uint8_t scan = 0;  // 0: no PC key
  KeyBlock block = KeyBlock::kMain;
};

PcKey pc_key_of_scancode(SDL_Scancode scancode);

// The BIOS shift flags for SDL's modifier state; insert is the BIOS's own
// Insert toggle, which SDL does not track.
std::uint16_t shift_flags_of_modifiers(std::uint16_t sdl_modifiers, bool insert);

// The key word a press of the key gives with these modifiers, 0 for none.
std::uint16_t key_word_of_scancode(SDL_Scancode scancode, std::uint16_t sdl_modifiers);

}  // namespace bom
