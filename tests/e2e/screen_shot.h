#pragma once
// The mem driver's whole screen at one moment, every cell with its
// attributes and every pixel, and what differs between two such moments.
#include <cstdint>
#include <string>
#include <vector>

#include "mem/bom_mem_control.h"

namespace bom::test {

struct ScreenShot {
  std::vector<BomMemCell> cells;  // row-major, 80 per row
  std::vector<std::uint8_t> pixels;
  std::string text;
  bool taken() const { return !cells.empty(); }
  // A cell shows the Latin or the Hangul cursor.
  bool cursor_shown() const;
};

ScreenShot take_screen_shot(BomMemControl& mem);

// Empty when the two are the same in every cell and pixel; else the cells
// that differ (at most a screenful of them) and both screens' text.
std::string screen_differences(const ScreenShot& before, const ScreenShot& after);

}  // namespace bom::test
