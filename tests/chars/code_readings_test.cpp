// Which codes read a byte string as valid, and which reading the scores prefer.
#include <gtest/gtest.h>

#include <string>

#include "chars/code_readings.h"

namespace bom {
namespace {

// The indexes by which valid and best name the four readings; the loops up to CODE_READING_COUNT
// run over the same numbers.
constexpr int JOHAB = 0, WANSUNG = 1, UTF8 = 2, CP949 = 3;

// Feeds the bytes in pieces of the given size, the last one shorter when they do not divide
// evenly: 5 bytes in pieces of 3 go as 3 and 2. piece must not be 0, or the loop would never move
// on.
CodeReadings read_in_pieces(const std::string& bytes, std::size_t piece) {
  CodeReadings r;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    r.feed(reinterpret_cast<const std::uint8_t*>(bytes.data() + at), n);
  }
  // The end has to be announced: until then a lone lead byte, as in "a\xB0", could still be the
  // first half of a pair that is arriving.
  r.finish();
  return r;
}

TEST(CodeReadings, ValidityIsExactForEachCode) {
  struct Case {
    const char* what;
    std::string bytes;
    bool johab, wansung, utf8, cp949;
  };
  // The Johab cases follow from the bits of a code: a set top bit, then 5 bits each for initial,
  // medial and final. 0x8861 splits into 2, 3, 1 and is a syllable; 0x8872 differs in its final,
  // 18, and 0x8801 has medial 0, so neither is valid.
  const Case cases[] = {
      {"plain ASCII", "abc\r\n", true, true, true, true},
      {"코피 in Johab, also UTF-8 (š ϡ)", "\xC5\xA1\xCF\xA1", true, true, true, true},
      {"째 침 in EUC-KR", "\xC2\xB0 \xC4\xA7", true, true, true, true},
      {"Johab with a second byte below 0x80: not KS, not UTF-8", "\x88\x61", true, false, false, true},
      {"Johab final field 18 is unused", "\x88\x72", false, false, false, true},
      {"Johab medial field 0 is unused", "\x88\x01", false, false, false, false},
      {"Johab user rows 0xD8 and the end 0xFA", "\xD8\x31\xFA\x31", false, false, false, false},
      {"KS rows 0xAD..0xAF are empty (AD A1 is a Johab syllable)", "\xAD\xA1", true, false, false, false},
      {"똠 in CP949 (8C 63)", "\x8C\x63", true, false, false, true},
      {"the CP949 extension ends at C6 52", "\xC5\xA1\xC6\x53", true, false, false, false},
      {"from lead 0xA1 the extension takes seconds up to 0xA0", "\xA1\x41\xA1\xA0", false, false, false, true},
      {"CP949's last extension code C6 52", "\xC6\x52", false, false, false, true},
      {"UTF-8 overlong C0 80", "\xC0\x80", false, false, false, false},
      {"UTF-8 surrogate ED A0 80", "\xED\xA0\x80", false, false, false, false},
      {"한 in UTF-8", "\xED\x95\x9C", false, false, true, false},
      {"a pair cut by the end", "a\xB0", false, false, false, false},
      // Long enough that one reading is left early and only its validity is followed.
      {"KS text, then a pair only CP949 has", "\xB0\xA1\xC4\xA7 Debian GNU/Linux \x8C\x63 \xB0\xA2", true, false, false, true},
      {"UTF-8 alone, then a byte no code has", "\xED\x95\x9C Debian GNU/Linux FAQ \xFF", false, false, false, false},
      {"Johab alone, then an unused final", "\xD0\x61 the Debian FAQ \x88\x72", false, false, false, false},
      {"Johab alone to the end", "\xD0\x61 the Debian FAQ \xD0\x61", true, false, false, false},
      {"Johab alone, a run of pairs that the pieces cut", "\xD0\x61 FAQ \x88\x61\x88\x61\x88\x61\x88\x61\x88\x61\x88 end",
       false, false, false, false},
      {"Johab alone, a run of pairs to the end", "\xD0\x61 FAQ \x88\x61\x88\x61\x88\x61\xD0\x61\x88\x61", true, false, false,
       false},
      {"Johab alone, pairs in a row right before ASCII", "\xD0\x61 the FAQ \xD0\x61\xD0\x61  end", true, false, false,
       false},
      {"Wansung alone, then a pair cut by the end", "\xB0\xA1 the Debian FAQ \xB0", false, false, false, false},
  };
  for (const Case& c : cases) {
    // Pieces of 1 cut each two-byte code between two feeds, pieces of 3 cut some of them, and 64
    // is longer than any case, so the string arrives whole. The validity must come out the same
    // each time.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
      const CodeReadings r = read_in_pieces(c.bytes, piece);
      EXPECT_EQ(r.valid(JOHAB), c.johab) << c.what;
      EXPECT_EQ(r.valid(WANSUNG), c.wansung) << c.what;
      EXPECT_EQ(r.valid(UTF8), c.utf8) << c.what;
      EXPECT_EQ(r.valid(CP949), c.cp949) << c.what;
    }
  }
}

