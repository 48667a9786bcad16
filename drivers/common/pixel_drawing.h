#pragma once
// The drawing entries of a pixel driver: glyphs from the editor's font
// buffers (named in the driver table) drawn into a PixelScreen, honouring the
// table's reverse_video word at call time.

#include <cstdint>

#include "bom_driver.h"
#include "common/pixel_screen.h"

namespace bom {

class PixelDrawing {
 public:
  // The table outlives this object; its font pointers may change at any time.
  explicit PixelDrawing(const BomDriver& table) : table_(table) {}

  void clear_screen() { screen_.clear(); }
  void put_char(int x, int y, std::uint8_t code);
  // code: the two stored bytes, the lead byte in the low 8 bits.
  void put_wide_char(int x, int y, std::uint16_t code);
  void cursor_latin(int x, int y) { screen_.invert_cursor(x, y, LATIN_CURSOR_FIRST_ROW); }
  void cursor_hangul(int x, int y) { screen_.invert_cursor(x, y, HANGUL_CURSOR_FIRST_ROW); }
  void scroll_up(int x1, int y1, int x2, int y2) { screen_.scroll_up(x1, y1, x2, y2); }
  void save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) const {
    screen_.save_area(x1, y1, x2, y2, buffer);
  }
  void restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
    screen_.restore_area(x1, y1, x2, y2, buffer);
  }
  void invert_area(int x1, int y1, int x2, int y2) { screen_.invert_area(x1, y1, x2, y2); }
  void clear_area(int x1, int y1, int x2, int y2) {
    screen_.clear_area(x1, y1, x2, y2, reverse());
  }
  void shadow_right(int x1, int y1, int x2, int y2) {
    screen_.shade_area(x1, y1, x2, y2, ShadowPart::kWholeCell);
  }
  void shadow_bottom(int x1, int y1, int x2, int y2) {
    screen_.shade_area(x1, y1, x2, y2, ShadowPart::kTopHalf);
  }
  void shadow_corner(int x1, int y1, int x2, int y2) {
    screen_.shade_area(x1, y1, x2, y2, ShadowPart::kBottomHalf);
  }

  bool reverse() const { return table_.reverse_video != 0; }
  const PixelScreen& screen() const { return screen_; }

 private:
  const BomDriver& table_;
  PixelScreen screen_;
};

}  // namespace bom
