#pragma once
// Typing into the current line: printable keys, bytes entered literally,
// and the syllables the Hangul automaton composes (the main loop calls the
// syllable operations for the automaton's report).
#include <cstdint>

#include "input/key.h"

namespace bom {

class Editor;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;

// Sets modified; the status line is redrawn when the flag changes.
void mark_modified(const Settings& settings, Text& text, Screen& screen, Input& input);

// The key's character byte at the cursor (inserted or overwritten by
// insert_mode); the cursor moves after it. A full line types nothing and
// says nothing. The length limit is checked either way.
void type_char(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, const Key& key);

// ^B: reads one more key with "^B" shown on the status row; a key with a
// character byte has that byte entered literally, control bytes included.
void enter_literal(Editor& ed);
// The byte at the cursor as type_char writes it, without the length limit.
// A NUL is never written; a byte above 0x7F (which would pair with the byte
// after it) beeps instead.
void enter_literal_byte(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, std::uint8_t byte);

// A syllable has begun: makes room for two columns at the cursor and writes
// hangul_code there, the cursor staying on it. Returns 1 when the syllable
// was placed; when there is no room nothing is written and input_state
// becomes 2 (no syllable in progress). The length limit is checked either way.
int place_syllable_start(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui);
// The syllable in progress changed: hangul_code over the two columns at the cursor.
void store_syllable(const Settings& settings, Text& text, Screen& screen, Input& input);
// The syllable is complete: stored as above, and the cursor moves after it.
void store_syllable_and_advance(const Settings& settings, Text& text, Screen& screen, Input& input);
// Backspace emptied the syllable in progress: its two columns go.
void delete_syllable(Editor& ed);

}  // namespace bom
