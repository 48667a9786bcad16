#pragma once
// Runs key scripts through the Hangul automaton the way the editor's main
// loop uses it, and shows the resulting text in Unicode.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/hangul_automaton.h"
#include "input/keyboard.h"
#include "scripted_port.h"

namespace bom::testing {

// A Johab syllable code (big-endian value) as Unicode: a precomposed
// syllable when initial and medial are present, a compatibility jamo when a
// single field is, else conjoining jamo with fillers for the missing initial
// or medial.
std::u32string johab_syllable_to_unicode(std::uint16_t code);

// hangul_code (first byte low) to the big-endian Johab value.
constexpr std::uint16_t johab_of_hangul_code(std::uint16_t hangul_code) {
  return static_cast<std::uint16_t>((hangul_code >> 8) | ((hangul_code & 0xFF) << 8));
}

std::string to_utf8(std::u32string_view text);

// One fresh keyboard and automaton with Hangul input on.
struct HangulRig {
  explicit HangulRig(int layout);

  ScriptedPort port;
  RecordingCursor cursor;
  Settings settings;
  Keyboard keyboard{port, cursor, settings.macros};
  HangulInput hangul{keyboard, settings};

  // One automaton step after queueing the keys; returns input_state.
  int step();
  // The key the last step handed back.
  Key key;
};

// What each step reported, for step-by-step tables.
struct StepReport {
  int input_state;
  std::uint16_t johab;  // the syllable's big-endian code
};

// A line typed key by key as the editor does: a syllable occupies one
// character while it is composed, ordinary printable keys are inserted,
// Backspace outside a syllable deletes the character before the cursor.
class LineTyper {
 public:
  explicit LineTyper(HangulRig& rig) : rig_(rig) {}
  // Runs the steps for every queued key (and the steps that follow a carry).
  void run(std::vector<StepReport>* steps = nullptr);
  // Queues one key (typed_key notation) and runs it.
  void type(char key) {
    rig_.port.type(std::string_view(&key, 1));
    run();
  }
  std::u32string text() const;

 private:
  void ordinary_key();
  HangulRig& rig_;
  std::vector<std::u32string> line_;  // one entry per character
};

// Types the keys (typed_key notation; '\b' is Backspace) into an empty line
// as the editor does: a syllable occupies one character while it is
// composed, ordinary printable keys are inserted, Backspace outside a
// syllable deletes the character before the cursor. Returns the line.
std::u32string type_line(HangulRig& rig, std::string_view keys, std::vector<StepReport>* steps = nullptr);
std::string type_line_utf8(int layout, std::string_view keys);

}  // namespace bom::testing
