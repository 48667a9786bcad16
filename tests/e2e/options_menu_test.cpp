// The Options menu as a user meets it: values shown beside the items, the
// switches and dialogs changing the settings, and the save keeping exactly
// the changed fields of bom.cnf across a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

// A key word carries the scan code in its high byte and the character in its low byte: 0x3062 is
// the B key giving 'b' (0x62). Alt+O gives no character, so its low byte is 0.
constexpr std::uint16_t KW_ALT_O = 0x1800;
constexpr std::uint16_t KW_B = 0x3062;
constexpr std::uint16_t KW_C = 0x2E63;
constexpr std::uint16_t KW_E = 0x1265;
constexpr std::uint16_t KW_I = 0x1769;
constexpr std::uint16_t KW_K = 0x256B;
constexpr std::uint16_t KW_L = 0x266C;
constexpr std::uint16_t KW_P = 0x1970;
constexpr std::uint16_t KW_Q = 0x1071;
constexpr std::uint16_t KW_R = 0x1372;
constexpr std::uint16_t KW_S = 0x1F73;
constexpr std::uint16_t KW_T = 0x1474;

// Reads in binary, so no byte is translated on the way. A file that cannot be opened yields an
// empty vector, which the size check in the caller then catches.
std::vector<std::uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Blank rows are kept, so an index into the result is the screen row counted from 0 at the top. A
// newline at the very end adds no extra row.
std::vector<std::string> rows_of(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Types the text over whatever a prompt offers.
void answer(EditorRun& run, const std::string& text) {
  // Backspace clears what stands before the cursor and Del what stands after it, so the cursor may
  // start anywhere in the offered text. Six of each suffice only for short values such as numbers.
  for (int i = 0; i < 6; ++i) run.key(KW_BACKSPACE);
  for (int i = 0; i < 6; ++i) run.key(KW_DEL);
  type_latin(run, text);
  run.key(KW_ENTER);
}

TEST(OptionsMenuTest, KeyboardAndCodeSavedAndKeptAcrossARestartTheRestByteExact) {
  EditorRun run;
  const std::string cnf = run.prog_dir() + "bom.cnf";
  const std::vector<std::uint8_t> before = file_bytes(cnf);
  // Stops here if the file is missing or of another size, since the fixed offsets below count on
  // this layout.
  ASSERT_EQ(before.size(), 10682u);
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_K);
  run.key(KW_S);  // 3-set; the menu closes
  run.key(KW_ALT_O);
  run.key(KW_C);  // Wansung; the menu stays
  run.key(KW_S);  // save
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  std::uint16_t layout = 0, code = 0;
  run.run({}, [&](Editor& ed) {
    layout = ed.settings().keyboard_layout;
    code = ed.settings().file_code;
  });
  EXPECT_EQ(layout, 3);
  EXPECT_EQ(code, 1);
  const std::vector<std::uint8_t> after = file_bytes(cnf);
  ASSERT_EQ(after.size(), before.size());
  // ASSERT ends the test at the first differing byte instead of reporting thousands. Only the two
  // offsets expected to change are skipped.
  for (std::size_t k = 0; k < after.size(); ++k) {
    if (k == 155 || k == 654) continue;
    ASSERT_EQ(after[k], before[k]) << "offset " << k;
  }
  EXPECT_EQ(after[155], 3);
  EXPECT_EQ(after[654], 1);
  // With the byte before it, each zero completes a 16-bit value stored low byte first: 3 for the
  // layout, 1 for the code.
  EXPECT_EQ(after[156], 0);
  EXPECT_EQ(after[655], 0);

  // The second start uses the same program directory and queues no settings keys, so 3 and 1 can
  // only come from the saved file.
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  run.run({}, [&](Editor& ed) {
    layout = ed.settings().keyboard_layout;
    code = ed.settings().file_code;
  });
  EXPECT_EQ(layout, 3);
  EXPECT_EQ(code, 1);
}

TEST(OptionsMenuTest, TheSwitchesShowTheirValuesAndTheMenuStaysOpen) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_Q);
  run.key(KW_Q);  // quick_update 1 -> 2 -> 0
  run.key(KW_C);
  run.key(KW_P);
  const std::string screen = screen_when_keys_run_out(run);
  const std::vector<std::string> rows = rows_of(screen);
  ASSERT_GT(rows.size(), 14u);
  // Row 6 is the code item, moved by one press of C from 조합 to 완성.
  EXPECT_NE(rows[6].find("완성"), std::string::npos) << screen;
  EXPECT_NE(rows[11].find("끔"), std::string::npos) << screen;
  EXPECT_NE(rows[14].find("끔 "), std::string::npos) << screen;
  EXPECT_NE(rows[16].find(" S 환경 저장"), std::string::npos) << "still open\n" << screen;
}

// The code switch stepped round (조합, 완성, UTF-8, CP949, 조합): each value covers
// the longer one before it, under the switch's own hint.
TEST(OptionsMenuTest, TheCodeCellAndTheHintFollowTheItemChosenByItsKey) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  for (int k = 0; k < 4; ++k) run.key(KW_C);
  const std::string screen = screen_when_keys_run_out(run);
  const std::vector<std::string> rows = rows_of(screen);
  ASSERT_GT(rows.size(), 16u);
  // 조합 takes four cells, UTF-8 and CP949 five. The blank before the border shows that the fifth
  // cell was cleared.
  EXPECT_NE(rows[6].find(" C 한글 코드  조합 │"), std::string::npos) << screen;
  EXPECT_EQ(rows[6].find("조합8"), std::string::npos) << screen;
  EXPECT_NE(status_row_of(screen).find("새 문서를 저장할 한글 코드를 고릅니다. 읽어 온 문서는 제 코드대로 저장됩니다."), std::string::npos)
      << screen;
}

