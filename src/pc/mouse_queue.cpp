/*
 * A bounded first-in, first-out queue: push merges or appends at the tail, the peeks and take read
 * the head.
 */
#include "pc/mouse_queue.h"

namespace bom {

bool MouseQueue::push(const BomMouseEvent& event, std::uint32_t keys_before) {
  if (event.action == MOUSE_DRAG && !events_.empty()) {
    Entry& last = events_.back();
    // With 5 keys before one drag and 6 before the next, both stay, so the key keeps its place
    // between them.
    if (last.event.action == MOUSE_DRAG && last.event.button == event.button && last.keys_before == keys_before) {
      last.event = event;
      return true;
    }
  }
  // Checked after merging, so a full queue still updates its last drag.
  if (events_.size() >= kCapacity) return false;
  events_.push_back({event, keys_before});
  return true;
}

std::optional<BomMouseEvent> MouseQueue::peek() const {
  if (events_.empty()) return std::nullopt;
  return events_.front().event;
}

std::optional<std::uint32_t> MouseQueue::peek_keys_before() const {
  if (events_.empty()) return std::nullopt;
  return events_.front().keys_before;
}

std::optional<BomMouseEvent> MouseQueue::take() {
  if (events_.empty()) return std::nullopt;
  // Copied first, since pop_front destroys the entry.
  const BomMouseEvent event = events_.front().event;
  events_.pop_front();
  return event;
}

}  // namespace bom