// The first string is valid in all four codes, so validity cannot decide it and the scores must.
TEST(CodeReadings, ThePlausibleReadingWinsAndTheSettingTakesATie) {
  struct Case {
    const char* what;
    std::string bytes;
    int expected;  // under every setting
  };
  const Case cases[] = {
      {"코피 in Johab", "\xC5\xA1\xCF\xA1", JOHAB},
      {"café in UTF-8", "caf\xC3\xA9 cr\xC3\xA9\xC3\xA9", UTF8},
      {"Привет in UTF-8", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", UTF8},
      {"line drawing in Johab runs", "\xD4\xDA\xD4\xC4\xD4\xC4\xD4\xBF", JOHAB},
  };
  // Running each case under each setting shows that the setting does not sway a clear winner. It
  // counts further down, where the same bytes are good Wansung and good CP949: there the CP949
  // setting gives CP949 and the other three give Wansung.
  for (const Case& c : cases)
    for (int setting = 0; setting < CODE_READING_COUNT; ++setting)
      EXPECT_EQ(read_in_pieces(c.bytes, 3).best(setting), c.expected) << c.what << " under " << setting;
  // 째 침 in EUC-KR is Wansung, or CP949 (the same text) under that setting.
  for (int setting = 0; setting < CODE_READING_COUNT; ++setting)
    EXPECT_EQ(read_in_pieces("\xC2\xB0 \xC4\xA7", 2).best(setting), setting == CP949 ? CP949 : WANSUNG) << setting;
  // KS text that a CP949-only pair follows is CP949 under every setting.
  for (int setting = 0; setting < CODE_READING_COUNT; ++setting)
    EXPECT_EQ(read_in_pieces("\xB0\xA1\xC4\xA7 Debian GNU/Linux \x8C\x63 \xB0\xA2", 4).best(setting), CP949) << setting;
  // Nothing valid: no reading.
  EXPECT_EQ(read_in_pieces("\x80\x80", 2).best(JOHAB), -1);
}

// The literal is split after \x61 because a hex escape takes in all the hex digits that follow,
// and the letters b to f would become part of it.
TEST(CodeReadings, PiecesOfAnySizeGiveTheSameReadings) {
  // Long ASCII runs between Korean, accented and line-drawing text, and a
  // Johab pair whose second byte is ASCII at a run's start.
  const std::string text = "Debian GNU/Linux \xC5\xA1\xCF\xA1 FAQ version eleven, caf\xC3\xA9 au lait, "
                           "\x88\x61" "bcdefgh \xB0\xA1\xB0\xA2 and so on \xD4\xDA\xD4\xC4 the end of it\r\n";
  // A piece as long as the text makes a single feed, the reference for the cut runs. The test
  // proves that cutting changes nothing, not that the reading itself is right.
  const CodeReadings whole = read_in_pieces(text, text.size());
  // The sizes put the cuts in different places. The first Korean pair sits at bytes 17 and 18, so
  // pieces of 2 split it at 18; pieces of 5 leave it whole but split the next pair, bytes 19 and
  // 20, at 20.
  for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{7}})
    for (int code = 0; code < CODE_READING_COUNT; ++code) {
      const CodeReadings r = read_in_pieces(text, piece);
      EXPECT_EQ(r.valid(code), whole.valid(code)) << piece << " " << code;
      // Scores are compared as well as validity, since a score that moved with the piece size
      // could change what best picks while the valid flags stayed equal.
      EXPECT_EQ(r.score(code), whole.score(code)) << piece << " " << code;
    }
}

}  // namespace
}  // namespace bom
