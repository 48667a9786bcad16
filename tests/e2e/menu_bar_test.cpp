// The menu bar and its pull-down menus as a user meets them: opened by their
// hot keys and by walking the bar, items chosen by letter or by the arrows
// and Enter, Esc back to the document from every level.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

// Key words follow the PC BIOS form, scan code in the high byte and character in the low one. Alt
// and function keys carry no character, so Alt+F is 0x2100 while a plain f, on the same key, is
// 0x2166.
constexpr std::uint16_t KW_ALT_F = 0x2100;
constexpr std::uint16_t KW_ALT_C = 0x2E00;
constexpr std::uint16_t KW_ALT_O = 0x1800;
constexpr std::uint16_t KW_ALT_Y = 0x1500;
constexpr std::uint16_t KW_ALT_B = 0x3000;
constexpr std::uint16_t KW_ALT_I = 0x1700;
constexpr std::uint16_t KW_ALT_E = 0x1200;
constexpr std::uint16_t KW_ALT_H = 0x2300;
constexpr std::uint16_t KW_ALT_P = 0x1900;
constexpr std::uint16_t KW_F10 = 0x4400;
// The low byte is the control character: K is the 11th letter, hence 0x0B.
constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_Q = 0x1071;
constexpr std::uint16_t KW_ONE = 0x0231;
constexpr std::uint16_t KW_TWO = 0x0332;
// Letters as typed on US keys.
constexpr std::uint16_t KW_B = 0x3062;
constexpr std::uint16_t KW_C = 0x2E63;
constexpr std::uint16_t KW_F = 0x2166;
constexpr std::uint16_t KW_G = 0x2267;
constexpr std::uint16_t KW_I = 0x1769;
constexpr std::uint16_t KW_K = 0x256B;
constexpr std::uint16_t KW_L = 0x266C;
constexpr std::uint16_t KW_S = 0x1F73;
constexpr std::uint16_t KW_W = 0x1177;

