#pragma once
// The keyboard layer's view of the machine, served by the virtual PC and the
// bound screen driver.

#include "input/input_port.h"
#include "pc/pc.h"
#include "screen/crt_driver.h"

namespace bom {

class PcInputPort : public InputPort {
 public:
  explicit PcInputPort(Pc& pc) : pc_(pc) {}
  std::optional<std::uint16_t> key_status() override { return pc_.key_status(); }
  std::uint16_t read_key() override { return pc_.read_key(); }
  std::uint16_t shift_flags() override { return pc_.keyboard().shift_flags(); }
  std::uint32_t tick_count() override { return pc_.ticks(); }
  void wait_for_input() override { pc_.wait_for_key(); }
  void sound_tone(unsigned frequency_hz, unsigned duration_ms) override {
    pc_.tone(static_cast<std::uint16_t>(frequency_hz), static_cast<std::uint16_t>(duration_ms));
  }

 private:
  Pc& pc_;
};

// Cursor entries of whichever driver is bound; before one is, nothing shows.
class DriverCursor : public CursorDisplay {
 public:
  void bind(CrtDriver* driver) { driver_ = driver; }
  void cursor_latin(int x, int y) override {
    if (driver_) driver_->drv_cursor_latin(x, y);
  }
  void cursor_hangul(int x, int y) override {
    if (driver_) driver_->drv_cursor_hangul(x, y);
  }

 private:
  CrtDriver* driver_ = nullptr;
};

}  // namespace bom
