#pragma once
// The cost of redrawing the whole document window (redraw_all set) with a
// window full of Hangul, on the mem driver.

namespace bom::bench {

struct RedrawCost {
  int redraws = 0;
  double microseconds_per_redraw = 0;
  double cells_per_second = 0;
  bool ok = false;  // the window showed the document
};

RedrawCost measure_window_redraw(int redraws);

}  // namespace bom::bench
