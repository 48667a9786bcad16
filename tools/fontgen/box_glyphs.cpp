#include "box_glyphs.h"

#include <algorithm>
#include <functional>

namespace fontgen {

namespace {

int half_width(Line line) { return line == kHeavy ? 1 : 0; }

// Light and heavy arms: each arm is a band of its own width from the cell's
// edge to its centre, run on across the widest crossing band so that corners
// close and a heavy arm meets a light line without a notch or a stub.
void draw_solid_box(Arms a, int width, const std::function<void(int, int)>& set) {
  const int cx = width / 2 - 1, cy = 7, last = width - 1;
  const int vertical_half = std::max(half_width(a.up), half_width(a.down));
  const int horizontal_half = std::max(half_width(a.left), half_width(a.right));
  auto fill = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) set(x, y);
  };
  if (a.left) fill(0, cx + vertical_half, cy - half_width(a.left), cy + half_width(a.left));
  if (a.right) fill(cx - vertical_half, last, cy - half_width(a.right), cy + half_width(a.right));
  if (a.up) fill(cx - half_width(a.up), cx + half_width(a.up), 0, cy + horizontal_half);
  if (a.down) fill(cx - half_width(a.down), cx + half_width(a.down), cy - horizontal_half, 15);
}

// Draws the arms in a cell of the given width through set(x, y).
void draw_box(Arms a, int width, const std::function<void(int, int)>& set) {
  if (a.up != kDouble && a.down != kDouble && a.left != kDouble && a.right != kDouble) {
    draw_solid_box(a, width, set);
    return;
  }
  const int c = width / 2 - 1;
  const int last = width - 1;
  auto hline = [&](int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) set(x, y);
  };
  auto vline = [&](int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) set(x, y);
  };
  // Here the pieces have one vertical kind and one horizontal kind.
  const Line v = a.up ? a.up : a.down;
  const Line h = a.left ? a.left : a.right;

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

std::optional<Arms> unicode_box_arms(char32_t c) {
  // up, down, left, right (0 none, 1 light, 3 heavy) for U+2500..U+254B, as
  // the names say: "DOWN LIGHT AND RIGHT HEAVY" is 0103. Empty for the dashed
  // lines U+2504..U+250B, which are not drawn as joining pieces.
  static const char* const kArms[76] = {
      "0011", "0033", "1100", "3300", "", "", "", "", "", "", "", "",              // 2500 ─━│┃, dashes
      "0101", "0103", "0301", "0303", "0110", "0130", "0310", "0330",              // 250C ┌┍┎┏┐┑┒┓
      "1001", "1003", "3001", "3003", "1010", "1030", "3010", "3030",              // 2514 └┕┖┗┘┙┚┛
      "1101", "1103", "3101", "1301", "3301", "3103", "1303", "3303",              // 251C ├┝┞┟┠┡┢┣
      "1110", "1130", "3110", "1310", "3310", "3130", "1330", "3330",              // 2524 ┤┥┦┧┨┩┪┫
      "0111", "0131", "0113", "0133", "0311", "0331", "0313", "0333",              // 252C ┬┭┮┯┰┱┲┳
      "1011", "1031", "1013", "1033", "3011", "3031", "3013", "3033",              // 2534 ┴┵┶┷┸┹┺┻
      "1111", "1131", "1113", "1133", "3111", "1311", "3311", "3131",              // 253C ┼┽┾┿╀╁╂╃
      "3113", "1331", "1313", "3133", "1333", "3331", "3313", "3333",              // 2544 ╄╅╆╇╈╉╊╋
  };
  if (c < 0x2500 || c > 0x254B) return std::nullopt;
  const char* s = kArms[c - 0x2500];
  if (!*s) return std::nullopt;
  return Arms{Line(s[0] - '0'), Line(s[1] - '0'), Line(s[2] - '0'), Line(s[3] - '0')};
}

}  // namespace fontgen
