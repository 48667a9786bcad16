#pragma once
// Random keys for the soak: a weighted mix of what a user types (letters,
// which are jamo with Hangul input on, the Hangul/Latin switch, digits and
// punctuation) and the editing, cursor, mode, work-area and file keys, as
// BIOS key words with the shift flags held. The quit key is left out: a run
// ends when its keys run out (a hang-up, with its rescue).
#include <cstdint>
#include <random>
#include <vector>

namespace bom::soak {

struct KeyStroke {
  std::uint16_t key_word;     // 0: only the shift flags change
  std::uint16_t shift_flags;
};

// `count` strokes from the generator. The Run menu's commands and F5 are
// among them: a soak run's command interpreter is /bin/true, so they run
// nothing, and no command is ever typed from random keys.
std::vector<KeyStroke> random_keys(std::mt19937& random, std::size_t count);

}  // namespace bom::soak
