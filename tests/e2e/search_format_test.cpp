// A user's session on a long Wansung document: find a Hangul word, repeat
// with ^L, find the third occurrence, replace with confirmation, replace
// inside a block only and then everywhere, align lines left, right and
// centre, reformat a paragraph between margins 10 and 60 with
// justification, save, and check the bytes of the file.
#include <gtest/gtest.h>

#include <fstream>

#include "config/config_image.h"
#include "e2e/scenario.h"
#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_CTRL_L = 0x260C;
constexpr std::uint16_t KW_F = 0x2166;
constexpr std::uint16_t KW_A = 0x1E61;
constexpr std::uint16_t KW_L = 0x266C;
constexpr std::uint16_t KW_S = 0x1F73;
constexpr std::uint16_t KW_F6 = 0x4000;
constexpr std::uint16_t KW_F7 = 0x4100;
constexpr std::uint16_t KW_F8 = 0x4200;
constexpr std::uint16_t KW_ALT_L = 0x2600;
constexpr std::uint16_t KW_CLEAR_FIELD = 0x1519;  // Ctrl-Y in a prompt

constexpr int FILLER_LINES = 3000;

std::string j(std::string_view johab) { return std::string(johab); }

std::string wansung(std::string johab) {
  text_to_wansung(reinterpret_cast<std::uint8_t*>(johab.data()), johab.size());
  return johab;
}

std::string file_of(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += wansung(l) + "\r\n";
  return bytes + "\x1A";
}

void set_word(const std::string& cnf, std::size_t offset, std::uint16_t value) {
  std::fstream f(cnf, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(offset));
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  f.write(bytes, 2);
}

// A prompt answered with Hangul typed on the 2-set layout.
void answer_hangul(EditorRun& run, const std::string& keys) {
  run.key(KW_CLEAR_FIELD);
  type_hangul(run, keys);
  run.key(KW_ENTER);
}
void answer(EditorRun& run, const std::string& ascii) {
  type_latin(run, ascii);
  run.key(KW_ENTER);
}

TEST(SearchFormatSession, ALongWansungDocumentEndsWithTheExpectedBytes) {
  EditorRun run({"--code", "wansung"});
  const std::string cnf = run.prog_dir() + "bom.cnf";
  set_word(cnf, config_offset::left_margin, 10);
  set_word(cnf, config_offset::right_margin, 60);
  set_word(cnf, config_offset::format_unit, 1);  // by words

  const std::string A = j("가나다라"_j), B = j("마바사아"_j), C = j("자차카타"_j);
  const std::string filler = A + " " + B + " " + C;
  std::vector<std::string> lines = {j("봄이 오면 봄바람"_j), j("봄 여름 가을 겨울"_j), j("봄봄봄"_j)};
  for (int i = 0; i < FILLER_LINES; ++i) lines.push_back(filler);
  lines.push_back(j("끝에도 봄"_j));
  run.docs().write("spring.txt", file_of(lines));

  // ^Q F 봄, from the top: the cursor after the first one; ^L the next.
  run.key(KW_CTRL_Q);
  run.key(KW_F);
  answer_hangul(run, "qha");
  answer(run, "g");
  run.key(KW_CTRL_L);
  // The third occurrence from there: line 3, columns 3..4.
  run.key(KW_CTRL_Q);
  run.key(KW_F);
  run.key(KW_ENTER);  // the last search text is offered again
  answer(run, "3");
  // Replace from the cursor, asking: the first one declined, the next taken.
  run.key(KW_CTRL_Q);
  run.key(KW_A);
  run.key(KW_ENTER);
  answer_hangul(run, "rkdmf");  // 가을
  answer(run, "1");
  run.key(KW_N);
  run.key(KW_Y);
  // Line 3 as a block: every 봄 in it becomes 여름, nothing outside.
  run.key(KW_CTRL_PGUP);
  press(run, KW_DOWN, 2);
  run.key(KW_ALT_L);
  run.key(KW_ALT_L);
  run.key(KW_CTRL_Q);
  run.key(KW_A);
  run.key(KW_ENTER);
  answer_hangul(run, "dufma");  // 여름
  answer(run, "lan");
  // Everything else at once, from the top.
  run.key(KW_CTRL_Q);
  run.key(KW_A);
  run.key(KW_ENTER);
  run.key(KW_ENTER);
  answer(run, "ga");
  // Lines 1..3 left, right and centred between columns 10 and 60.
  run.key(KW_CTRL_PGUP);
  run.key(KW_F6);
  run.key(KW_DOWN);
  run.key(KW_F8);
  run.key(KW_DOWN);
  run.key(KW_F7);
  // Lines 4..8 reflowed into one paragraph.
  run.key(KW_DOWN);
  run.key(KW_ALT_L);
  press(run, KW_DOWN, 4);
  run.key(KW_ALT_L);
  run.key(KW_CTRL_K);
  run.key(KW_L);
  run.key(KW_S);
  run.key(KW_F2);
  run.key(KW_ALT_X);

  std::uint16_t modified = 1;
  const int status = run.run({"spring.txt"}, [&](Editor& ed) { modified = ed.text.doc.modified; });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.mem().hang_ups(), 0u) << "a dialog waited for a key the script did not have";
  EXPECT_EQ(modified, 0);

  std::vector<std::string> want = {
      std::string(9, ' ') + j("여름이 오면 여름바람"_j),
      std::string(41, ' ') + j("여름 여름 가을 겨울"_j),
      std::string(28, ' ') + j("여름여름여름"_j),
      // First line from column 12, 5 extra columns over 4 gaps (the
      // rightmost takes two); then from column 10, 7 over 4; the last
      // line is not justified.
      std::string(11, ' ') + A + "  " + B + "  " + C + "  " + A + "   " + B,
      std::string(9, ' ') + C + "  " + A + "   " + B + "   " + C + "   " + A,
      std::string(9, ' ') + B + " " + C + " " + A + " " + B + " " + C,
  };
  for (int i = 5; i < FILLER_LINES; ++i) want.push_back(filler);
  want.push_back(j("끝에도 가을"_j));
  const std::string saved = run.docs().read("spring.txt");
  EXPECT_EQ(saved.size(), file_of(want).size());
  EXPECT_TRUE(saved == file_of(want)) << saved.substr(0, 600);
}

}  // namespace
}  // namespace bom::test
