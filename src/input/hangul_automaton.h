#pragma once
// The Hangul input automaton: with Hangul input on, each step reads at most
// one key, assembles jamo into a Johab syllable on the 2-set or 3-set layout,
// reports in input_state (an InputState) what the caller does with the
// syllable in progress (hangul_code) and hands back the key to act on.

#include <cstdint>

#include "config/settings.h"
#include "input/keyboard.h"

namespace bom {

// What a step reports in input_state.
enum InputState : std::uint16_t {
  INPUT_SYLLABLE_BEGUN = 0,    // a syllable has begun
  INPUT_SYLLABLE_CHANGED = 1,  // the syllable in progress changed
  INPUT_FRESH = 2,             // set by callers before their first step
  INPUT_SYLLABLE_CARRIED = 3,  // complete, the next one began from carried jamo (step again: no key read)
  INPUT_SYLLABLE_DONE = 4,     // complete, and the key handed back is an ordinary key
  INPUT_ORDINARY_KEY = 5,      // no syllable in progress, the key handed back is an ordinary key
  INPUT_SYLLABLE_EMPTIED = 6,  // Backspace emptied the syllable (the key handed back is KEY_NONE)
};

// One layout's registers; they persist between steps.
struct HangulRegisters {
  int state = 1;  // 1..7 of the layout's transition table
  std::uint8_t initial = 1, medial = 2, medial2 = 2;
  // In the 2-set layout the finals hold initial-consonant codes.
  std::uint8_t final = 1, final2 = 1;
  std::uint8_t carry_initial = 1, carry_medial = 2, carry_final = 1;

  void clear_syllable();
  bool syllable_empty() const;
  bool has_carry() const;
  void take_carry();
};

class HangulInput {
 public:
  // Reads the keyboard_layout setting (2 the 2-set, 3 the 3-set layout) at
  // every step; both objects outlive this one.
  HangulInput(Keyboard& keyboard, const Settings& settings) : keyboard_(keyboard), settings_(settings) {}

  std::uint16_t input_state = INPUT_FRESH;
  // The syllable as a two-byte code, first byte in the low 8 bits.
  std::uint16_t hangul_code = 0;

  // The key to act on: the one read, or the same key read as another code
  // (the 3-set layout's upper-cased letter and its characters, KEY_NONE for
  // a Backspace that emptied the syllable). A step that reads no key (a
  // carried syllable begins) hands back the previous step's key.
  Key hangul_step();

  const HangulRegisters& registers(int layout) const { return layout == 3 ? three_set_ : two_set_; }

 private:
  void step_two_set(HangulRegisters& r);
  void step_three_set(HangulRegisters& r);
  void backspace_before_final(HangulRegisters& r, bool two_set);
  void ordinary_key(const HangulRegisters& r, bool two_set);
  void begin(HangulRegisters& r, int state);
  void change(HangulRegisters& r, int state);
  void finish(HangulRegisters& r, int state);
  void compose(const HangulRegisters& r, bool two_set);

  Keyboard& keyboard_;
  const Settings& settings_;
  Key key_;
  HangulRegisters two_set_;
  HangulRegisters three_set_;
};

}  // namespace bom
