#pragma once
// Key words on their way to the BIOS keyboard buffer, in the order they were
// typed. The buffer holds 15 keys; what it refuses waits here and goes in as
// the editor reads, so keys typed faster than the editor takes them are
// neither lost nor reordered, and text words queue among them.
//
// Each key carries the shift flags it was typed with. The flags reported to
// the editor change only before the first key of a delivery, and only once
// the previous push is settle_ms old, so each key is read with its own flags
// (the editor pumps just before it takes a key). A change of the flags alone
// (Shift let go) is reported once every key typed before it has gone in.

#include <cstdint>
#include <deque>

#include "bom_driver.h"

namespace bom {

class KeyQueue {
 public:
  static constexpr std::uint64_t kSettleMs = 20;
  // Typed keys beyond this many waiting are lost, as on a PC whose buffer
  // was full; text is never cut.
  static constexpr std::size_t kMaxWaitingKeys = 4096;

  // A key typed with these shift flags.
  void push_key(std::uint16_t key_word, std::uint16_t shift_flags);
  // A text key word (the driver ABI's BOM_TEXT_SCAN_* words).
  void push_text(std::uint16_t key_word);
  // The shift flags changed without a key (a modifier pressed or let go).
  void note_flags(std::uint16_t shift_flags);

  // Moves what the buffer takes into it through the host; returns how many
  // words went in. now_ms is a monotonic clock.
  int deliver(const BomHost& host, std::uint64_t now_ms);

  bool empty() const { return waiting_.empty(); }
  // Something is held back that a later deliver() will move, without any
  // new event: keys, or a change of the flags.
  bool has_pending() const { return !waiting_.empty() || latest_flags_ != reported_flags_; }
  // Forgets everything and reports the flags again at the next delivery.
  void clear();

 private:
  struct Word {
    std::uint16_t key_word;
    std::uint16_t shift_flags;
    bool text;
  };
  void report(const BomHost& host, std::uint16_t flags);

  std::deque<Word> waiting_;
  std::size_t typed_keys_ = 0;  // the waiting words that are not text
  std::uint16_t latest_flags_ = 0;
  std::uint32_t reported_flags_ = 0x10000;  // none yet
  std::uint64_t last_push_ms_ = 0;
  bool pushed_once_ = false;
};

}  // namespace bom
