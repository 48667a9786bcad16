/*
 * Records keys into the slots of a shared table and plays them back. In a slot words[0] is the
 * length and the keys start at index 1, so both counters are raised before they are used as an
 * index. Key words go into the slot as they come, the length and the Hangul mode when recording
 * finishes.
 */
#include "input/macros.h"

namespace bom {

std::optional<int> macro_slot_of_scan_code(std::uint8_t scan_code) {
  // The three letter rows are joined without gaps: scan code 31 (S) gives 31 - 30 + 10 = 11.
  if (scan_code >= 16 && scan_code <= 25) return scan_code - 16;
  if (scan_code >= 30 && scan_code <= 38) return scan_code - 30 + 10;
  if (scan_code >= 44 && scan_code <= 50) return scan_code - 44 + 19;
  return std::nullopt;
}

void KeyMacros::start_recording(int slot, std::uint16_t hangul_mode) {
  recording_ = true;
  record_slot_ = slot;
  record_count_ = 0;
  record_hangul_mode_ = static_cast<std::uint8_t>(hangul_mode);
}

void KeyMacros::finish_recording() {
  table_[record_slot_].words[0] = static_cast<std::uint16_t>(record_count_);
  table_[record_slot_].hangul_mode = record_hangul_mode_;
  recording_ = false;
}

bool KeyMacros::record_key(std::uint16_t key_word, std::uint8_t shift_state) {
  ++record_count_;
  table_[record_slot_].words[record_count_] = key_word;
  table_[record_slot_].shift_states[record_count_] = shift_state;
  if (record_count_ < MACRO_MAX_KEYS) return false;
  finish_recording();
  return true;
}

std::uint16_t KeyMacros::start_replay(int slot) {
  replaying_ = true;
  replay_slot_ = slot;
  replay_position_ = 0;
  return table_[slot].hangul_mode;
}

ReplayedKey KeyMacros::next_replay_key() {
  ++replay_position_;
  const MacroSlot& slot = table_[replay_slot_];
  ReplayedKey key{slot.words[replay_position_], slot.shift_states[replay_position_]};
  // A length beyond the slot (a damaged configuration file) ends at the last word.
  if (replay_position_ >= slot.words[0] || replay_position_ >= MACRO_MAX_KEYS)
    replaying_ = false;
  return key;
}

}  // namespace bom