// getline drops the newlines and adds no empty row for one at the very end, so the last element is
// the last row of the screen.
std::vector<std::string> rows_of(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Rows count from 0 at the top of the screen, as the elements of rows_of do.
struct Label {
  int row;
  const char* text;
};

struct PullDownCase {
  const char* name;
  std::uint16_t hot_key;
  std::vector<Label> labels;  // each right after the window's left edge
  const char* first_hint;     // on the bottom row while the first item is highlighted
};

// Listed in the order of the bar from left to right, without the Run menu between File and
// Options, which has a test of its own. The names serve as lookup keys for menu_named and as test
// name suffixes, so they must be unique and hold only letters, digits or underscores. Rows left
// out of a list, such as 8 under File, are not checked.
const PullDownCase kPullDowns[] = {
    {"File", KW_ALT_F,
     {{2, " L 문서 읽기   F3"}, {3, " P 옛   문서 A-F3"}, {4, " S 문서 저장   F2"}, {5, " A 모두 저장"},
      {6, " N 새   문서"}, {7, " W 새   이름 A-W"}, {9, " V 화일 목록"}, {10, " C 경로 변경"},
      {11, " I 문서 인쇄"}, {12, " D 도스 이용"}, {13, " Q 작업 종료 A-X"}},
     "문서를 읽어 들입니다."},
    {"Options", KW_ALT_O,
     {{2, " H 한글 글꼴"}, {3, " F 영문 글꼴"}, {5, " K 한글 자판"}, {6, " C 한글 코드"}, {7, " B 블럭 정렬"},
      {8, " I 문서 인쇄"}, {9, " E 문서 꼬리"}, {11, " P 시작 준비"}, {12, " M 문서 보험"}, {13, " A 일단 저장"},
      {14, " Q 신속 갱신"}, {16, " S 환경 저장"}},
     "화면에 출력하는 한글 자형을 변경합니다."},
    {"Area", KW_ALT_Y,
     {{2, " W 작업 마당"}, {3, " N 다음 마당"}, {5, " S 작업 상태"}, {6, " R 마당 정리"}},
     "작업마당(문서를 읽어들여 작업하는 격리된 영역)을 변경 합니다."},
    {"Block", KW_ALT_B,
     {{2, " K 블럭 지정"}, {3, " H 켜고 끄기"}, {5, " C 복사"}, {6, " M 이동"}, {7, " D 지움"},
      {9, " I 밀고 당김"}, {10, " O 정렬"}, {12, " G 받기"}, {13, " S 보내기"}, {15, " R 읽기"},
      {16, " W 저장"}, {17, " P 인쇄"}},
     "블럭을 지정합니다."},
    {"Insert", KW_ALT_I,
     {{2, " I 빈줄 삽입"}, {3, " N 행   분할"}, {5, " Y 행   지움"}, {6, " Q 뒷줄 지움"}, {7, " G 글자 지움"},
      {8, " T 단어 지움"}, {10, " U 다시 살림"}},
     "빈 줄을 삽입합니다."},
    {"Input", KW_ALT_E,
     {{2, " E 한/영    전환"}, {3, " I 삽입모드 켬끔"}, {4, " N 들여쓰기 켬끔"}, {5, " L 선보호   켬끔"},
      {6, " K 길이제한 켬끔"}},
     "한글,알파벳 사이에 입력 상태를 전환 합니다."},
    {"Find", KW_ALT_H,
     {{2, " F 문자열 찾기"}, {3, " A 문자열 치환"}, {4, " L 반복   작업"}},
     "지정한 문자열을 찾습니다."},
    {"Special", KW_ALT_P,
     {{2, " I 윗줄 따름"}, {3, " Q 원래 행  "}, {5, " G 그림 문자"}, {6, " D 선   그림"}, {7, " O 둘러 싸기"},
      {9, " L 좌로 정렬"}, {10, " C 중앙 정렬"}, {11, " R 우로 정렬"}, {13, " T TAB  변환"}, {14, " H 한자 변환"}},
     "윗줄의 띄어 쓰기에 따라 커서 위치를 이동합니다."},
};

// Whether the screen shows every label of the pull-down inside its frame.
::testing::AssertionResult shows_menu(const std::string& screen, const PullDownCase& menu) {
  const std::vector<std::string> rows = rows_of(screen);
  for (const Label& label : menu.labels) {
    // The frame character is part of what is searched for, so the same words elsewhere on the row,
    // or shifted inside the window, do not count.
    const std::string framed = std::string("│") + label.text;
    // The bound is tested first, so a screen with too few rows gives a failure message and not a
    // read past the end.
    if (label.row >= static_cast<int>(rows.size()) || rows[label.row].find(framed) == std::string::npos) {
      return ::testing::AssertionFailure() << menu.name << ": no \"" << label.text << "\" on row " << label.row
                                           << "\n" << screen;
    }
  }
  return ::testing::AssertionSuccess();
}

// The reference points into the static table and stays valid. A name that is not there throws,
// which fails the calling test at once.
const PullDownCase& menu_named(const char* name) {
  for (const PullDownCase& m : kPullDowns) {
    if (std::string(m.name) == name) return m;
  }
  throw std::logic_error(name);
}

// back() on an empty vector is undefined, so an empty screen gives an empty string, which then
// fails the comparison with a hint.
std::string bottom_row(const std::string& screen) {
  const std::vector<std::string> rows = rows_of(screen);
  return rows.empty() ? std::string() : rows.back();
}

// A document of three lines, the cursor at the start of the second.
void three_lines(EditorRun& run) {
  run.key(KW_ESC);
  type_latin(run, "one");
  run.key(KW_ENTER);
  type_latin(run, "two");
  run.key(KW_ENTER);
  type_latin(run, "three");
  // Typing ends on the third line after its last letter: Up reaches the second line and Home its
  // first column.
  run.key(KW_UP);
  run.key(KW_HOME);
}

// Each call starts a new editor with the same three lines, so two results differ only by the keys
// given. With no keys it gives the baseline that the Esc tests compare against.
std::string screen_after(std::initializer_list<std::uint16_t> keys, std::vector<std::string>* lines = nullptr) {
  EditorRun run;
  three_lines(run);
  for (std::uint16_t k : keys) run.key(k);
  return screen_when_keys_run_out(run, lines);
}

class PullDownTest : public ::testing::TestWithParam<PullDownCase> {};

TEST_P(PullDownTest, TheHotKeyOpensItWithItsLabelsAndTheFirstHint) {
  const PullDownCase& menu = GetParam();
  const std::string screen = screen_after({menu.hot_key});
  EXPECT_TRUE(shows_menu(screen, menu));
  // rfind with position 0 can match only at the start, so this asks whether the row begins with
  // the hint and ignores what follows it.
  EXPECT_EQ(bottom_row(screen).rfind(menu.first_hint, 0), 0u) << bottom_row(screen);
}

TEST_P(PullDownTest, EscReturnsToTheDocumentAsItWas) {
  const PullDownCase& menu = GetParam();
  std::vector<std::string> lines_before, lines_after;
  const std::string before = screen_after({}, &lines_before);
  const std::string after = screen_after({menu.hot_key, KW_ESC}, &lines_after);
  // The whole screen is compared, so a leftover piece of the window or a moved cursor position on
  // the status line would show.
  EXPECT_EQ(after, before) << menu.name;
  EXPECT_EQ(lines_after, lines_before);
}

INSTANTIATE_TEST_SUITE_P(Menus, PullDownTest, ::testing::ValuesIn(kPullDowns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuBarTest, RightAndLeftWalkTheBar) {
  // Block, then Right: Insert; then Left twice: Area.
  EXPECT_TRUE(shows_menu(screen_after({KW_ALT_B, KW_RIGHT}), menu_named("Insert")));
  EXPECT_TRUE(shows_menu(screen_after({KW_ALT_B, KW_RIGHT, KW_LEFT, KW_LEFT}), menu_named("Area")));
  // Every pull-down in turn from File.
  std::vector<std::uint16_t> keys{KW_ALT_F};
  // The key list grows from pass to pass and each pass replays it from File in a new editor: Area,
  // for example, is reached by Alt+F and three Rights, through Run and Options.
  for (const char* name : {"Options", "Area", "Block", "Insert", "Input", "Find", "Special"}) {
    keys.push_back(KW_RIGHT);
    if (std::string(name) == "Options") keys.push_back(KW_RIGHT);  // past the Run menu
    // screen_after takes an initializer list, which cannot be made from a vector, so its steps are
    // repeated here.
    EditorRun run;
    three_lines(run);
    for (std::uint16_t k : keys) run.key(k);
    EXPECT_TRUE(shows_menu(screen_when_keys_run_out(run), menu_named(name)));
  }
}

// The title entry stands at the right end of the bar, so Left from File wraps round to it, and one
// more Left comes to its neighbour, Special.
TEST(MenuBarTest, LeftFromTheFileMenuReachesTheTitleEntry) {
  const std::string screen = screen_after({KW_ALT_F, KW_LEFT});
  EXPECT_EQ(bottom_row(screen).rfind(" 봄 1.2-vexo", 0), 0u) << screen;
  // From there Left opens the Special menu.
  EXPECT_TRUE(shows_menu(screen_after({KW_ALT_F, KW_LEFT, KW_LEFT}), menu_named("Special")));
}

TEST(MenuBarTest, F10ShowsTheBarWithTheEntryUsedLastAndEscClosesIt) {
  const std::string before = screen_after({});
  // Opening Insert and leaving it with Esc is enough to make it the entry used last, so F10 starts
  // there and shows its hint.
  const std::string selecting = screen_after({KW_ALT_I, KW_ESC, KW_F10});
  EXPECT_EQ(bottom_row(selecting).rfind("내용을 끼워쓰거나 지우거나 지워진 내용을 살리는등의 기능이 모여 있읍니다.", 0), 0u)
      << selecting;
  EXPECT_EQ(screen_after({KW_F10, KW_ESC}), before);
  // Moving on the bar and opening with Enter.
  EXPECT_TRUE(shows_menu(screen_after({KW_F10, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_ENTER}), menu_named("Area")));
  // A letter opens its menu straight from the bar, without Enter.
  EXPECT_TRUE(shows_menu(screen_after({KW_F10, KW_B}), menu_named("Block")));
  // In a new editor F10 starts on File, so one Right and Enter open the Run menu. A single Esc
  // then leaves both the menu and the bar.
  EXPECT_EQ(screen_after({KW_F10, KW_RIGHT, KW_ENTER, KW_ESC}), before);
}

TEST(MenuBarTest, TheTitleEntryOpensTheTitleWindow) {
  constexpr std::uint16_t KW_END_KEY = 0x4F00;
  // End jumps to the last entry of the bar, which is the title.
  const std::string screen = screen_after({KW_F10, KW_END_KEY, KW_ENTER});
  EXPECT_NE(screen.find("Version 1.2-vexo"), std::string::npos) << screen;
  // A key closes it and the bar with it.
  EXPECT_EQ(screen_after({KW_F10, KW_END_KEY, KW_ENTER, KW_ESC}), screen_after({}));
}

TEST(MenuBarTest, TheDeleteSubMenuOpensOverTheBlockMenuAndEscGoesBackToIt) {
  constexpr std::uint16_t KW_ALT_L = 0x2600;  // a line block follows the cursor
  constexpr std::uint16_t KW_D = 0x2064;
  // Alt+L marks a line block first, so that the delete commands have something to work on.
  const std::string sub = screen_after({KW_ALT_L, KW_ALT_B, KW_D});
  for (const char* label : {"│ Y 잘라 버림", "│ E 지워 버림", "│ Z 선만 지움", "│ X 글자 지움"}) {
    EXPECT_NE(sub.find(label), std::string::npos) << label << "\n" << sub;
  }
  EXPECT_EQ(bottom_row(sub).rfind("블럭을 잘라 내버립니다.", 0), 0u) << sub;
  const std::string back = screen_after({KW_ALT_L, KW_ALT_B, KW_D, KW_ESC});
  EXPECT_TRUE(shows_menu(back, menu_named("Block")));
  // The Block menu alone could be drawn while parts of the sub-menu remain, so the absence of its
  // first label is checked as well.
  EXPECT_EQ(back.find("잘라 버림"), std::string::npos) << back;
  // Each level takes one Esc. The result is compared with the screen after Alt+L, not with the
  // plain one, because the block has to survive the visit to the menus.
  EXPECT_EQ(screen_after({KW_ALT_L, KW_ALT_B, KW_D, KW_ESC, KW_ESC}), screen_after({KW_ALT_L}));
}

TEST(MenuBarTest, CtrlKQOpensTheBar) {
  const std::string screen = screen_after({KW_CTRL_K, KW_Q});
  // The bar opens on its first entry here, so the hint is that of File.
  EXPECT_EQ(bottom_row(screen).rfind("문서(FILE)를 관리하거나 도스에 관련된 작업이 이루어 집니다.", 0), 0u) << screen;
}

TEST(MenuBarTest, AHotKeyInsideAPullDownSwitchesToItsMenu) {
  const std::string screen = screen_after({KW_ALT_B, KW_ALT_E});
  EXPECT_TRUE(shows_menu(screen, menu_named("Input")));
  // This is the first label of the Block menu, so its absence shows that the old window was closed
  // and not just covered in part.
  EXPECT_EQ(screen.find("블럭 지정"), std::string::npos) << screen;
}

TEST(MenuBarTest, EachPullDownOpensOnTheItemItChoseLast) {
  // Input: Down and Enter toggles insert mode (item I); Area's choice is its own.
  const std::string screen = screen_after({KW_ALT_E, KW_DOWN, KW_ENTER, KW_ALT_Y, KW_ESC, KW_ALT_E});
  EXPECT_EQ(bottom_row(screen).rfind("삽입 기능을 켜고 끕니다.", 0), 0u) << screen;
  // Area still opens on its first item, so the position is kept for each menu separately.
  const std::string area = screen_after({KW_ALT_E, KW_DOWN, KW_ENTER, KW_ALT_Y});
  EXPECT_EQ(bottom_row(area).rfind("작업마당(문서를 읽어들여", 0), 0u) << area;
}

// The screen when the keys ran out, and the editor looked at before shutdown.
std::string look_after(EditorRun& run, const std::function<void(Editor&)>& look) {
  // The directory has to live until the screen has been read back, so it is a local of the whole
  // function.
  TempDir where;
  const std::string path = where / "screen.txt";
  setenv("BOM_MEM_TEXT_DUMP", path.c_str(), 1);
  run.run({}, [&](Editor& ed) {
    // Cleared as soon as the editor is handed over, so that the variable is no longer set while it
    // shuts down.
    unsetenv("BOM_MEM_TEXT_DUMP");
    look(ed);
  });
  // Covers a run that ends without the callback, which would otherwise leave the variable set for
  // the tests that follow.
  unsetenv("BOM_MEM_TEXT_DUMP");
  return where.read("screen.txt");
}

TEST(MenuBarTest, InputItemsRunTheirToggles) {
  EditorRun run;
  three_lines(run);
  run.key(KW_ALT_E);
  run.key(KW_I /* insert mode, by its letter */);
  run.key(KW_ALT_E);
  run.key(KW_DOWN);
  run.key(KW_ENTER);  // the arrows: from I (chosen last) to N, auto indent
  // -1 can equal neither result of a negation, so the checks fail if the callback never runs.
  int insert_mode = -1, indent = -1;
  look_after(run, [&](Editor& ed) {
    insert_mode = ed.settings().insert_mode;
    indent = ed.settings().auto_indent;
  });
  // An editor without the menu keys supplies the starting values, so the test holds whatever the
  // defaults are.
  EditorRun plain;
  three_lines(plain);
  int insert_before = -1, indent_before = -1;
  look_after(plain, [&](Editor& ed) {
    insert_before = ed.settings().insert_mode;
    indent_before = ed.settings().auto_indent;
  });
  EXPECT_EQ(insert_mode, !insert_before);
  EXPECT_EQ(indent, !indent_before);
}

TEST(MenuBarTest, InsertIThenEnterThreeTimesInsertsThreeEmptyLines) {
  std::vector<std::string> lines;
  EditorRun run;
  three_lines(run);
  for (std::uint16_t k : {KW_ALT_I, KW_ENTER, KW_ENTER, KW_ENTER, KW_ENTER, KW_ESC}) run.key(k);
  int line = 0;
  look_after(run, [&](Editor& ed) {
    line = ed.text.store.cur_line;
    lines = document_lines(ed);
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "", "", "two", "three"}));
  EXPECT_EQ(line, 2);
}

TEST(MenuBarTest, InsertYDeletesTheLinesPickedUntilEsc) {
  std::vector<std::string> lines;
  // Y starts the picking on the cursor's line, Enter deletes that line, two, and Esc stops before
  // another goes.
  screen_after({KW_ALT_I, KW_Y, KW_ENTER, KW_ESC}, &lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "three"}));
}

