/*
 * Checks that Hanja codes are numbered without gaps from 1 at 0xE031 to 4888 at 0xF9FE, first at
 * the edges, then by stepping through the range and comparing both directions of the mapping.
 */
#include "chars/hanja_number.h"

#include <gtest/gtest.h>

namespace bom {
namespace {

struct NumberCase {
  std::uint8_t first, second;
  int number;
};

TEST(HanjaNumber, EdgesOfTheCodeRange) {
  // A first byte covers 78 codes (0x31 to 0x7E) plus 110 (0x91 to 0xFE), so 0xE131 is 189 and 26 *
  // 188 gives 4888; 0 means no Hanja.
  const NumberCase cases[] = {
      {0xE0, 0x31, 1},    {0xE0, 0x7E, 78},   {0xE0, 0x91, 79},   {0xE0, 0xFE, 188},
      {0xE1, 0x31, 189},  {0xF9, 0xFE, 4888}, {0xE0, 0x30, 0},    {0xE0, 0x7F, 0},
      {0xE0, 0x90, 0},    {0xE0, 0xFF, 0},    {0xE1, 0x20, 0},    {0xDF, 0xFE, 0},
      {0xFA, 0x31, 0},    {0xFF, 0xFE, 0},    {0x88, 0x61, 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(hanja_number(c.first, c.second), c.number) << std::hex << int(c.first) << " " << int(c.second);
    // The 16-bit form holds the first byte low, as text does.
    EXPECT_EQ(hanja_number_of_code(static_cast<std::uint16_t>(c.first | (c.second << 8))), c.number);
  }
}

TEST(HanjaNumber, CodesAndNumbersMatchOverTheWholeRange) {
  std::uint16_t code = 0xE031;
  for (int k = 1; k <= HANJA_COUNT; ++k) {
    // ASSERT, because one wrong step would shift every later comparison.
    ASSERT_EQ(hanja_code_of_number(k), code) << k;
    ASSERT_EQ(hanja_number(code >> 8, code & 0xFF), k);
    // The step after the last number is taken too, but its result is not compared.
    code = next_hanja_code(code);
  }
  EXPECT_EQ(hanja_code_of_number(HANJA_COUNT), 0xF9FE);
}

TEST(HanjaNumber, NextCodeSkipsTheGapAndWrapsToTheNextRow) {
  EXPECT_EQ(next_hanja_code(0xE07D), 0xE07E);
  EXPECT_EQ(next_hanja_code(0xE07E), 0xE091);
  EXPECT_EQ(next_hanja_code(0xE0FE), 0xE131);
}

}  // namespace
}  // namespace bom
