/*
 * Checks the index that maps a hangul reading to its run of hanja codes, held as parallel arrays
 * reading, first_hanja and count that share one position. Readings are compared as two-byte Johab
 * codes packed high byte first. The tests pin both ends and the longest run, then walk the whole
 * index to show that the runs join without gaps, and last look up single readings by binary
 * search, which relies on the ascending order the walk asserts.
 */
#include "edit/hanja/hanja_reading_index.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chars/korean_literal.h"
#include "chars/hanja_number.h"

namespace bom {
namespace {

template <typename T>
std::uint16_t reading_of(const T& syllable) {
  // Packs the lead byte above the trail byte: 0x88 and 0x61 give 0x8861.
  return static_cast<std::uint16_t>((syllable.data()[0] << 8) | syllable.data()[1]);
}

TEST(HanjaReadingIndex, StartsWithTheReadingsOfTheFirstRow) {
  const HanjaReadingIndex& index = hanja_reading_index();
  ASSERT_GE(index.size(), 4u);
  struct Entry {
    std::uint16_t reading, first, count;
  };
  const Entry expected[] = {
      {reading_of("가"_j), 0xE031, 29},
      {reading_of("각"_j), 0xE04E, 11},
      {reading_of("간"_j), 0xE059, 24},
      {reading_of("갈"_j), 0xE071, 10},
  };
  // A fixed number anchors the expected side, whose readings otherwise come from reading_of. The
  // runs chain as well: 0xE031 + 29 = 0xE04E.
  EXPECT_EQ(expected[0].reading, 0x8861);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(index.reading[i], expected[i].reading) << i;
    EXPECT_EQ(index.first_hanja[i], expected[i].first) << i;
    EXPECT_EQ(index.count[i], expected[i].count) << i;
  }
}

TEST(HanjaReadingIndex, LongestRunAndLastEntry) {
  const HanjaReadingIndex& index = hanja_reading_index();
  auto longest = std::max_element(index.count.begin(), index.count.end());
  std::size_t at = static_cast<std::size_t>(longest - index.count.begin());
  EXPECT_EQ(*longest, 64);
  EXPECT_EQ(index.reading[at], reading_of("기"_j));
  EXPECT_EQ(index.first_hanja[at], 0xE37A);

  std::size_t last = index.size() - 1;
  EXPECT_EQ(index.reading[last], 0xD3A9);
  EXPECT_EQ(index.reading[last], reading_of("힐"_j));
  EXPECT_EQ(index.first_hanja[last], 0xF9FE);
  EXPECT_EQ(index.count[last], 1);
}

TEST(HanjaReadingIndex, RunsFollowEachOtherAndCoverEveryHanja) {
  const HanjaReadingIndex& index = hanja_reading_index();
  EXPECT_EQ(index.size(), 472u);
  std::uint16_t expected_first = 0xE031;
  int total = 0;
  for (std::size_t i = 0; i < index.size(); ++i) {
    ASSERT_EQ(index.first_hanja[i], expected_first) << i;
    ASSERT_GT(index.count[i], 0) << i;
    if (i > 0) {
      ASSERT_GT(index.reading[i], index.reading[i - 1]) << i;
    }
    // Stepping goes through next_hanja_code because Johab second bytes have gaps, so adding count
    // to the first code would go wrong across one.
    for (int n = 0; n < index.count[i]; ++n) expected_first = next_hanja_code(expected_first);
    total += index.count[i];
  }
  EXPECT_EQ(total, HANJA_COUNT);
}

// 醵, KS 0xCB 0xD9 (Johab 0xE0 0xD9), listed alone under 갹, is also read
// 거 and heads the 거 run; lone readings that stay (円 read 엔) keep their run.
TEST(HanjaReadingIndex, ALoneHanjaJoinsTheRunOfItsOtherReading) {
  const HanjaReadingIndex& index = hanja_reading_index();
  // Gives the position in the parallel arrays, or -1 when lower_bound stops at the end or at a
  // larger reading.
  auto entry_of = [&](std::uint16_t reading) {
    auto it = std::lower_bound(index.reading.begin(), index.reading.end(), reading);
    return it != index.reading.end() && *it == reading ? static_cast<int>(it - index.reading.begin()) : -1;
  };
  EXPECT_EQ(entry_of(reading_of("갹"_j)), -1);
  int geo = entry_of(reading_of("거"_j));
  ASSERT_GE(geo, 0);
  EXPECT_EQ(index.first_hanja[geo], 0xE0D9);
  EXPECT_EQ(index.count[geo], 18);
  int yen = entry_of(reading_of("엔"_j));
  ASSERT_GE(yen, 0);
  EXPECT_EQ(index.count[yen], 1);
}

}  // namespace
}  // namespace bom
