// The box-drawing characters of KS row 6 (Johab lead 0xDB, second bytes
// 0xA1..0xE4) in the built SYMBOL.FNT: full 16x16 pieces whose arms reach
// the cell edges, so that frames drawn with them join.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chars/glyph_rule.h"
#include "screen/fonts.h"

namespace bom {
namespace {

// The pixels across one cell edge: the rows of the left or right column, or
// the columns of the top or bottom row, that hold ink.
using Edge = std::vector<int>;

const Edge NONE = {};
const Edge LIGHT = {7};
const Edge HEAVY = {6, 7, 8};

class KsBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(load_symbol_font(std::string(BOM_PROG_DIR) + "SYMBOL.FNT", buffers.symbol_font()), 1);
    sources.symbol_font = buffers.symbol_font();
  }

  struct Glyph {
    std::uint8_t bytes[32];
    bool pixel(int x, int y) const { return (bytes[2 * y + x / 8] >> (7 - x % 8)) & 1; }
  };

  Glyph glyph(std::uint8_t lead, std::uint8_t second) const {
    Glyph g;
    glyph_of_code(sources, lead, second, g.bytes);
    return g;
  }

  static Edge column(const Glyph& g, int x) {
    Edge e;
    for (int y = 0; y < 16; ++y)
      if (g.pixel(x, y)) e.push_back(y);
    return e;
  }
  static Edge row(const Glyph& g, int y) {
    Edge e;
    for (int x = 0; x < 16; ++x)
      if (g.pixel(x, y)) e.push_back(x);
    return e;
  }

  // Ink pixels not reachable from the first one through their four
  // neighbours: a piece whose arms do not meet has some.
  static int unjoined_pixels(const Glyph& g) {
    bool seen[16][16] = {};
    std::vector<std::pair<int, int>> todo;
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (g.pixel(x, y)) {
          if (ink++ == 0) {
            todo.push_back({x, y});
            seen[y][x] = true;
          }
        }
    int reached = 0;
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      ++reached;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx > 15 || ny > 15 || seen[ny][nx] || !g.pixel(nx, ny)) continue;
        seen[ny][nx] = true;
        todo.push_back({nx, ny});
      }
    }
    return ink - reached;
  }

  FontBuffers buffers;
  GlyphSources sources;
};

TEST_F(KsBoxTest, ArmsReachTheEdgesTheCharacterNames) {
  struct Case {
    const char* name;
    std::uint8_t second;  // after lead 0xDB
    Edge up, down, left, right;
  };
  const Case cases[] = {
      {"─ light horizontal", 0xA1, NONE, NONE, LIGHT, LIGHT},
      {"│ light vertical", 0xA2, LIGHT, LIGHT, NONE, NONE},
      {"┌ light down and right", 0xA3, NONE, LIGHT, NONE, LIGHT},
      {"┘ light up and left", 0xA5, LIGHT, NONE, LIGHT, NONE},
      {"┼ light cross", 0xAB, LIGHT, LIGHT, LIGHT, LIGHT},
      {"━ heavy horizontal", 0xAC, NONE, NONE, HEAVY, HEAVY},
      {"┏ heavy down and right", 0xAE, NONE, HEAVY, NONE, HEAVY},
      {"╋ heavy cross", 0xB6, HEAVY, HEAVY, HEAVY, HEAVY},
      {"┯ down light, horizontal heavy", 0xB8, NONE, LIGHT, HEAVY, HEAVY},
      {"┒ down heavy, left light", 0xC1, NONE, HEAVY, LIGHT, NONE},
      {"┍ down light, right heavy", 0xC8, NONE, LIGHT, NONE, HEAVY},
      {"┞ up heavy, right and down light", 0xC9, HEAVY, LIGHT, NONE, LIGHT},
      {"┭ left heavy, right and down light", 0xD1, NONE, LIGHT, HEAVY, LIGHT},
      {"╃ left and up heavy, right and down light", 0xDD, HEAVY, LIGHT, HEAVY, LIGHT},
      {"╊ left light, right and vertical heavy", 0xE4, HEAVY, HEAVY, LIGHT, HEAVY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Glyph g = glyph(0xDB, c.second);
    EXPECT_EQ(row(g, 0), c.up);
    EXPECT_EQ(row(g, 15), c.down);
    EXPECT_EQ(column(g, 0), c.left);
    EXPECT_EQ(column(g, 15), c.right);
    EXPECT_EQ(unjoined_pixels(g), 0);
  }
}

// Whatever the character, its lines cross the edges only where a light or a
// heavy line of a neighbour does, and its arms meet inside the cell.
TEST_F(KsBoxTest, EveryPieceJoinsItsNeighbours) {
  for (int second = 0xA1; second <= 0xE4; ++second) {
    SCOPED_TRACE(second);
    const Glyph g = glyph(0xDB, static_cast<std::uint8_t>(second));
    int arms = 0;
    for (const Edge& e : {row(g, 0), row(g, 15), column(g, 0), column(g, 15)}) {
      EXPECT_TRUE(e == NONE || e == LIGHT || e == HEAVY);
      arms += e != NONE;
    }
    EXPECT_GE(arms, 2);
    EXPECT_EQ(unjoined_pixels(g), 0);
  }
}

// Text read from a Wansung file brings the program's own line characters
// back as KS ones, so a frame may mix the two: their light lines coincide.
TEST_F(KsBoxTest, KsLinesMeetTheProgramsOwnLineCharacters) {
  const Glyph own_horizontal = glyph(0xD4, 0xC4), ks_horizontal = glyph(0xDB, 0xA1);
  const Glyph own_vertical = glyph(0xD4, 0xB3), ks_vertical = glyph(0xDB, 0xA2);
  EXPECT_EQ(column(own_horizontal, 15), column(ks_horizontal, 0));
  EXPECT_EQ(column(ks_horizontal, 15), column(own_horizontal, 0));
  EXPECT_EQ(row(own_vertical, 15), row(ks_vertical, 0));
  EXPECT_EQ(row(ks_vertical, 15), row(own_vertical, 0));
}

}  // namespace
}  // namespace bom
