// The column helpers of the block commands: spans, padding and the
// widening of block edges onto whole two-byte characters.
#include "text/block_text.h"

#include <gtest/gtest.h>

#include "chars/korean_literal.h"

namespace bom {
namespace {

// The converted syllable is the two bytes 0x88 0x61, so one GA fills two columns.
const std::string GA(std::string("가"_j.view()));

TEST(BlockTextTest, HeadsAndTails) {
  EXPECT_EQ(head_columns("abc", 5), "abc  ");
  EXPECT_EQ(head_columns("abcdef", 2), "ab");
  EXPECT_EQ(head_columns("abc", 0), "");
  EXPECT_EQ(head_bytes("abc", 5), "abc");
  EXPECT_EQ(from_column("abcdef", 3), "cdef");
  EXPECT_EQ(from_column("abc", 4), "");
  EXPECT_EQ(from_column("abc", 0), "abc");
  EXPECT_EQ(column_span("abcdef", 2, 3), "bc");
  // Columns count from 1 and both ends belong to the span, so 2 to 4 is three wide: the b, then a
  // space for each column past the text.
  EXPECT_EQ(column_span("ab", 2, 4), "b  ");
  EXPECT_EQ(column_span("ab", 5, 6), "  ");
  EXPECT_EQ(column_span("ab", 3, 2), "");
}

TEST(BlockTextTest, EdgesWidenOntoWholePairs) {
  const std::string line = "a" + GA + "b";  // the pair in columns 2 and 3
  EXPECT_EQ(char_block_end_byte(line, 2), 3);
  EXPECT_EQ(char_block_end_byte(line, 4), 4);
  EXPECT_EQ(char_block_start(line, 3), 2);
  EXPECT_EQ(char_block_start(line, 2), 2);
  // Column 3 holds the second byte, so the left edge steps back to 2, while the right edge already
  // ends a pair and stays.
  const ColumnSpan inside = column_span_of(line, 3, 3);
  EXPECT_EQ(inside.left, 2);
  EXPECT_EQ(inside.right, 3);
  // The pairs fill columns 1-2 and 3-4, so a span of 2 to 3 cuts both and grows to 1 to 4.
  const ColumnSpan both = column_span_of(GA + GA, 2, 3);
  EXPECT_EQ(both.left, 1);
  EXPECT_EQ(both.right, 4);
  const ColumnSpan past = column_span_of("ab", 5, 9);
  EXPECT_EQ(past.left, 5);
  EXPECT_EQ(past.right, 9);
}

TEST(BlockTextTest, KindsFollowTheTwoByteRule) {
  const TextKinds kinds(GA + "x");
  EXPECT_EQ(kinds.at(1), kLeadByte);
  EXPECT_EQ(kinds.at(2), kSecondByte);
  EXPECT_EQ(kinds.at(3), kSingleByte);
  EXPECT_EQ(kinds.at(4), kSingleByte);
  // Columns outside the text, 0 included, read as single bytes.
  EXPECT_EQ(kinds.at(0), kSingleByte);
  EXPECT_EQ(kinds.at(300), kSingleByte);
}

}  // namespace
}  // namespace bom