TEST(MenuBarTest, AreaWThenTwoSwitchesToAreaTwoKeepingTheEdits) {
  EditorRun run;
  three_lines(run);
  type_latin(run, "X");  // an edit still in the edit line
  for (std::uint16_t k : {KW_ALT_Y, KW_W, KW_TWO}) run.key(k);
  int area = -1;
  std::string kept;
  look_after(run, [&](Editor& ed) {
    area = ed.text.cur_area;
    const WorkArea& first = ed.text.work_areas[0];
    (void)first;
    kept.clear();
  });
  // Areas are numbered from 0 inside the editor, so the 2 pressed in the menu gives 1.
  EXPECT_EQ(area, 1);
  // Back in area 1 the edit is there.
  EditorRun back;
  three_lines(back);
  type_latin(back, "X");
  // The same switch and then the way back to area 1. Xtwo shows that the letter typed just before
  // leaving was stored with its line.
  for (std::uint16_t k : {KW_ALT_Y, KW_W, KW_TWO, KW_ALT_Y, KW_W, KW_ONE}) back.key(k);
  std::vector<std::string> lines;
  look_after(back, [&](Editor& ed) { lines = document_lines(ed); });
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "Xtwo", "three"}));
}

TEST(MenuBarTest, BlockCopyWithoutABlockAsksForOneAndTheMenuStays) {
  const std::string screen = screen_after({KW_ALT_B, KW_C});
  EXPECT_NE(screen.find(" 먼저 블럭을 설정해 주세요. "), std::string::npos) << screen;
  // Esc closes only the message. The Block menu is still open and its highlight has moved to the
  // copy item, as the hint shows.
  const std::string after = screen_after({KW_ALT_B, KW_C, KW_ESC});
  EXPECT_TRUE(shows_menu(after, menu_named("Block")));
  EXPECT_EQ(bottom_row(after).rfind("블럭을 다른 곳에 복사합니다.", 0), 0u) << after;
}

