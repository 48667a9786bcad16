#pragma once
// The mouse events the driver reported, as a DOS mouse driver (INT 33h)
// kept them for its program: a small queue of its own, apart from the BIOS
// keyboard buffer, so that the mouse never stands between a command and the
// keys it reads.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "bom_driver.h"

namespace bom {

class MouseQueue {
 public:
  // Events beyond this are lost, as keys are when the keyboard buffer is full.
  static constexpr std::size_t kCapacity = 64;

  // Stores an event at the tail; keys_before is how many keys had been
  // pushed into the keyboard buffer before it, so that a reader takes
  // events and keys in the order they came. A drag after a drag with no
  // key between only moves it (the reader wants where the mouse is, not
  // every cell it crossed). Returns false when the queue is full.
  bool push(const BomMouseEvent& event, std::uint32_t keys_before = 0);
  std::optional<BomMouseEvent> peek() const;
  // The keys_before of the event at the head.
  std::optional<std::uint32_t> peek_keys_before() const;
  std::optional<BomMouseEvent> take();
  void discard_all() { events_.clear(); }
  bool empty() const { return events_.empty(); }

 private:
  struct Entry {
    BomMouseEvent event;
    std::uint32_t keys_before;
  };
  std::deque<Entry> events_;
};

}  // namespace bom
