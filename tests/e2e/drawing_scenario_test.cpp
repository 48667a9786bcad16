// A new user's path through drawing, symbols and Hanja, end to end on the
// mem driver: a table drawn in line drawing mode, a double border round a
// column block, ※ and ☎ from the picker, 한국 turned into 韓國 with F9, the
// dictionary entry of 韓, and the document saved in Wansung, whose bytes are
// then read back with the C library's EUC-KR converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>

#include "e2e/scenario.h"
#include "edit/hanja/hanja_candidates.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_D = 0x2000, KW_ALT_K = 0x2500, KW_CTRL_K = 0x250B, KW_CTRL_PGDN = 0x7600;
constexpr std::uint16_t KW_F4 = 0x3E00, KW_F9 = 0x4300, KW_SHIFT_F9 = 0x5C00, KW_PGDN = 0x5100;
constexpr std::uint16_t KW_SPACE = 0x3920;

std::string utf8_of_euc_kr(std::string bytes) {
  iconv_t cd = iconv_open("UTF-8", "EUC-KR");
  std::string out(bytes.size() * 2 + 16, '\0');
  char* in = bytes.data();
  char* o = out.data();
  std::size_t in_left = bytes.size(), out_left = out.size();
  const std::size_t r = iconv(cd, &in, &in_left, &o, &out_left);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return "(not EUC-KR at byte " + std::to_string(bytes.size() - in_left) + ")";
  out.resize(out.size() - out_left);
  return out;
}

// The keys that move the choice window's cursor onto candidate i.
void choose(EditorRun& run, int i) {
  press(run, KW_DOWN, i / 8);
  press(run, KW_RIGHT, i % 8);
  run.key(KW_ENTER);
}

int candidate_index(std::uint16_t reading, std::uint16_t hanja) {
  HanjaCandidates c;
  hanja_candidates(reading, c);
  return static_cast<int>(std::find(c.codes.begin(), c.codes.begin() + c.count, hanja) - c.codes.begin());
}

TEST(DrawingScenario, TableBorderSymbolsAndHanjaSavedInWansung) {
  EditorRun run({"--code", "wansung"});
  run.docs().write("DOC.TXT", "");
  // A table of two cells.
  run.key(KW_ALT_D);
  run.text("d");
  press(run, KW_RIGHT, 4);
  press(run, KW_DOWN, 2);
  press(run, KW_LEFT, 4);
  press(run, KW_UP, 2);
  run.text("m");
  press(run, KW_RIGHT, 2);
  run.text("d");
  press(run, KW_DOWN, 2);
  run.key(KW_ESC);
  // A double border round "BOM!" on line 5 (its top on line 4).
  run.key(KW_CTRL_PGDN);
  run.key(KW_END);
  press(run, KW_ENTER, 2);
  run.text("    BOM!");
  run.key(KW_HOME);
  press(run, KW_RIGHT, 4);
  run.key(KW_ALT_K);
  press(run, KW_RIGHT, 3);
  run.key(KW_CTRL_K);
  run.text("d");
  run.text("4");
  // ※ (page 2, row 3, column 8) and ☎ (row 8, column 15) on line 7.
  run.key(KW_CTRL_PGDN);
  run.key(KW_END);
  run.key(KW_ENTER);
  run.key(KW_F4);
  run.key(KW_PGDN);
  press(run, KW_DOWN, 3);
  press(run, KW_RIGHT, 8);
  run.key(KW_SPACE);
  press(run, KW_DOWN, 5);
  press(run, KW_RIGHT, 6);
  run.key(KW_SPACE);
  run.key(KW_ENTER);
  run.key(KW_END);
  // 한국, then F9 on each syllable.
  type_hangul(run, "gksrnr");
  press(run, KW_LEFT, 2);
  run.key(KW_F9);
  choose(run, candidate_index(0x65D0, 0xDBF7));  // 한 -> 韓
  run.key(KW_F9);
  choose(run, candidate_index(0x828A, 0xD0E2));  // 국 -> 國
  press(run, KW_LEFT, 2);
  run.key(KW_SHIFT_F9);  // the entry of 韓
  run.key(KW_SPACE);
  run.key(KW_F2);
  run.key(KW_ALT_X);

  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines, {"DOC.TXT"});
  const std::string saved = run.docs().read("DOC.TXT");
  const std::string text = utf8_of_euc_kr(saved);
  // KS C 5601 has thin and thick lines only: the double border is saved as
  // its thick lines.
  const std::string expected =
      "┌─┬─┐\r\n"
      "│  │  │\r\n"
      "└─┴─┘\r\n"
      "  ┏━━┓\r\n"
      "  ┃BOM!┃\r\n"
      "  ┗━━┛\r\n"
      "  ※☎韓國\r\n"  // Enter kept the indentation of the line above
      "\x1a";
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace bom::test