TEST(MenuBarTest, BlockMarkingThroughTheKindMenuOpensTheBlockMenuAgain) {
  EditorRun run;
  three_lines(run);
  for (std::uint16_t k : {KW_ALT_B, KW_K, KW_L /* line block */, KW_ENTER, KW_DOWN, KW_ENTER}) run.key(k);
  BlockState block;
  // The block state is copied out here because the checks come after the run has ended.
  const std::string screen = look_after(run, [&](Editor& ed) { block = ed.text.block; });
  EXPECT_TRUE(shows_menu(screen, menu_named("Block")));
  EXPECT_EQ(block.block_kind, BLOCK_LINE);
  EXPECT_EQ(block.block_start_line, 2);
  EXPECT_EQ(block.block_end_line, 3);
  EXPECT_EQ(block.block_shown, 1);
  EXPECT_EQ(block.block_marking, 0);
}

TEST(MenuBarTest, TheFindItemAsksForTheSearchTextAndEscLeavesAllAsItWas) {
  std::vector<std::string> lines_before, lines_after;
  const std::string before = screen_after({}, &lines_before);
  // The lines are taken while the question is still open, so they show that asking alone changes
  // nothing in the document.
  const std::string asking = screen_after({KW_ALT_H, KW_F}, &lines_after);
  EXPECT_NE(asking.find("검색 문자열"), std::string::npos) << asking;
  EXPECT_EQ(lines_after, lines_before);
  EXPECT_EQ(screen_after({KW_ALT_H, KW_F, KW_ESC}), before);
}

