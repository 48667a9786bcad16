// Hangul beyond the 2350 KS syllables in Wansung files, checked against
// Python's euc-kr codec, which writes and reads the KS X 1001 make-up
// sequences: every modern syllable and compatibility letter both ways.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chars/johab_hangul.h"
#include "chars/korean_literal.h"
#include "chars/utf8.h"
#include "chars/ks_conversion.h"
#include "chars/ks_makeup.h"

namespace bom {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs Python's codec over a file: "encode" UTF-8 to EUC-KR or "decode" back.
// Empty when python3 is not there.
std::string python_euc_kr(const std::string& direction, const std::string& input) {
  const std::string dir = std::filesystem::temp_directory_path() / ("bom_euc_kr_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string in = dir + "/in", out = dir + "/out";
  std::ofstream(in, std::ios::binary) << input;
  const std::string script = direction == "encode"
                                 ? "open(sys.argv[2],'wb').write(open(sys.argv[1],'rb').read().decode('utf-8').encode('euc_kr'))"
                                 : "open(sys.argv[2],'wb').write(open(sys.argv[1],'rb').read().decode('euc_kr').encode('utf-8'))";
  const std::string command = "python3 -c \"import sys; " + script + "\" '" + in + "' '" + out + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  std::string result = status == 0 ? read_file(out) : std::string();
  std::filesystem::remove_all(dir);
  return result;
}

bool have_python() { return std::system("python3 -c 'import encodings.euc_kr' >/dev/null 2>&1") == 0; }

// Every modern syllable and the 51 compatibility letters, in Johab and UTF-8.
struct Sample {
  std::vector<std::uint8_t> johab;
  std::string utf8;
};

Sample all_hangul() {
  Sample s;
  auto add = [&](char32_t c) {
    const std::uint16_t code = johab_of_hangul(c);
    s.johab.push_back(static_cast<std::uint8_t>(code >> 8));
    s.johab.push_back(static_cast<std::uint8_t>(code));
    append_utf8(s.utf8, c);
  };
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) add(c);
  for (char32_t c = 0x3131; c <= 0x3163; ++c) add(c);
  return s;
}

std::string to_wansung(const std::vector<std::uint8_t>& johab, unsigned& blanks) {
  std::string out(johab.size() * (WANSUNG_CHAR_LIMIT / 2), '\0');
  out.resize(line_to_wansung(johab.data(), johab.size(), reinterpret_cast<std::uint8_t*>(out.data()), blanks));
  return out;
}

TEST(KsMakeupTest, WritesWhatPythonsEucKrWrites) {
  if (!have_python()) GTEST_SKIP() << "python3 with its euc_kr codec is not installed (apt-get install python3)";
  const Sample s = all_hangul();
  unsigned blanks = 0;
  const std::string ours = to_wansung(s.johab, blanks);
  EXPECT_EQ(blanks, 0u);
  const std::string python = python_euc_kr("encode", s.utf8);
  ASSERT_FALSE(python.empty());
  EXPECT_EQ(ours.size(), python.size());
  EXPECT_TRUE(ours == python) << "first difference at byte "
                              << std::mismatch(ours.begin(), ours.end(), python.begin(), python.end()).first -
                                     ours.begin();
}

TEST(KsMakeupTest, ReadsBackWhatPythonWritesAsTheSameCharacters) {
  if (!have_python()) GTEST_SKIP() << "python3 with its euc_kr codec is not installed (apt-get install python3)";
  const Sample s = all_hangul();
  std::string python = python_euc_kr("encode", s.utf8);
  ASSERT_FALSE(python.empty());
  auto* bytes = reinterpret_cast<std::uint8_t*>(python.data());
  unsigned read_blanks = 0;
  python.resize(line_to_johab(bytes, python.size(), read_blanks));
  EXPECT_EQ(read_blanks, 0u);
  EXPECT_TRUE(std::vector<std::uint8_t>(python.begin(), python.end()) == s.johab);
  // And Python reads what we write as the same text.
  unsigned blanks = 0;
  EXPECT_EQ(python_euc_kr("decode", to_wansung(s.johab, blanks)), s.utf8);
}

TEST(KsMakeupTest, TheFormsOfOneCharacter) {
  struct Case {
    char32_t c;
    std::string wansung;
  };
  const Case cases[] = {
      {U'가', "\xB0\xA1"},                              // one of the 2350
      {U'ㅋ', "\xA4\xBB"},                              // a lone letter: row A4
      {U'ㅏ', "\xA4\xBF"},
      {U'햏', "\xA4\xD4\xA4\xBE\xA4\xC0\xA4\xBE"},      // make-up: fill, ㅎ, ㅐ, ㅎ
      {U'똠', "\xA4\xD4\xA4\xA8\xA4\xC7\xA4\xB1"},      // ㄸ ㅗ ㅁ
      {U'꺄', "\xB2\xA5"},
      {U'갃', "\xA4\xD4\xA4\xA1\xA4\xBF\xA4\xA3"},      // a cluster final ㄳ
  };
  for (const Case& c : cases) {
    const std::uint16_t code = johab_of_hangul(c.c);
    std::uint8_t out[WANSUNG_CHAR_LIMIT];
    const std::size_t n = wansung_bytes_of(code, out);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), c.wansung) << static_cast<unsigned>(c.c);
    std::string back = c.wansung;
    unsigned blanks = 0;
    back.resize(line_to_johab(reinterpret_cast<std::uint8_t*>(back.data()), back.size(), blanks));
    EXPECT_EQ(blanks, 0u);
    EXPECT_EQ(back, std::string({static_cast<char>(code >> 8), static_cast<char>(code)}));
  }
}

