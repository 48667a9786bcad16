// The line store never stores a line whose two-byte pairs would not read
// back as they stand: debug and sanitizer builds stop at once, others refuse
// with a message and keep the line in the edit line.
#include <gtest/gtest.h>

#include "store_fixture.h"
#include "text/line_pairs.h"

namespace bom {
namespace {

struct Damage {
  const char* title;
  int column;
  std::uint8_t byte;
  ByteKind kind;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.title; }

// The line "a" + 가 (0x88 0x61) + "b": columns 1..4.
const Damage kDamages[] = {
    {"second_byte_overwritten_by_ascii", 3, '?', kSingleByte},
    {"lead_byte_overwritten_by_ascii", 2, 'x', kSingleByte},
    {"high_byte_held_as_single", 1, 0x84, kSingleByte},
    {"second_byte_without_lead", 4, 0x61, kSecondByte},
};

class BrokenPairs : public testing::TestWithParam<Damage> {};

TEST_P(BrokenPairs, AreFoundAndNeverStored) {
  StoreFixture f({std::string("a\x88\x61") + "b"});
  ASSERT_TRUE(pairs_whole(f.store.edit_line));
  const Damage& d = GetParam();
  f.store.edit_line.text[d.column] = d.byte;
  f.store.edit_line.kind[d.column] = d.kind;
  EXPECT_FALSE(pairs_whole(f.store.edit_line));
  EXPECT_NE(first_broken_column(f.store.edit_line), 0);
#ifdef BOM_INTERNAL_CHECKS
  EXPECT_DEATH(f.store.store_edit_line(), "broken two-byte pair");
#else
  EXPECT_EQ(f.store.store_edit_line(), 0);
  EXPECT_EQ(f.lines(), std::vector<std::string>{"a\x88\x61" "b"});
  EXPECT_EQ(f.services.messages.size(), 1u);
#endif
}

INSTANTIATE_TEST_SUITE_P(Store, BrokenPairs, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.title); });

TEST(LinePairs, WholeLinesAreStoredAsTheyStand) {
  // A lone lead byte at the end of a loaded line reads back as it is, and a
  // second byte that is a space is kept.
  for (const std::string& text : {std::string("abc"), std::string("x\x88\x61"), std::string("end\x84"),
                                  std::string("sp\x84 ")}) {
    StoreFixture f({text});
    EXPECT_TRUE(pairs_whole(f.store.edit_line)) << text;
    EXPECT_EQ(text_to_store(f.store.edit_line), text);
    ASSERT_EQ(f.store.store_edit_line(), 1);
    EXPECT_EQ(f.lines(), std::vector<std::string>{text});
  }
}

}  // namespace
}  // namespace bom
