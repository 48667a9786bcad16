#include "pc/mouse_queue.h"

namespace bom {

bool MouseQueue::push(const BomMouseEvent& event) {
  if (event.action == MOUSE_DRAG && !events_.empty() && events_.back().action == MOUSE_DRAG &&
      events_.back().button == event.button) {
    events_.back() = event;
    return true;
  }
  if (events_.size() >= kCapacity) return false;
  events_.push_back(event);
  return true;
}

std::optional<BomMouseEvent> MouseQueue::peek() const {
  if (events_.empty()) return std::nullopt;
  return events_.front();
}

std::optional<BomMouseEvent> MouseQueue::take() {
  if (events_.empty()) return std::nullopt;
  BomMouseEvent event = events_.front();
  events_.pop_front();
  return event;
}

}  // namespace bom
