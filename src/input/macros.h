#pragma once
// Keyboard macros: 26 slots, one per letter key, each a list of up to 127
// BIOS key words with the Shift state typed with each key and the Hangul mode
// in force when its recording began. The slots live in the settings, so they
// are loaded and saved with the configuration file.

#include <array>
#include <cstdint>
#include <optional>

#include "config/settings.h"

namespace bom {

inline constexpr int MACRO_MAX_KEYS = MACRO_WORDS - 1;  // 127

// The macro slots of the settings (in slot order Q..P, A..L, Z..M).
using KeyMacroTable = std::array<MacroSlot, MACRO_SLOTS>;

// The slot of a letter key by its scan code (Q..P 0..9, A..L 10..18,
// Z..M 19..25), or nothing for any other key.
std::optional<int> macro_slot_of_scan_code(std::uint8_t scan_code);

// One replayed key.
struct ReplayedKey {
  std::uint16_t key_word;
  std::uint8_t shift_state;
};

// The recorder and the player over a table they do not own. Both may run at
// once: keys taken from the player are recorded like typed ones.
class KeyMacros {
 public:
  explicit KeyMacros(KeyMacroTable& table) : table_(table) {}

  bool recording() const { return recording_; }
  int recording_slot() const { return record_slot_; }
  int recorded_count() const { return record_count_; }
  bool replaying() const { return replaying_; }

  // Starts recording into a slot (count 0), remembering the Hangul mode; the
  // slot takes the mode with its length, so a cancelled recording leaves the
  // old macro whole.
  void start_recording(int slot, std::uint16_t hangul_mode);
  // Stores the count as the slot's length and stops.
  void finish_recording();
  // Stops without touching the slot (Shift+Esc before the first key).
  void cancel_recording() { recording_ = false; }
  // Records one key; returns true when the slot became full and recording
  // stopped.
  bool record_key(std::uint16_t key_word, std::uint8_t shift_state);

  std::uint16_t slot_length(int slot) const { return table_[slot].words[0]; }

  // Starts replaying a non-empty slot; returns the Hangul mode recorded with
  // it. The caller keeps its own mode to restore.
  std::uint16_t start_replay(int slot);
  // The next key of the replay; replay ends after the slot's last key.
  ReplayedKey next_replay_key();

 private:
  KeyMacroTable& table_;
  bool recording_ = false;
  int record_slot_ = 0;
  int record_count_ = 0;
  std::uint8_t record_hangul_mode_ = 0;
  bool replaying_ = false;
  int replay_slot_ = 0;
  int replay_position_ = 0;
};

}  // namespace bom
