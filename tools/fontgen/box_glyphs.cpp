#include "box_glyphs.h"

#include <functional>

namespace fontgen {

namespace {

// Draws the arms in a cell of the given width through set(x, y).
void draw_box(Arms a, int width, const std::function<void(int, int)>& set) {
  const int c = width / 2 - 1;
  const int last = width - 1;
  auto hline = [&](int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) set(x, y);
  };
  auto vline = [&](int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) set(x, y);
  };
  const Line v = a.up ? a.up : a.down;     // the pieces have one vertical kind
  const Line h = a.left ? a.left : a.right;  // and one horizontal kind

  // Horizontal arms: where each line starts (right arm) or ends (left arm).
  auto horizontal = [&](bool right, int y, bool upper) {
    int edge;  // the x where the arm meets the vertical lines
    if (v == kNone) edge = c;
    else if (v == kSingle) edge = c;
    else if (h == kSingle) edge = (a.up && a.down) ? (right ? c + 2 : c - 2) : (right ? c - 2 : c + 2);
    else {
      const bool crossed = upper ? a.up : a.down;
      edge = crossed ? (right ? c + 2 : c - 2) : (right ? c - 2 : c + 2);
    }
    if (right) hline(y, edge, last);
    else hline(y, 0, edge);
  };
  for (bool right : {false, true}) {
    const Line kind = right ? a.right : a.left;
    if (kind == kSingle) horizontal(right, 7, false);
    if (kind == kDouble) {
      horizontal(right, 5, true);
      horizontal(right, 9, false);
    }
  }

  // Vertical arms.
  auto vertical = [&](bool down, int x, bool left_line) {
    int edge;  // the y where the arm meets the horizontal lines
    if (h == kNone || h == kSingle) edge = 7;
    else if (v == kSingle) {
      const bool across = a.left && a.right;
      edge = down ? ((across && !a.up) ? 9 : 5) : ((across && !a.down) ? 5 : 9);
    } else {
      const bool near = left_line ? a.left : a.right;
      edge = down ? (near ? 9 : 5) : (near ? 5 : 9);
    }
    if (down) vline(x, edge, 15);
    else vline(x, 0, edge);
  };
  for (bool down : {false, true}) {
    const Line kind = down ? a.down : a.up;
    if (kind == kSingle) vertical(down, c, false);
    if (kind == kDouble) {
      vertical(down, c - 2, true);
      vertical(down, c + 2, false);
    }
  }
}

}  // namespace

Wide wide_box(Arms arms) {
  Wide g;
  draw_box(arms, 16, [&](int x, int y) { g.set(x, y); });
  return g;
}

Narrow narrow_box(Arms arms) {
  Narrow g;
  draw_box(arms, 8, [&](int x, int y) { g.set(x, y); });
  return g;
}

Arms pc_box_arms(int code) {
  // up, down, left, right for 0xB3..0xDA in the order of the PC character set.
  static const char* const kArms[40] = {
      "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",
      "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",
      "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",
      "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",
  };
  if (code < 0xB3 || code > 0xDA) return Arms{};
  const char* s = kArms[code - 0xB3];
  return Arms{Line(s[0] - '0'), Line(s[1] - '0'), Line(s[2] - '0'), Line(s[3] - '0')};
}

}  // namespace fontgen