TEST(KsMakeupTest, OnlyACodeWithNeitherFormBecomesABlankAndIsCounted) {
  // An initial with a final but no medial is no character at all; the
  // full-width space and the graphic blanks are spaces, not losses.
  const std::uint8_t line[] = {'a', 0x88, 0x45, 0xD9, 0x31, 0xD4, 0x80, 0x88, 0x61, 'b'};
  EXPECT_EQ(wansung_blank_count(line, sizeof line), 1u);
  unsigned blanks = 0;
  std::uint8_t out[sizeof line * 4];
  const std::size_t n = line_to_wansung(line, sizeof line, out, blanks);
  EXPECT_EQ(blanks, 1u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), "a\xA1\xA1\xA1\xA1\xA1\xA1\xB0\xA1" "b");
}

TEST(KsMakeupTest, AnIncompleteSequenceIsReadAsItsPairs) {
  // The fill code followed by something that is no syllable: each pair stands alone.
  std::string text = "\xA4\xD4\xA4\xBF\xA4\xA1\xA4\xD4";  // fill, a vowel where the initial goes
  unsigned blanks = 0;
  const std::size_t n = line_to_johab(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), blanks);
  EXPECT_EQ(n, 8u);
  // Cut short by the line's end: the same.
  std::string cut = "\xA4\xD4\xA4\xBE\xA4\xC0";
  EXPECT_EQ(line_to_johab(reinterpret_cast<std::uint8_t*>(cut.data()), cut.size(), blanks), 6u);
  EXPECT_EQ(blanks, 0u);
}

TEST(KsMakeupTest, ReadingCountsTheCodesOutsideTheCellsButNotTheFullWidthSpace) {
  // Row 0xAD is empty, 0xC9 0x41 has a second byte outside the cells; the
  // full-width space itself is a character like any other.
  std::string text = "\xAD\xA1\xA1\xA1\xC9\x41\xB0\xA1";
  unsigned blanks = 0;
  const std::size_t n = line_to_johab(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), blanks);
  EXPECT_EQ(blanks, 2u);
  EXPECT_EQ(text.substr(0, n), "\xD9\x31\xD9\x31\xD9\x31" + std::string("가"_j.view()));
}

// First bytes outside the KS rows (0x81..0xA0, 0xFE) are no character either,
// even where the row arithmetic would give one (0x90 0xA1 would be 호).
TEST(KsMakeupTest, ReadingCountsFirstBytesOutsideTheRows) {
  for (const std::string pair : {"\x81\xA1", "\x90\xA1", "\xA0\xA1", "\x96\xB3", "\xFE\xA1", "\x80\xA1", "\xFF\xA1"}) {
    std::string text = pair + "a";
    unsigned blanks = 0;
    const std::size_t n = line_to_johab(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), blanks);
    EXPECT_EQ(blanks, 1u) << std::hex << int(static_cast<unsigned char>(pair[0]));
    EXPECT_EQ(text.substr(0, n), "\xD9\x31" "a");
  }
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

// ASCII runs are copied whole: a run of every length up to past eight,
// at the start, between characters and at the end, and after a make-up
// sequence, which the in-place reading shrinks so that the run moves.
TEST(KsMakeupTest, AsciiRunsOfEveryLengthGoBothWaysWhereverTheyStand) {
  const std::string ga_ks = "\xB0\xA1";                       // 가, a KS syllable
  const std::string ddom_makeup = "\xA4\xD4\xA4\xA8\xA4\xC7\xA4\xB1";  // 똠 as a make-up sequence
  const std::uint16_t ga = johab_of_hangul(U'가'), ddom = johab_of_hangul(U'똠');
  const std::string ga_johab = {static_cast<char>(ga >> 8), static_cast<char>(ga & 0xFF)};
  const std::string ddom_johab = {static_cast<char>(ddom >> 8), static_cast<char>(ddom & 0xFF)};
  for (std::size_t n = 0; n <= 19; ++n) {
    const std::string run(n, 'a' + static_cast<char>(n % 26));
    const std::string wansung = run + ga_ks + run + ddom_makeup + run + ga_ks + run;
    const std::string johab = run + ga_johab + run + ddom_johab + run + ga_johab + run;
    std::string read = wansung;
    unsigned blanks = 0;
    read.resize(line_to_johab(reinterpret_cast<std::uint8_t*>(read.data()), read.size(), blanks));
    EXPECT_EQ(read, johab) << n;
    std::vector<std::uint8_t> bytes(johab.begin(), johab.end());
    EXPECT_EQ(to_wansung(bytes, blanks), wansung) << n;
    EXPECT_EQ(wansung_blank_count(bytes.data(), bytes.size()), 0u) << n;
    EXPECT_EQ(blanks, 0u) << n;
  }
}

}  // namespace
}  // namespace bom
