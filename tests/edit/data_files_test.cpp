// The data files the build puts into the program directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"
#include "edit/hanja_number.h"

namespace bom {
namespace {

// Binary mode keeps NULs and line ends as they are. A file that cannot be opened gives an empty
// string, which the callers' size checks report.
std::string read_file(const std::string& name) {
  std::ifstream in(BOM_PROG_DIR + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three two-byte numbers, then text fields of 20 and 21 bytes: 6 + 20 + 21 = 47.
constexpr std::size_t RECORD_BYTES = 47;

struct DictionaryEntry {
  int radical, remaining, total;
  std::string line1, line2;
};

// Low byte first. The bytes are joined as unsigned values and the sign comes from the final cast,
// so FF FF gives -1.
int int16_at(const std::string& record, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(record[offset]) |
                                   (static_cast<std::uint8_t>(record[offset + 1]) << 8));
}

// Numbers count from 1, so entry 1 is at offset 0. Passing the fields through c_str() cuts each
// text at its first NUL and drops the padding.
DictionaryEntry entry_of(const std::string& dic, int number) {
  std::string record = dic.substr(static_cast<std::size_t>(number - 1) * RECORD_BYTES, RECORD_BYTES);
  return {int16_at(record, 0), int16_at(record, 2), int16_at(record, 4), record.substr(6, 20).c_str(),
          record.substr(26, 21).c_str()};
}

// The Hanja number of a KS C 5601 code, through the Johab conversion.
int number_of_ks(std::uint8_t first, std::uint8_t second) {
  // The conversion overwrites the pair in place, so the lookup below gets the Johab bytes.
  std::uint8_t pair[2] = {first, second};
  wansung_to_johab(pair);
  return hanja_number(pair[0], pair[1]);
}

bool ends_with(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(DataFiles, GlyphBundleHasOneRecordPerHanjaAndTheNoGlyphBox) {
  std::string han = read_file("BOM.HAN");
  // Record 0 is the box for a missing glyph and Hanja k is record k, which makes 4888 + 1 records
  // of 32 bytes.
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
    // Unlike the glyph file the dictionary has no record 0, hence k - 1.
    std::string record = dic.substr(static_cast<std::size_t>(k - 1) * RECORD_BYTES, RECORD_BYTES);
    // Each line ends in a NUL inside its field and is not cut inside a pair.
    for (auto [offset, size] : {std::pair<std::size_t, std::size_t>{6, 20}, {26, 21}}) {
      std::string field = record.substr(offset, size);
      std::size_t end = field.find('\0');
      ASSERT_NE(end, std::string::npos) << k;
      for (std::size_t i = 0; i < end; ++i)
        if (static_cast<std::uint8_t>(field[i]) > 0x7F) {
          // A byte above 0x7F takes the next one with it. That byte must come before the NUL, and
          // it is skipped because its own value says nothing about where a character starts.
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
  // The number is pinned first, so a wrong conversion is not mistaken for a wrong record. Entry 11
  // starts at byte 10 * 47 = 470.
  ASSERT_EQ(house, 11);
  DictionaryEntry e = entry_of(dic, house);
  EXPECT_EQ(e.radical, 40);
  EXPECT_EQ(e.remaining, 7);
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
  // The reading is the last syllable of the first line, as in "집 가", so only the end of the text
  // is compared.
  EXPECT_TRUE(ends_with(as_geum.line1, "금"_j.view()));
  EXPECT_TRUE(ends_with(as_gim.line1, "김"_j.view()));
  EXPECT_EQ(as_geum.radical, as_gim.radical);
  EXPECT_EQ(as_geum.total, 8);
}

TEST(DataFiles, HelpTextFitsTheViewer) {
  std::string help = read_file("bom.hlp");
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.back(), '\n');
  EXPECT_EQ(help.find('\r'), std::string::npos);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < help.size()) {
    std::size_t end = help.find('\n', start);
    lines.push_back(help.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_LE(lines.size(), 200u);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    // A pair has two bytes and fills two columns, so the byte count is also the width on the
    // screen.
    EXPECT_LE(line.size(), 80u) << n + 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
      auto byte = static_cast<std::uint8_t>(line[i]);
      // This rejects control bytes, tabs included. Second bytes never get here, since the pair
      // check below steps over them.
      ASSERT_GE(byte, 0x20) << "line " << n + 1;
      if (byte > 0x7F) {
        ASSERT_LT(++i, line.size()) << "a pair cut at the end of line " << n + 1;
      }
    }
  }
  EXPECT_NE(help.find("도움말"_j.view()), std::string::npos);
}

// The first Hangul byte of a Johab line: where its description starts (an
// arrow, a KS symbol of two columns, is no Hangul).
std::size_t first_hangul_column(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    if (byte >= 0x84 && byte <= 0xD3) return i;
    if (byte > 0x7F) ++i;
  }
  return std::string::npos;
}

// Every row of the cursor keys' table starts its description in the same
// column, rows with arrows (two columns each on the screen) too.
TEST(DataFiles, TheCursorKeysTableKeepsItsColumn) {
  const std::string help = read_file("bom.hlp");
  const std::size_t section = help.find(std::string("[커서 이동]"_j.view()));
  ASSERT_NE(section, std::string::npos);
  std::size_t start = help.find('\n', section) + 1;
  std::vector<std::size_t> columns;
  while (start < help.size() && help[start] != '\n') {
    const std::size_t end = help.find('\n', start);
    columns.push_back(first_hangul_column(help.substr(start, end - start)));
    start = end + 1;
  }
  ASSERT_GE(columns.size(), 8u);
  for (std::size_t row = 0; row < columns.size(); ++row) EXPECT_EQ(columns[row], columns[0]) << "row " << row + 1;
}

}  // namespace
}  // namespace bom
