/*
 * Queues typed keys and text words in one deque and moves them from the front into the host's
 * keyboard buffer. Pushing a word or noting flags only records it. deliver() alone calls the host
 * and stops at the first refusal, so it must be called again for the rest.
 */
#include "common/key_queue.h"

namespace bom {

void KeyQueue::push_key(std::uint16_t key_word, std::uint16_t shift_flags) {
  latest_flags_ = shift_flags;
  if (typed_keys_ >= kMaxWaitingKeys) return;
  waiting_.push_back({key_word, shift_flags, false});
  ++typed_keys_;
}

void KeyQueue::push_text(std::uint16_t key_word) { waiting_.push_back({key_word, 0, true}); }

void KeyQueue::note_flags(std::uint16_t shift_flags) { latest_flags_ = shift_flags; }

void KeyQueue::clear() {
  waiting_.clear();
  typed_keys_ = 0;
  // No 16-bit flags value equals 0x10000, so the next delivery sees a difference.
  reported_flags_ = 0x10000;
  pushed_once_ = false;
}

void KeyQueue::report(const BomHost& host, std::uint16_t flags) {
  reported_flags_ = flags;
  if (host.set_shift_flags) host.set_shift_flags(host.context, flags);
}

int KeyQueue::deliver(const BomHost& host, std::uint64_t now_ms) {
  const bool settled = !pushed_once_ || now_ms - last_push_ms_ >= kSettleMs;
  int pushed = 0;
  while (!waiting_.empty()) {
    const Word word = waiting_.front();
    if (!word.text && word.shift_flags != reported_flags_) {
      // The word stays at the front for a later call, since new flags now would also apply to keys
      // just pushed.
      if (pushed > 0 || !settled) break;
      report(host, word.shift_flags);
    }
    if (!host.push_key || !host.push_key(host.context, word.key_word)) break;
    waiting_.pop_front();
    if (!word.text) --typed_keys_;
    ++pushed;
  }
  if (pushed > 0) {
    last_push_ms_ = now_ms;
    pushed_once_ = true;
  } else if (waiting_.empty() && latest_flags_ != reported_flags_ && settled) {
    report(host, latest_flags_);
  }
  return pushed;
}

}  // namespace bom
