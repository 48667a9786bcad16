/*
 * Composes Hangul syllables from keystrokes for the 2-set and 3-set keyboard layouts. Each
 * hangul_step either takes up jamo carried over from the last syllable or reads one key, lets the
 * layout's step function update the registers and state, and has compose build hangul_code.
 * input_state tells the caller what became of the syllable, and the next call relies on it to
 * decide whether to continue or start afresh. A jamo that does not fit goes into the carry
 * registers, so the finished syllable can be delivered before the next one begins.
 */
#include "input/hangul_automaton.h"

#include "input/hangul_tables.h"
#include "pc/bios_keyboard.h"

namespace bom {

namespace {

namespace I = initial_jamo;
namespace V = medial_jamo;
namespace F = final_jamo;

constexpr bool is_lower(KeyCode c) { return c >= 'a' && c <= 'z'; }
constexpr std::uint8_t upper_of(KeyCode c) {
  return static_cast<std::uint8_t>(is_lower(c) ? c - 'a' + 'A' : c);
}

// The state after a vowel in the 2-set layout.
int two_set_vowel_state(std::uint8_t medial) { return two_set_vowel_combines(medial) ? 4 : 5; }

}  // namespace

void HangulRegisters::clear_syllable() {
  initial = I::FILL;
  medial = medial2 = V::FILL;
  final = final2 = F::FILL;
}

bool HangulRegisters::syllable_empty() const {
  return initial == I::FILL && medial == V::FILL && medial2 == V::FILL && final == F::FILL &&
         final2 == F::FILL;
}

bool HangulRegisters::has_carry() const {
  return carry_initial != I::FILL || carry_medial != V::FILL || carry_final != F::FILL;
}

// Emptying the carry matters: hangul_step would otherwise take the same jamo again instead of
// reading a key. medial2 and final2 are not touched, so the caller clears the syllable first.
void HangulRegisters::take_carry() {
  initial = carry_initial;
  medial = carry_medial;
  final = carry_final;
  carry_initial = I::FILL;
  carry_medial = V::FILL;
  carry_final = F::FILL;
}

void HangulInput::begin(HangulRegisters& r, int state) {
  r.state = state;
  input_state = INPUT_SYLLABLE_BEGUN;
}

void HangulInput::change(HangulRegisters& r, int state) {
  r.state = state;
  input_state = INPUT_SYLLABLE_CHANGED;
}

// The carried jamo are already in the carry registers; state is the one the
// next syllable starts in.
void HangulInput::finish(HangulRegisters& r, int state) {
  r.state = state;
  input_state = INPUT_SYLLABLE_CARRIED;
}

// The key itself stays in key_ for the caller. With INPUT_SYLLABLE_DONE it also closes a syllable,
// whose registers are left filled so that compose can still build it.
void HangulInput::ordinary_key(const HangulRegisters& r, bool two_set) {
  bool nothing_in_progress = r.state == 1 || (two_set && r.state == 3 && r.initial == I::FILL);
  input_state = nothing_in_progress ? INPUT_ORDINARY_KEY : INPUT_SYLLABLE_DONE;
}

Key HangulInput::hangul_step() {
  bool two_set = settings_.keyboard_layout != 3;
  HangulRegisters& r = two_set ? two_set_ : three_set_;

  if (!keyboard_.hangul_mode) {
    // Hangul input was switched off under a syllable in progress (by a
    // macro's recorded mode): close it rather than leave it open.
    bool in_progress = input_state == INPUT_SYLLABLE_BEGUN || input_state == INPUT_SYLLABLE_CHANGED;
    key_ = keyboard_.get_key();
    input_state = in_progress ? INPUT_SYLLABLE_DONE : INPUT_ORDINARY_KEY;
    return key_;
  }

  // The last syllable is over, so its registers go. The state is kept when jamo are carried,
  // because finish has already set the one they start in.
  if (input_state != INPUT_SYLLABLE_BEGUN && input_state != INPUT_SYLLABLE_CHANGED) {
    r.clear_syllable();
    if (!r.has_carry()) r.state = 1;
  }
  // This call reads no key: the carried jamo alone begin the new syllable, and key_ is still the
  // key that caused the carry.
  if (r.has_carry()) {
    r.take_carry();
    input_state = INPUT_SYLLABLE_BEGUN;
    compose(r, two_set);
    return key_;
  }
  if (input_state == INPUT_SYLLABLE_BEGUN) input_state = INPUT_SYLLABLE_CHANGED;

  if (two_set) step_two_set(r);
  else step_three_set(r);
  compose(r, two_set);
  return key_;
}

// Backspace while the syllable has no final yet: both layouts take back the
// last jamo the same way.
void HangulInput::backspace_before_final(HangulRegisters& r, bool two_set) {
  // State 1 is empty, 2 an initial that may still double, 3 an initial that no longer does, 4 a
  // vowel that may still combine, 5 a vowel that does not, 6 one final and 7 two finals.
  switch (r.state) {
    case 1: return ordinary_key(r, two_set);
    case 2:
    // A doubled initial is a single code in the register, so one backspace removes it whole.
    case 3: r.initial = I::FILL; return change(r, 1);
    case 4: r.medial = V::FILL; return change(r, 3);
    case 5:
      // State 5 is reached with a single vowel as well as a compound one, so medial2 decides how
      // much to take back.
      if (r.medial2 != V::FILL) {
        r.medial2 = V::FILL;
        return change(r, 4);
      }
      r.medial = V::FILL;
      return change(r, 3);
  }
}

void HangulInput::step_two_set(HangulRegisters& r) {
  key_ = keyboard_.get_key();
  const KeyCode code = key_.code;
  bool backspace = code == KEY_BACKSPACE;
  LayoutEntry key;
  // The code is upper-cased and the shift state passed separately, so the letter's own case does
  // not affect which jamo is found.
  if (code >= 0x21 && code <= 0x7F) key = two_set_entry(upper_of(code), keyboard_.shift_held());
  if (!backspace && key.kind == JamoKind::kNone) return ordinary_key(r, true);

  if (backspace) {
    if (r.state <= 5) return backspace_before_final(r, true);
    switch (r.state) {
      case 6: r.final = I::FILL; return change(r, 5);
      case 7: r.final2 = I::FILL; return change(r, 6);
    }
    return;
  }

  if (key.kind == JamoKind::kConsonant) {
    std::uint8_t c = key.code;
    switch (r.state) {
      case 1: r.initial = c; return begin(r, 2);
      case 2:
        // The same consonant twice becomes its doubled form, g and g giving gg; a different one is
        // carried into the next syllable.
        if (c == r.initial && doubled_initial(c) != 0) {
          r.initial = doubled_initial(c);
          return change(r, 3);
        }
        r.carry_initial = c;
        return finish(r, 2);
      case 3: r.carry_initial = c; return finish(r, 3);
      case 4:
      case 5:
        // These doubled consonants are not taken as finals, so they start the next syllable, in
        // state 3 since they are doubled already.
        if (c == I::DD || c == I::BB || c == I::JJ) {
          r.carry_initial = c;
          return finish(r, 3);
        }
        // In this layout final and final2 hold initial codes, which compose converts. That lets a
        // final move to carry_initial unchanged when a vowel follows.
        r.final = c;
        return change(r, 6);
      case 6:
        if (compound_final_2set(initial_to_final(r.final), initial_to_final(c)) != 0) {
          r.final2 = c;
          return change(r, 7);
        }
        r.carry_initial = c;
        return finish(r, 2);
      case 7: r.carry_initial = c; return finish(r, 2);
    }
    return;
  }

  std::uint8_t v = key.code;
  int after = two_set_vowel_state(v);
  switch (r.state) {
    case 1: r.medial = v; return begin(r, after);
    case 2:
    case 3: r.medial = v; return change(r, after);
    case 4:
      if (compound_vowel(r.medial, v) != 0) {
        r.medial2 = v;
        return change(r, 5);
      }
      r.carry_medial = v;
      return finish(r, after);
    case 5: r.carry_medial = v; return finish(r, after);
    case 6:
      // The final turns out to be the next syllable's initial: g, a, n and then a give ga, with n
      // and a carried to form na.
      r.carry_initial = r.final;
      r.carry_medial = v;
      r.final = I::FILL;
      return finish(r, after);
    case 7:
      // Just the second final moves on: g, a, b, s and then i leave gab and carry s and i.
      r.carry_initial = r.final2;
      r.carry_medial = v;
      r.final2 = I::FILL;
      return finish(r, after);
  }
}

void HangulInput::step_three_set(HangulRegisters& r) {
  // This layout reads the BIOS directly: its keys bypass keyboard macros.
  key_ = keyboard_.read_bios_key();
  KeyCode code = key_.code;
  // key_ is rewritten too, so a letter returned as an ordinary key comes back in upper case.
  if (is_lower(code)) key_ = key_.with_code(code = upper_of(code));
  bool backspace = code == KEY_BACKSPACE;
  LayoutEntry key;
  if (code >= 'A' && code <= 'Z')
    key = three_set_letter(static_cast<std::uint8_t>(code), keyboard_.shift_held());
  else if (code >= 0x21 && code < 'A')
    key = three_set_symbol(static_cast<std::uint8_t>(code), key_.scan_code());
  // Some keys of this layout stand for a plain character; key_ is changed to it, and it ends a
  // syllable like any ordinary key.
  if (key.kind == JamoKind::kCharacter) {
    key_ = key_.with_code(key.code);
    key_.character = key.code;
    return ordinary_key(r, false);
  }
  if (!backspace && key.kind == JamoKind::kNone) return ordinary_key(r, false);

  if (backspace) {
    if (r.state <= 5) return backspace_before_final(r, false);
    switch (r.state) {
      case 6:
        r.final = F::FILL;
        // A final can be typed here without a vowel, even without an initial, so the state to
        // return to depends on what is left.
        if (r.medial == V::FILL) return change(r, r.initial == I::FILL ? 1 : 3);
        return change(r, 5);
      case 7:
        if (r.final2 != F::FILL) {
          r.final2 = F::FILL;
          return change(r, 6);
        }
        r.final = F::FILL;
        return change(r, 5);
    }
    return;
  }

  std::uint8_t j = key.code;
  switch (key.kind) {
    case JamoKind::kInitial:
      switch (r.state) {
        case 1: r.initial = j; return begin(r, 2);
        case 2:
          if (j == r.initial && doubled_initial(j) != 0) {
            r.initial = doubled_initial(j);
            return change(r, 3);
          }
          break;
        default: break;
      }
      // Initials and finals have separate keys here, so an initial that cannot double opens the
      // next syllable.
      r.carry_initial = j;
      return finish(r, 2);

    case JamoKind::kVowel:
    case JamoKind::kCombiningVowel: {
      int after = key.kind == JamoKind::kCombiningVowel ? 4 : 5;
      switch (r.state) {
        case 1: r.medial = j; return begin(r, after);
        case 2:
        case 3: r.medial = j; return change(r, after);
        case 4:
          // The first vowel must have come from a combining key, which gave state 4, and the
          // second from a plain one.
          if (key.kind == JamoKind::kVowel && compound_vowel(r.medial, j) != 0) {
            r.medial2 = j;
            return change(r, 5);
          }
          break;
        default: break;
      }
      // Unlike in the 2-set layout the final stays where it is: initial g, a, final n and then a
      // leave gan and carry a alone.
      r.carry_medial = j;
      return finish(r, after);
    }

    case JamoKind::kFinal:
      switch (r.state) {
        case 1: r.final = j; return begin(r, 6);
        case 2:
        case 3:
        case 4:
        case 5: r.final = j; return change(r, 6);
        case 6:
          if (compound_final_3set(r.final, j) != 0) {
            r.final2 = j;
            return change(r, 7);
          }
          break;
        default: break;
      }
      // The next syllable starts with just this final, hence state 6.
      r.carry_final = j;
      return finish(r, 6);

    default: return;
  }
}

void HangulInput::compose(const HangulRegisters& r, bool two_set) {
  // Backspace has removed the last jamo. The key is blanked so that the caller does not act on the
  // backspace as well; the next step starts from state 1.
  if (input_state != INPUT_SYLLABLE_DONE && input_state != INPUT_ORDINARY_KEY && r.syllable_empty()) {
    input_state = INPUT_SYLLABLE_EMPTIED;
    key_ = key_.with_code(KEY_NONE);
    return;
  }
  std::uint8_t m = r.medial2 == V::FILL ? r.medial : compound_vowel(r.medial, r.medial2);
  std::uint8_t f;
  if (two_set)
    f = r.final2 == I::FILL ? initial_to_final(r.final)
                            : compound_final_2set(initial_to_final(r.final), initial_to_final(r.final2));
  else
    f = r.final2 == F::FILL ? r.final : compound_final_3set(r.final, r.final2);
  std::uint16_t code = johab_syllable(r.initial, m, f);
  // The two bytes are swapped, putting the high byte of the Johab code in the low half: 0x8861
  // becomes 0x6188.
  hangul_code = static_cast<std::uint16_t>((code >> 8) | ((code & 0xFF) << 8));
}

}  // namespace bom
