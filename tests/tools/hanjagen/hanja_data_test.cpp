// BOM.HAN and HANJA.DIC as the build puts them into the program directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"
#include "chars/hanja_number.h"

namespace bom {
namespace {

// Opened as binary so that no byte is translated. A file that cannot be opened gives an empty
// string, which the size checks of the tests then catch.
std::string read_file(const std::string& name) {
  std::ifstream in(BOM_PROG_DIR + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three 16-bit numbers take 6 bytes, then come two text fields of 20 and 21 bytes.
constexpr std::size_t RECORD_BYTES = 47;

struct DictionaryEntry {
  int radical, remaining, total;
  std::string line1, line2;
};

// The low byte comes first: 0x28 0x00 gives 40. Each char is made unsigned before it is joined, or
// a byte over 0x7F would spread its sign over the high half.
int int16_at(const std::string& record, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(record[offset]) |
                                   (static_cast<std::uint8_t>(record[offset + 1]) << 8));
}

// Numbers start at 1, so entry 11 begins at byte 10 * 47 = 470. c_str() ends each text at its
// first NUL and drops the padding behind it.
DictionaryEntry entry_of(const std::string& dic, int number) {
  std::string record = dic.substr(static_cast<std::size_t>(number - 1) * RECORD_BYTES, RECORD_BYTES);
  return {int16_at(record, 0), int16_at(record, 2), int16_at(record, 4), record.substr(6, 20).c_str(),
          record.substr(26, 21).c_str()};
}

// The Hanja number of a KS C 5601 code, through the Johab conversion.
int number_of_ks(std::uint8_t first, std::uint8_t second) {
  // The conversion rewrites the pair in place, and hanja_number takes the Johab bytes it leaves.
  std::uint8_t pair[2] = {first, second};
  wansung_to_johab(pair);
  return hanja_number(pair[0], pair[1]);
}

bool ends_with(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(DataFiles, GlyphBundleHasOneRecordPerHanjaAndTheNoGlyphBox) {
  std::string han = read_file("BOM.HAN");
  // 4888 glyphs of 32 bytes and one more record at the front for the box, so the glyph of number k
  // starts at k * 32.
  ASSERT_EQ(han.size(), 4889u * 32);
  std::string box = han.substr(0, 32), first = han.substr(32, 32);
  EXPECT_NE(box, std::string(32, '\0'));
  EXPECT_NE(box, first);
  int blank = 0;
  for (int k = 1; k <= HANJA_COUNT; ++k)
    if (han.compare(static_cast<std::size_t>(k) * 32, 32, std::string(32, '\0')) == 0) ++blank;
  EXPECT_EQ(blank, 0);
}

TEST(DataFiles, DictionaryRecordsAreWellFormed) {
  std::string dic = read_file("HANJA.DIC");
  ASSERT_EQ(dic.size(), 4888u * RECORD_BYTES);
  for (int k = 1; k <= HANJA_COUNT; ++k) {
    std::string record = dic.substr(static_cast<std::size_t>(k - 1) * RECORD_BYTES, RECORD_BYTES);
    // Each line ends in a NUL inside its field and is not cut inside a pair.
    for (auto [offset, size] : {std::pair<std::size_t, std::size_t>{6, 20}, {26, 21}}) {
      std::string field = record.substr(offset, size);
      std::size_t end = field.find('\0');
      ASSERT_NE(end, std::string::npos) << k;
      // A byte over 0x7F opens a pair. The inner step moves on to its second byte, which must
      // still lie before the NUL, and the loop then goes on behind the pair.
      for (std::size_t i = 0; i < end; ++i)
        if (static_cast<std::uint8_t>(field[i]) > 0x7F) {
          ASSERT_LT(++i, end) << k;
        }
    }
    DictionaryEntry e = entry_of(dic, k);
    ASSERT_GE(e.radical, 1) << k;
    ASSERT_LE(e.radical, 214) << k;
    ASSERT_GT(e.total, 0) << k;
    ASSERT_FALSE(e.line1.empty()) << k;
  }
}

TEST(DataFiles, DictionaryEntryOfAKnownHanja) {
  std::string dic = read_file("HANJA.DIC");
  ASSERT_EQ(dic.size(), 4888u * RECORD_BYTES);
  int house = number_of_ks(0xCA, 0xAB);  // 家
  // Pins the number first, so that a wrong conversion is not mistaken for a wrong dictionary
  // entry.
  ASSERT_EQ(house, 11);
  DictionaryEntry e = entry_of(dic, house);
  EXPECT_EQ(e.radical, 40);
  EXPECT_EQ(e.remaining, 7);
  // The total takes in the strokes of the radical: 3 for the radical and 7 remaining.
  EXPECT_EQ(e.total, 10);
  EXPECT_EQ(e.line1, "집 가"_j.view());
  EXPECT_FALSE(e.line2.empty());
}

// 金 stands twice in KS C 5601: read 금 (a compatibility ideograph in
// Unicode) and read 김; each keeps the reading of its own position.
TEST(DataFiles, DuplicateHanjaKeepTheReadingOfTheirPosition) {
  std::string dic = read_file("HANJA.DIC");
  ASSERT_EQ(dic.size(), 4888u * RECORD_BYTES);
  DictionaryEntry as_geum = entry_of(dic, number_of_ks(0xD0, 0xDD));
  DictionaryEntry as_gim = entry_of(dic, number_of_ks(0xD1, 0xD1));
  // The reading stands last in line1, after the meaning, as in "집 가", so only the end is compared.
  EXPECT_TRUE(ends_with(as_geum.line1, "금"_j.view()));
  EXPECT_TRUE(ends_with(as_gim.line1, "김"_j.view()));
  EXPECT_EQ(as_geum.radical, as_gim.radical);
  EXPECT_EQ(as_geum.total, 8);
}

}  // namespace
}  // namespace bom
