#pragma once
// The cursor entries the keyboard blinks, served by whichever screen driver
// is bound (the driver is loaded after the keyboard exists).

#include "input/input_port.h"
#include "screen/crt_driver.h"

namespace bom {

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
  bool blinks_itself() const override { return driver_ && driver_->blinks_cursor(); }

 private:
  CrtDriver* driver_ = nullptr;
};

}  // namespace bom
