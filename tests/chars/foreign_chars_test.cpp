// The per-document table of characters Johab has no code for, and the UTF-8
// conversion that fills it: every UTF-8 text, well-formed or not, comes
// back byte for byte until the table is full.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "chars/foreign_chars.h"
#include "chars/johab_chars.h"
#include "chars/unicode_johab.h"
#include "chars/utf8.h"
#include "chars/utf8_johab.h"

namespace bom {
namespace {

// Converted with the table and back, in one piece.
std::string round_trip(const std::string& utf8, ForeignChars& table, unsigned* stand_ins = nullptr) {
  std::string johab(utf8.size() * 2 + 2, '\0');
  const Utf8Converted got = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                          reinterpret_cast<std::uint8_t*>(johab.data()), false, &table);
  EXPECT_EQ(got.consumed, utf8.size());
  if (stand_ins) *stand_ins = got.stand_ins;
  johab.resize(got.length);
  std::string back;
  johab_to_utf8(johab, back, &table);
  return back;
}

TEST(ForeignChars, EverySlotIsItsOwnCodeOnAForeignLeadWithASafeSecondByte) {
  ForeignChars table;
  std::set<std::uint16_t> codes;
  for (std::size_t i = 0; i < ForeignChars::CAPACITY; ++i) {
    const std::uint16_t code = table.code_of(0x10000 + static_cast<char32_t>(i));
    ASSERT_NE(code, 0) << i;
    const std::uint8_t lead = code >> 8, second = code & 0xFF;
    EXPECT_TRUE(is_foreign_lead(lead)) << std::hex << code;
    EXPECT_TRUE((second >= 0x41 && second <= 0x7E) || (second >= 0x81 && second <= 0xFE)) << std::hex << code;
    EXPECT_EQ(table.char_of(lead, second), 0x10000 + static_cast<char32_t>(i));
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), ForeignChars::CAPACITY);
  EXPECT_EQ(table.code_of(U'\u00E9'), 0) << "the table is full";
  EXPECT_EQ(table.code_of(0x10000), *codes.begin()) << "a held character keeps its code";
  EXPECT_EQ(table.char_of(0x84, 0x41), 0u) << "a Hangul code is none";
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.char_of(0x80, 0x41), 0u);
}

TEST(ForeignChars, UnicodeAndStrayBytesComeBackAsTheyWere) {
  // Every code point up to U+33FF and the end of the Hangul jamo block, in
  // pieces a table holds (Latin, symbols, jamo, kana, the KS ones too).
  std::vector<std::string> cases;
  for (char32_t first = 0x80; first < 0x3400; first += 600) {
    std::string piece;
    for (char32_t c = first; c < first + 600 && c < 0x3400; ++c) append_utf8(piece, c);
    cases.push_back(piece);
  }
  std::string more;
  for (char32_t c = 0xD7B0; c < 0xD800; ++c) append_utf8(more, c);
  for (char32_t c : {U'\U0001F600', U'\U00020000', U'\U0010FFFF', U'\uFEFF', U'\uFFFD'}) append_utf8(more, c);
  cases.push_back(more);
  cases.insert(cases.end(), {
      "\xFF\xFE stray \x80\xBF\xC0\xC1\xF5 bytes",
      "\xE0\x80\x80 overlong, \xED\xA0\x80 surrogate, \xF4\x90\x80\x80 too high",
      "cut at the end \xE2\x82",
      "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB decomposed, \xE1\x85\x9F\xE1\x85\xB3\xE1\x86\xB7 filler",
      "\x1A and \r inside",
  });
  for (const std::string& text : cases) {
    ForeignChars table;
    unsigned stand_ins = 99;
    const std::string back = round_trip(text, table, &stand_ins);
    EXPECT_TRUE(back == text) << "differs from byte " << std::mismatch(back.begin(), back.end(), text.begin(), text.end()).first - back.begin();
    EXPECT_EQ(stand_ins, 0u);
  }
}

TEST(ForeignChars, KoreanAndKsCharactersStayJohabAndAFullTableGivesStandIns) {
  ForeignChars table;
  EXPECT_EQ(round_trip("한글 漢字 ※ ㄱ", table), "한글 漢字 ※ ㄱ");
  EXPECT_TRUE(table.empty());
  // The vowel-first syllable with the choseong filler is one Johab code.
  unsigned stand_ins = 0;
  EXPECT_EQ(round_trip("\u115F\u1173\u11B7", table, &stand_ins), "\u115F\u1173\u11B7");
  EXPECT_TRUE(table.empty());

  for (std::size_t i = 0; i < ForeignChars::CAPACITY; ++i) table.code_of(0x10000 + static_cast<char32_t>(i));
  EXPECT_EQ(round_trip("\xC3\xA9\xC3\xA9 \xFF", table, &stand_ins), "\u3013\u3013 \u3013");
  EXPECT_EQ(stand_ins, 3u);
}

TEST(ForeignChars, ABlockTakesCodesOfTheOtherDocumentOrTheStandIn) {
  ForeignChars from, to;
  to.code_of(U'\u00E9');  // the target has a character of its own first
  const std::uint16_t e = from.code_of(U'\u00E9'), fe = from.code_of(FOREIGN_BYTE + 0xFE);
  auto text_of = [](std::uint16_t code) { return std::string{static_cast<char>(code >> 8), static_cast<char>(code)}; };
  const std::string block = "a" + text_of(e) + text_of(fe) + "\xB0\x41";
  std::string into_utf8 = block;
  EXPECT_EQ(carry_foreign_chars(into_utf8, from, &to), 0u);
  EXPECT_EQ(into_utf8, "a" + text_of(to.code_if_held(U'\u00E9')) + text_of(to.code_if_held(FOREIGN_BYTE + 0xFE)) +
                           "\xB0\x41");
  std::string into_johab = block;
  EXPECT_EQ(carry_foreign_chars(into_johab, from, nullptr), 2u);
  const std::string mark = text_of(unheld_stand_in_johab());
  EXPECT_EQ(into_johab, "a" + mark + mark + "\xB0\x41");
  // A Johab file's own bytes on those leads belong to no table: untouched.
  std::string raw = "\x80\x41";
  EXPECT_EQ(carry_foreign_chars(raw, ForeignChars{}, nullptr), 0u);
  EXPECT_EQ(raw, "\x80\x41");
}

TEST(Utf8Tally, CountsSequencesAndStrayBytesReadingOn) {
  struct Case {
    std::string text;
    unsigned long sequences, strays;
  };
  const Case cases[] = {
      {"plain", 0, 0},
      {"\xC3\xA9\xF0\x9F\x98\x80", 2, 0},
      {"\xFF\xC3\xA9", 1, 1},
      {"\xC3x\xC3\xA9", 1, 1},   // a sequence broken off by ASCII
      {"\xE2\x82", 0, 1},        // cut by the end
      {"\xC5\xA1\xCF\xA1", 2, 0},  // Johab 코피 is also UTF-8
      {"\xB0\xA1\xB3\xAA", 0, 4},  // EUC-KR 가나
  };
  for (const Case& c : cases) {
    Utf8Tally tally;
    // Fed a byte at a time: pieces may part a sequence.
    for (const char ch : c.text) tally.feed(reinterpret_cast<const std::uint8_t*>(&ch), 1);
    tally.finish();
    EXPECT_EQ(tally.sequences(), c.sequences) << c.text;
    EXPECT_EQ(tally.stray_bytes(), c.strays) << c.text;
  }
}

}  // namespace
}  // namespace bom