TEST(MenuBarTest, TheRunMenuShowsItsFiveCommands) {
  const std::string screen = screen_after({KW_ALT_C});
  const std::vector<std::string> rows = rows_of(screen);
  EXPECT_NE(rows[2].find("   F5"), std::string::npos) << screen;
  // Traced through, i = 1 looks for AltF6 on row 3 and i = 4 for AltF9 on row 6, below F5 on row
  // 2.
  for (int i = 1; i < 5; ++i) EXPECT_NE(rows[2 + i].find("AltF" + std::to_string(5 + i)), std::string::npos) << screen;
  EXPECT_EQ(bottom_row(screen).rfind("사용자 입력 명령. 'E' 글쇠를 누르시면 내용 변경이 가능 합니다.", 0), 0u);
  EXPECT_EQ(screen_after({KW_ALT_C, KW_ESC}), screen_after({}));
}

TEST(FileMenuTest, SaveFromTheMenuWritesTheDocument) {
  EditorRun run;
  run.docs().write("menu.txt", "old\r\n\x1a");
  const std::string path = run.docs() / "menu.txt";
  run.key(KW_ESC);
  type_latin(run, "saved");
  for (std::uint16_t k : {KW_ALT_F, KW_S}) run.key(k);
  // The document typed has no name yet, so the save asks for one. The full path leads it to the
  // file written above.
  type_latin(run, path.c_str());
  run.key(KW_ENTER);
  run.key(KW_Y);  // the file is there already: overwrite it
  run.key(KW_ALT_F);
  run.key(KW_Q);  // nothing modified any more: no question
  // Had Quit asked a question, no key would be left to answer it and the run would not end with
  // status 0.
  EXPECT_EQ(run.run(), 0);
  // The old content is gone, and the line is written with CR LF and a closing 0x1A byte.
  EXPECT_EQ(run.docs().read("menu.txt"), "saved\r\n\x1a");
}

