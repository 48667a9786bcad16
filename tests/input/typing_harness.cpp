/*
 * Feeds queued keys to the Hangul automaton one step at a time and mirrors each reported
 * input_state as an edit of a line of Unicode characters. HangulRig holds the port, keyboard and
 * automaton; LineTyper keeps the line and decides from the state whether to append, rewrite or
 * remove a syllable or to treat the key as ordinary. The Johab code of each step is split into
 * three fields and converted for display. Line and automaton must stay in step, so one LineTyper
 * should follow a rig from its start.
 */
#include "typing_harness.h"

#include <stdexcept>

#include "chars/utf8.h"

namespace bom::testing {

namespace {

// Johab medial field 3..29 to the Unicode vowel index, -1 where unused.
int vowel_index(unsigned field) {
  static constexpr int kIndex[32] = {-1, -1, -1, 0,  1,  2,  3,  4,  -1, -1, 5,  6,  7,  8,  9,  10,
                                     -1, -1, 11, 12, 13, 14, 15, 16, -1, -1, 17, 18, 19, 20, -1, -1};
  return kIndex[field & 31];
}

// Final field to the Unicode final index 1..27, 0 for fill, -1 for unused.
int final_index(unsigned field) {
  // Field 18 is unused, so the offset grows from 1 to 2 after it: 17 gives 16 and 19 gives 17.
  if (field == 1) return 0;
  if (field >= 2 && field <= 17) return static_cast<int>(field) - 1;
  if (field >= 19 && field <= 29) return static_cast<int>(field) - 2;
  return -1;
}

// Compatibility jamo of the 19 initials and the 27 finals.
constexpr char32_t kInitialJamo[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                       0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                       0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr char32_t kFinalJamo[28] = {0,      0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136,
                                     0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E,
                                     0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145, 0x3146,
                                     0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

}  // namespace

// For 0x8861 the fields are 2, 3 and 1, so l, v and t are all 0 and the result is U+AC00, 가.
std::u32string johab_syllable_to_unicode(std::uint16_t code) {
  unsigned i_field = (code >> 10) & 31, v_field = (code >> 5) & 31, f_field = code & 31;
  int l = i_field >= 2 && i_field <= 20 ? static_cast<int>(i_field) - 2 : -1;  // -1: fill
  int v = v_field == 2 ? -1 : vowel_index(v_field);
  int t = final_index(f_field);
  // A -1 in l or v is accepted only when the field is the fill value, 1 for the initial and 2 for
  // the medial. Other unused values, or a clear top bit, give the replacement character.
  if (!(code & 0x8000) || (i_field != 1 && l < 0) || (v_field != 2 && v < 0) || t < 0)
    return U"\uFFFD";
  if (l >= 0 && v >= 0) return std::u32string(1, static_cast<char32_t>(0xAC00 + (l * 21 + v) * 28 + t));
  int present = (l >= 0) + (v >= 0) + (t > 0);
  if (present == 0) return U"";
  if (present == 1) {
    if (l >= 0) return std::u32string(1, kInitialJamo[l]);
    if (v >= 0) return std::u32string(1, static_cast<char32_t>(0x314F + v));
    return std::u32string(1, kFinalJamo[t]);
  }
  // Two parts remain, one of them the final, since initial with medial returned above. Medial 8
  // with final 17 becomes U+115F U+1169 U+11B8.
  std::u32string out;
  out += l >= 0 ? static_cast<char32_t>(0x1100 + l) : U'\u115F';
  out += v >= 0 ? static_cast<char32_t>(0x1161 + v) : U'\u1160';
  if (t > 0) out += static_cast<char32_t>(0x11A7 + t);
  return out;
}

std::string to_utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) append_utf8(out, c);
  return out;
}

HangulRig::HangulRig(int layout) {
  keyboard.hangul_mode = 1;
  settings.keyboard_layout = static_cast<std::uint16_t>(layout);
  // State 5 is the one run treats as an ordinary key outside a syllable, so the first step starts
  // with nothing being composed.
  hangul.input_state = 5;
}

int HangulRig::step() {
  key = hangul.hangul_step();
  return hangul.input_state;
}

void LineTyper::ordinary_key() {
  KeyCode k = rig_.key.code;
  if (k == KEY_BACKSPACE) {
    if (!line_.empty()) line_.pop_back();
  } else if (k >= 0x20 && k < 0x7F) {
    line_.push_back(std::u32string(1, static_cast<char32_t>(k)));
  }
}

void LineTyper::run(std::vector<StepReport>* steps) {
  for (;;) {
    // As the editor's cursor wait does, act on macro chords before the step;
    // after state 3 the step reads no key.
    if (rig_.hangul.input_state != 3) {
      // Asks again after a false answer until a key waits or the script is used up. After state 3
      // this check is skipped, because returning on an empty port would lose the carried syllable.
      while (!rig_.keyboard.key_waiting())
        if (rig_.port.empty()) return;
    }
    int state = rig_.step();
    std::uint16_t johab = johab_of_hangul_code(rig_.hangul.hangul_code);
    if (steps) steps->push_back({state, johab});
    bool needs_syllable = state == 1 || state == 3 || state == 4 || state == 6;
    if (needs_syllable && line_.empty()) throw std::logic_error("a step changed a syllable that was never begun");
    // States 1, 3 and 4 replace the last entry, so a syllable stays one character however many
    // keys build it. State 4 finishes the syllable before handling its key, which puts a typed
    // space after it.
    switch (state) {
      case 0: line_.push_back(johab_syllable_to_unicode(johab)); break;
      case 1:
      case 3: line_.back() = johab_syllable_to_unicode(johab); break;
      case 4: line_.back() = johab_syllable_to_unicode(johab); ordinary_key(); break;
      case 5: ordinary_key(); break;
      case 6: line_.pop_back(); break;
    }
  }
}

std::u32string LineTyper::text() const {
  std::u32string text;
  for (const auto& c : line_) text += c;
  return text;
}

std::u32string type_line(HangulRig& rig, std::string_view keys, std::vector<StepReport>* steps) {
  rig.port.type(keys);
  LineTyper typer(rig);
  typer.run(steps);
  return typer.text();
}

std::string type_line_utf8(int layout, std::string_view keys) {
  HangulRig rig(layout);
  return to_utf8(type_line(rig, keys));
}

}  // namespace bom::testing