// E opens the extensions prompt from the first item: the bottom row hints
// at E meanwhile.
TEST(OptionsMenuTest, APromptOpenedByAHotKeyHasItsItemsHint) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_E);
  // The keys run out with the prompt still open, so the captured bottom row is the one shown
  // during the prompt.
  const std::string screen = screen_when_keys_run_out(run);
  EXPECT_NE(status_row_of(screen).find("기본값으로 사용되는 화일 익스텐션을 변경합니다."), std::string::npos) << screen;
}

TEST(OptionsMenuTest, TheCodeSwitchStepsThroughTheFourCodes) {
  const char* labels[] = {"완성", "UTF-8", "CP949", "조합"};
  // A fresh editor for each count makes every pass start from 조합. One press gives labels[0], 완성,
  // and four come round to labels[3], 조합 again.
  for (int presses = 1; presses <= 4; ++presses) {
    EditorRun run;
    run.key(KW_ESC);
    run.key(KW_ALT_O);
    for (int k = 0; k < presses; ++k) run.key(KW_C);
    const std::vector<std::string> rows = rows_of(screen_when_keys_run_out(run));
    ASSERT_GT(rows.size(), 6u);
    EXPECT_NE(rows[6].find(labels[presses - 1]), std::string::npos) << presses << "\n" << rows[6];
  }
}

TEST(OptionsMenuTest, TheBlockDialogTakesAndRefusesAsItsChecksSay) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_B);
  run.key(KW_L);
  answer(run, "68");  // taken
  run.key(KW_R);
  // The refusal puts up a message that takes an Esc of its own; without it, the next key would not
  // reach the dialog.
  answer(run, "255");  // refused
  run.key(KW_ESC);     // the message
  run.key(KW_T);       // by words
  run.key(KW_ESC);     // the dialog; the Options menu stays
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  Settings s;
  run.run({}, [&](Editor& ed) { s = ed.settings(); });
  EXPECT_EQ(s.left_margin, 68);
  // 75 is typed nowhere here: it is the margin that stood before, kept because 255 was refused.
  EXPECT_EQ(s.right_margin, 75);
  EXPECT_EQ(s.format_unit, 1);
}

// Runs twice: the first stops with the dialog open to read its screen, the second leaves the
// editor to read the settings.
TEST(OptionsMenuTest, ThePrintDialogAndItsModes) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_I);
  run.key(KW_R);
  // Seven steps down from mode 0, the first in the list, land on mode 7.
  press(run, KW_DOWN, 7);  // mode 7
  run.key(KW_ENTER);
  run.key(KW_P);    // port 1 -> 2
  run.key(KW_R);
  run.key(KW_ESC);  // the modes left: the dialog stays
  run.key(KW_S);
  answer(run, "201");  // refused
  run.key(KW_ESC);
  // The refused 201 left the old value, so the prompt is opened again for one that is accepted.
  run.key(KW_S);
  answer(run, "12");
  const std::string screen = screen_when_keys_run_out(run);
  const std::vector<std::string> rows = rows_of(screen);
  ASSERT_GT(rows.size(), 16u);
  EXPECT_NE(rows[14].find("12"), std::string::npos) << screen;
  EXPECT_NE(rows[16].find("2"), std::string::npos) << screen;

  EditorRun again;
  again.key(KW_ESC);
  again.key(KW_ALT_O);
  again.key(KW_I);
  again.key(KW_R);
  press(again, KW_DOWN, 7);
  again.key(KW_ENTER);
  again.key(KW_P);
  again.key(KW_S);
  answer(again, "201");
  // Three Escs close, in order, the message about 201, the print dialog and the Options menu, so
  // that Alt+X reaches the editor.
  again.key(KW_ESC);
  again.key(KW_ESC);
  again.key(KW_ESC);
  again.key(KW_ALT_X);
  Settings s;
  again.run({}, [&](Editor& ed) { s = ed.settings(); });
  EXPECT_EQ(s.print_mode, 7);
  EXPECT_EQ(s.printer_port, 2);
  // Only the refused 201 was entered in this run, so the gap keeps its starting value of 0.
  EXPECT_EQ(s.line_gap, 0);
}

TEST(OptionsMenuTest, DefaultExtensionsAreStoredInUpperCase) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_E);
  // The extension list can be longer than the six characters answer() clears on each side, so the
  // field is emptied here with 80 of each key.
  for (int i = 0; i < 80; ++i) run.key(KW_BACKSPACE);
  for (int i = 0; i < 80; ++i) run.key(KW_DEL);
  type_latin(run, "txt;doc");
  run.key(KW_ENTER);
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  std::string extensions;
  run.run({}, [&](Editor& ed) { extensions = std::string(text_of(ed.settings().default_extensions)); });
  EXPECT_EQ(extensions, "TXT;DOC");
}

}  // namespace
}  // namespace bom::test