TEST(FileMenuTest, QuitWithUnsavedWorkAsks) {
  // The three lines typed by screen_after have never been saved, so the document counts as
  // modified.
  const std::string screen = screen_after({KW_ALT_F, KW_Q});
  EXPECT_NE(screen.find("저장되지 않은 문서가 존재 합니다. 모두 저장할까요?"), std::string::npos) << screen;
}

TEST(FileMenuTest, NewAsksAboutTheModifiedDocumentAndEscKeepsIt) {
  const std::string asking = screen_after({KW_ALT_F, KW_N});
  EXPECT_NE(asking.find("작업중이던 문서를 저장할까요?"), std::string::npos) << asking;
  std::vector<std::string> lines;
  screen_after({KW_ALT_F, KW_N, KW_ESC}, &lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(FileMenuTest, ACommandKeyInADialogRunsItsFileMenuItem) {
  // F2 in the help viewer ends it and saves through the File menu, which
  // asks for a name first.
  const std::string screen = screen_after({KW_F1, KW_F2});
  EXPECT_NE(screen.find("저장할 문서의 이름이 뭔가요?"), std::string::npos) << screen;
  // The File menu stays on the screen behind the question, which shows that the save went through
  // its item.
  EXPECT_NE(screen.find("│ S 문서 저장   F2"), std::string::npos) << screen;
}

}  // namespace
}  // namespace bom::test
