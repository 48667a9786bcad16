#include "print/stretch_rows.h"

#include <gtest/gtest.h>

namespace bom {
namespace {

std::array<GlyphRow, GLYPH_ROWS> all_rows(GlyphRow row) {
  std::array<GlyphRow, GLYPH_ROWS> rows;
  rows.fill(row);
  return rows;
}

int count_rows(const std::array<GlyphRow, STRETCHED_ROWS>& rows, GlyphRow row) {
  int n = 0;
  for (GlyphRow r : rows) n += r == row;
  return n;
}

TEST(StretchRows, LongestRun) {
  const std::pair<GlyphRow, int> cases[] = {
      {0x0000, 0}, {0x8000, 1}, {0xF000, 4}, {0x0F0F, 4}, {0x00FF, 8}, {0xFFFF, 16}, {0x0180, 2}, {0xAAAA, 1}, {0xA5A5, 2}};
  for (auto [row, run] : cases) EXPECT_EQ(longest_run(row), run) << std::hex << row;
}

TEST(StretchRows, ThinStrokesAreDoubledToTwentyFourRows) {
  const struct {
    StretchKind kind;
    GlyphRow row;
  } cases[] = {{StretchKind::kSingleByte, 0x1800}, {StretchKind::kTwoByte, 0x0180}, {StretchKind::kLineChar, 0x0F00}};
  for (const auto& c : cases) EXPECT_EQ(count_rows(stretch_rows(all_rows(c.row), c.kind), c.row), 24);
}

TEST(StretchRows, HorizontalStrokesAreNeverDoubled) {
  const struct {
    StretchKind kind;
    GlyphRow row;  // just long enough to count as a stroke
  } cases[] = {{StretchKind::kSingleByte, 0xF000}, {StretchKind::kTwoByte, 0xE000}, {StretchKind::kLineChar, 0xF800}};
  for (const auto& c : cases) {
    const auto out = stretch_rows(all_rows(c.row), c.kind);
    EXPECT_EQ(count_rows(out, c.row), 16);
    for (int r = 16; r < 24; ++r) EXPECT_EQ(out[r], 0);
  }
}

TEST(StretchRows, AStrokeWaitsForTheNextThinRow) {
  // Rows 0..15 numbered in their low bits; row 1 is a stroke.
  std::array<GlyphRow, GLYPH_ROWS> rows;
  for (int r = 0; r < 16; ++r) rows[r] = static_cast<GlyphRow>(0x0100 | r);
  rows[1] = 0xFFFF;
  const auto out = stretch_rows(rows, StretchKind::kTwoByte);
  EXPECT_EQ(out[0], rows[0]);
  EXPECT_EQ(out[1], 0xFFFF);
  EXPECT_EQ(out[2], rows[2]);
  EXPECT_EQ(out[3], rows[2]);  // the copy owed for row 1
  EXPECT_EQ(count_rows(out, 0xFFFF), 1);
}

TEST(StretchRows, AnEmptyRowTakesOneCopyAtATime) {
  // A stroke everywhere but rows 14 and 15, which are empty: the eight
  // pending copies cannot all land, and no row beyond 24 is ever written.
  auto rows = all_rows(0xFFFF);
  rows[14] = 0;
  rows[15] = 0;
  const auto out = stretch_rows(rows, StretchKind::kSingleByte);
  EXPECT_EQ(count_rows(out, 0xFFFF), 14);
  EXPECT_EQ(count_rows(out, 0), 10);
}

TEST(StretchRows, LineCharactersGetOneCopyARow) {
  std::array<GlyphRow, GLYPH_ROWS> rows{};
  rows[0] = 0x0180;  // thin: pending 0 at row 0, so no copy yet
  rows[1] = 0x0180;  // pending 1: one copy
  const auto out = stretch_rows(rows, StretchKind::kLineChar);
  EXPECT_EQ(out[0], 0x0180);
  EXPECT_EQ(out[1], 0x0180);
  EXPECT_EQ(out[2], 0x0180);
  EXPECT_EQ(out[3], 0);
}

}  // namespace
}  // namespace bom
