// Undo (Alt-Z) and redo (Alt-J) through the whole editor: every kind of
// change is taken back to the lines, cursor and block it found, and made
// again to those it left; a run of typing is one step; the modified flag
// follows the saved state.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_Z = 0x2C00;
constexpr std::uint16_t KW_ALT_J = 0x2400;
constexpr std::uint16_t KW_ALT_D = 0x2000;
constexpr std::uint16_t KW_ALT_L = 0x2600;
constexpr std::uint16_t KW_ALT_T = 0x1400;
constexpr std::uint16_t KW_ALT_I = 0x1700;
constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_CTRL_N = 0x310E;
constexpr std::uint16_t KW_F7 = 0x4100;
constexpr std::uint16_t KW_F9 = 0x4300;
constexpr std::uint16_t KW_A = 0x1E61;
constexpr std::uint16_t KW_C = 0x2E63;
constexpr std::uint16_t KW_E = 0x1265;
constexpr std::uint16_t KW_I = 0x1769;
constexpr std::uint16_t KW_L = 0x266C;
constexpr std::uint16_t KW_R = 0x1372;
constexpr std::uint16_t KW_S = 0x1F73;
constexpr std::uint16_t KW_CTRL_PGDN = 0x7600;
constexpr std::uint16_t KW_V = 0x2F76;
constexpr std::uint16_t KW_ONE = 0x0231;
constexpr std::uint16_t KW_TWO = 0x0332;
constexpr std::uint16_t KW_ALT_1 = 0x7800;
constexpr std::uint16_t KW_ALT_2 = 0x7900;
constexpr std::uint16_t KW_F2 = 0x3C00;
constexpr std::uint16_t KW_LETTER_Y = 0x1579;

// What undo must give back: the lines, where the cursor and view stand, the
// block, and the modified flag.
struct Snapshot {
  std::vector<std::string> lines;
  std::uint16_t line = 0, column = 0, view_top = 0, view_col = 0;
  BlockState block;
  std::uint16_t modified = 0;

  bool operator==(const Snapshot& o) const {
    const BlockState& a = block;
    const BlockState& b = o.block;
    return lines == o.lines && line == o.line && column == o.column && view_top == o.view_top &&
           view_col == o.view_col && modified == o.modified && a.block_kind == b.block_kind &&
           a.block_start_line == b.block_start_line && a.block_start_col == b.block_start_col &&
           a.block_end_line == b.block_end_line && a.block_end_col == b.block_end_col &&
           a.block_shown == b.block_shown;
  }
};

std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  out << "line " << s.line << " column " << s.column << " view " << s.view_top << "," << s.view_col << " block "
      << s.block.block_start_line << ":" << s.block.block_start_col << "-" << s.block.block_end_line << ":"
      << s.block.block_end_col << " shown " << s.block.block_shown << " modified " << s.modified << " lines";
  for (const std::string& l : s.lines) out << " [" << l << "]";
  return out;
}

Snapshot snapshot(Editor& ed) {
  Snapshot s;
  s.lines = document_lines(ed);
  s.line = ed.store.cur_line;
  s.column = ed.cursor.column();
  s.view_top = ed.cursor.view_top;
  s.view_col = ed.cursor.view_col;
  s.block = ed.block;
  s.modified = ed.doc.modified;
  return s;
}

void snapshot_at_wait(EditorRun& run, Snapshot& into) {
  run.at_wait([&run, &into] {
    into = snapshot(*run.editor());
    return true;
  });
}

const std::string HAN(std::string("한"_j.view()));

const std::string DOCUMENT =
    "alpha beta gamma\r\n"
    "second line here\r\n"
    "\tthird\r\n"
    "fourth line\r\n"
    "fifth " + HAN + " line\r\n\x1a";

using Keys = std::vector<std::uint16_t>;

struct ChangeCase {
  const char* name;
  Keys setup;  // keys before the change (cursor, block)
  std::function<void(EditorRun&)> change;
};

std::function<void(EditorRun&)> keys(Keys list) {
  return [list](EditorRun& run) {
    for (std::uint16_t k : list) run.key(k);
  };
}
std::function<void(EditorRun&)> latin(std::string ascii) {
  return [ascii](EditorRun& run) { type_latin(run, ascii); };
}

// Line 2 as a line block, the cursor on line 4.
const Keys LINE_2_BLOCK_AT_4 = {KW_DOWN, KW_ALT_L, KW_ALT_L, KW_DOWN, KW_DOWN, KW_RIGHT};

class UndoEveryChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(UndoEveryChange, UndoGivesBackWhatItFoundAndRedoWhatItLeft) {
  const ChangeCase& p = GetParam();
  EditorRun run;
  run.docs().write("doc.txt", DOCUMENT);
  run.docs().write("part.txt", "read in\r\nfrom a file\r\n\x1a");
  for (std::uint16_t k : p.setup) run.key(k);
  Snapshot before, after, undone, redone, undone_again;
  snapshot_at_wait(run, before);
  p.change(run);
  snapshot_at_wait(run, after);
  run.key(KW_ALT_Z);
  snapshot_at_wait(run, undone);
  run.key(KW_ALT_J);
  snapshot_at_wait(run, redone);
  run.key(KW_ALT_Z);
  snapshot_at_wait(run, undone_again);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"doc.txt"});
  EXPECT_EQ(run.mem().hang_ups(), 0u) << "a dialog waited for a key the script did not have";
  ASSERT_NE(before.lines, after.lines) << "the change changed nothing";
  EXPECT_EQ(after.modified, 1);
  EXPECT_EQ(undone, before);
  EXPECT_EQ(redone, after);
  EXPECT_EQ(undone_again, before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoEveryChange,
    testing::Values(
        ChangeCase{"Typing", {KW_RIGHT, KW_RIGHT}, latin("xyz")},
        ChangeCase{"TypingHangul", {KW_DOWN, KW_END}, [](EditorRun& run) { type_hangul(run, "gksrnr"); }},
        ChangeCase{"Overwriting", {KW_INS}, latin("ZZ")},
        ChangeCase{"EnterSplitsTheLine", {KW_RIGHT, KW_RIGHT, KW_RIGHT}, keys({KW_ENTER})},
        ChangeCase{"CtrlNSplitsTheLine", {KW_RIGHT, KW_RIGHT}, keys({KW_CTRL_N})},
        ChangeCase{"DeleteLine", {KW_DOWN}, keys({KW_CTRL_Y})},
        ChangeCase{"DeleteTheLastLine", {KW_CTRL_PGDN}, keys({KW_CTRL_Y})},
        ChangeCase{"BackspaceJoinsLines", {KW_DOWN, KW_HOME}, keys({KW_BACKSPACE})},
        ChangeCase{"DeleteJoinsLines", {KW_END}, keys({KW_DEL})},
        ChangeCase{"DeleteWord", {}, keys({KW_CTRL_T})},
        ChangeCase{"DeleteToLineEnd", {KW_RIGHT, KW_RIGHT}, keys({KW_CTRL_Q, KW_LETTER_Y})},
        ChangeCase{"Undelete", {KW_CTRL_Y, KW_DOWN}, keys({KW_CTRL_U})},
        ChangeCase{"BlockCopy", LINE_2_BLOCK_AT_4, keys({KW_CTRL_K, KW_C})},
        ChangeCase{"BlockMove", LINE_2_BLOCK_AT_4, keys({KW_CTRL_K, KW_V})},
        ChangeCase{"BlockCut", LINE_2_BLOCK_AT_4, keys({KW_CTRL_K, KW_LETTER_Y})},
        ChangeCase{"BlockErase", LINE_2_BLOCK_AT_4, keys({KW_CTRL_K, KW_E})},
        ChangeCase{"BlockShift", LINE_2_BLOCK_AT_4, keys({KW_CTRL_K, KW_I})},
        ChangeCase{"BlockGetFromItsOwnArea", LINE_2_BLOCK_AT_4, keys({KW_CTRL_K, KW_ONE})},
        ChangeCase{"ReplaceAll", {},
                   [](EditorRun& run) {
                     run.key(KW_CTRL_Q);
                     run.key(KW_A);
                     type_latin(run, "e");
                     run.key(KW_ENTER);
                     type_latin(run, "EE");
                     run.key(KW_ENTER);
                     type_latin(run, "gna");
                     run.key(KW_ENTER);
                   }},
        ChangeCase{"ParagraphFormat", {KW_ALT_L, KW_DOWN, KW_DOWN, KW_DOWN, KW_ALT_L}, keys({KW_CTRL_K, KW_L, KW_S})},
        ChangeCase{"CentreLine", {KW_DOWN}, keys({KW_F7})},
        ChangeCase{"ExpandTabs", {}, keys({KW_ALT_T})},
        ChangeCase{"LineDrawing", {KW_DOWN, KW_DOWN, KW_DOWN},
                   [](EditorRun& run) {
                     run.key(KW_ALT_D);
                     type_latin(run, "d");
                     press(run, KW_RIGHT, 4);
                     press(run, KW_DOWN, 1);
                     run.key(KW_ESC);
                   }},
        ChangeCase{"HanjaConversion", {KW_CTRL_PGDN, KW_HOME, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT},
                   keys({KW_F9, KW_ENTER})},
        ChangeCase{"Paste", {KW_DOWN, KW_RIGHT}, [](EditorRun& run) { run.mem().queue_paste("pasted\ntext 한 "); }},
        ChangeCase{"BlockRead", {KW_DOWN},
                   [](EditorRun& run) {
                     run.key(KW_CTRL_K);
                     run.key(KW_R);
                     type_latin(run, "part.txt");
                     run.key(KW_ENTER);
                   }},
        ChangeCase{"InsertMenuEmptyLines", {KW_DOWN}, keys({KW_ALT_I, KW_I, KW_ENTER, KW_ENTER, KW_ESC})}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

Snapshot snapshot_of(EditorRun& run) { return snapshot(*run.editor()); }

// Typing is one step while it stays on its line, cursor moves along the
// line included; a move off the line or a command (Enter) ends it.
TEST(UndoTest, ARunOfTypingIsOneStep) {
  EditorRun run;
  run.docs().write("doc.txt", "one\r\ntwo\r\n\x1a");
  std::deque<Snapshot> at;
  auto mark = [&] {
    at.emplace_back();
    snapshot_at_wait(run, at.back());
  };
  type_latin(run, "ab");
  run.key(KW_LEFT);
  type_latin(run, "c");
  run.key(KW_DOWN);
  run.key(KW_HOME);
  type_latin(run, "x");
  run.key(KW_ENTER);
  type_latin(run, "y");
  mark();  // 0: everything typed
  for (int k = 0; k < 5; ++k) {
    run.key(KW_ALT_Z);
    mark();  // 1..5
  }
  std::string screen;
  run.screen_at_wait(screen);
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"doc.txt"});
  ASSERT_EQ(at.size(), 6u);
  EXPECT_EQ(at[0].lines, (std::vector<std::string>{"acbone", "x", "ytwo"}));
  EXPECT_EQ(at[1].lines, (std::vector<std::string>{"acbone", "x", "two"}));
  EXPECT_EQ(at[2].lines, (std::vector<std::string>{"acbone", "xtwo"}));
  EXPECT_EQ(at[3].lines, (std::vector<std::string>{"acbone", "two"}));
  EXPECT_EQ(at[4].lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(at[4].line, 1);
  EXPECT_EQ(at[4].column, 1);
  EXPECT_EQ(at[4].modified, 0);
  EXPECT_EQ(at[5].lines, at[4].lines);
  EXPECT_NE(screen.find("되돌릴 것이 없습니다."), std::string::npos) << screen;
}

// Undo to the saved text clears the modified flag; undo past a save works
// and marks the document modified again; redo comes back the same way.
TEST(UndoTest, TheModifiedFlagFollowsTheSavedText) {
  EditorRun run;
  run.docs().write("doc.txt", "one\r\n\x1a");
  std::deque<Snapshot> at;
  auto mark = [&] {
    at.emplace_back();
    snapshot_at_wait(run, at.back());
  };
  type_latin(run, "x");
  run.key(KW_F2);
  mark();  // 0: saved
  type_latin(run, "y");
  mark();  // 1
  run.key(KW_ALT_Z);
  mark();  // 2: at the save
  run.key(KW_ALT_Z);
  mark();  // 3: before the save
  run.key(KW_ALT_J);
  mark();  // 4: at the save again
  run.key(KW_ALT_J);
  mark();  // 5
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"doc.txt"});
  ASSERT_EQ(at.size(), 6u);
  const std::vector<std::uint16_t> modified = {at[0].modified, at[1].modified, at[2].modified,
                                               at[3].modified, at[4].modified, at[5].modified};
  EXPECT_EQ(modified, (std::vector<std::uint16_t>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(at[2].lines, at[0].lines);
  EXPECT_EQ(at[3].lines, std::vector<std::string>{"one"});
  EXPECT_EQ(at[5].lines, at[1].lines);
  EXPECT_EQ(run.docs().read("doc.txt"), "xone\r\n\x1a");
}

// With the budget run out the oldest steps go, the user is told once, and
// undo goes back as far as the steps kept.
TEST(UndoTest, TheOldestStepsGoWhenTheBudgetRunsOut) {
  EditorRun run;
  std::string text;
  for (int k = 0; k < 40; ++k) text += "line " + std::to_string(k) + " with some words in it\r\n";
  run.docs().write("doc.txt", text + "\x1a");
  Snapshot loaded;
  run.at_wait([&run, &loaded] {
    run.editor()->changes.areas[0].set_budget(3000);
    loaded = snapshot_of(run);
    return true;
  });
  // The notice stands on the bottom row until the next key, and takes none.
  int told = 0;
  for (int k = 0; k < 30; ++k) {
    run.key(KW_CTRL_Y);
    run.at_wait([&run, &told] {
      told += run.screen_text().find("되돌리기 기억이 가득 차서") != std::string::npos ? 1 : 0;
      return true;
    });
  }
  Snapshot after_deletes;
  snapshot_at_wait(run, after_deletes);
  press(run, KW_ALT_Z, 30);
  std::string end;
  run.screen_at_wait(end);
  run.key(KW_ESC);
  Snapshot undone;
  snapshot_at_wait(run, undone);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"doc.txt"});
  EXPECT_EQ(told, 1);
  EXPECT_NE(end.find("되돌릴 것이 없습니다."), std::string::npos) << end;
  ASSERT_EQ(after_deletes.lines.size(), loaded.lines.size() - 30);
  // Some deletions came back, not all: the first ones were forgotten.
  EXPECT_GT(undone.lines.size(), after_deletes.lines.size() + 1);
  EXPECT_LT(undone.lines.size(), loaded.lines.size());
  EXPECT_EQ(undone.modified, 1);
  const std::vector<std::string> tail(loaded.lines.end() - static_cast<std::ptrdiff_t>(undone.lines.size()),
                                      loaded.lines.end());
  EXPECT_EQ(undone.lines, tail) << "the lines deleted last came back in their places";
}

// A block sent to another area is a change of that area: undone there.
TEST(UndoTest, ABlockSentToAnotherAreaIsUndoneThere) {
  EditorRun run;
  run.docs().write("doc.txt", "one\r\ntwo\r\n\x1a");
  run.key(KW_ALT_L);
  run.key(KW_ALT_L);
  run.key(KW_CTRL_Q);
  run.key(KW_TWO);
  run.key(KW_ALT_2);
  Snapshot sent, undone;
  snapshot_at_wait(run, sent);
  run.key(KW_ALT_Z);
  snapshot_at_wait(run, undone);
  run.key(KW_ALT_1);
  Snapshot first;
  snapshot_at_wait(run, first);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.key(KW_N);
  run.run({"doc.txt"});
  EXPECT_EQ(sent.lines, (std::vector<std::string>{"", "one", ""}));
  EXPECT_EQ(undone.lines, std::vector<std::string>{""});
  EXPECT_EQ(first.lines, (std::vector<std::string>{"one", "two"}));
}

// A command read through a prefix is a command, even when its second key is
// a digit: it is a step of its own, not part of the typing before it.
TEST(UndoTest, APrefixCommandAfterTypingIsAStepOfItsOwn) {
  EditorRun run;
  run.docs().write("doc.txt", "one\r\n\x1a");
  run.key(KW_ALT_L);
  run.key(KW_ALT_L);
  run.key(KW_ALT_2);
  type_latin(run, "x");
  run.key(KW_CTRL_K);
  run.key(KW_ONE);
  Snapshot got, undone;
  snapshot_at_wait(run, got);
  run.key(KW_ALT_Z);
  snapshot_at_wait(run, undone);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.key(KW_N);
  run.run({"doc.txt"});
  ASSERT_NE(got.lines, std::vector<std::string>{"x"});
  EXPECT_EQ(undone.lines, std::vector<std::string>{"x"});
}

// A rescue's text taken in place of the document is not the file's: undo
// back to it leaves the document modified.
TEST(UndoTest, UndoToARescuesTextLeavesTheDocumentModified) {
  EditorRun run;
  run.docs().write("s.txt", "saved\r\n\x1a");
  run.docs().write("s.txt.rescue", "rescued\r\n\x1a");
  run.key(KW_ONE);  // the rescue's text in place of the document
  type_latin(run, "x");
  Snapshot typed, undone;
  snapshot_at_wait(run, typed);
  run.key(KW_ALT_Z);
  snapshot_at_wait(run, undone);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"s.txt"});
  EXPECT_EQ(typed.lines, std::vector<std::string>{"xrescued"});
  EXPECT_EQ(undone.lines, std::vector<std::string>{"rescued"});
  EXPECT_EQ(undone.modified, 1);
}

// What a journal sees: every change told in order, undo and redo among
// them; replayed from the lines the log started from (or was saved at),
// they give the document as it stands, at every point.
class ReplayingListener : public ChangeListener {
 public:
  void change_recorded(int area, const LineChange& change) override {
    if (area != 0) return;
    ok = ok && apply_to_lines(lines, change, true) && change.sequence == ++last_sequence;
    origins.push_back(change.origin);
  }
  void log_restarted(int) override {}
  void document_saved(int area) override {
    if (area == 0) ++saves;
  }

  std::vector<std::string> lines;
  std::uint64_t last_sequence = 0;
  bool ok = true;
  int saves = 0;
  std::vector<ChangeOrigin> origins;
};

TEST(UndoTest, TheChangesToldReplayedGiveTheDocument) {
  EditorRun run;
  run.docs().write("doc.txt", DOCUMENT);
  ReplayingListener listener;
  run.at_wait([&] {
    Editor& ed = *run.editor();
    listener.lines = ed.changes.areas[0].mirror();
    listener.last_sequence = ed.changes.areas[0].last_sequence();
    ed.changes.listener = &listener;
    return true;
  });
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> points;
  auto check = [&] {
    run.at_wait([&] {
      points.emplace_back(listener.lines, document_lines(*run.editor()));
      return true;
    });
  };
  type_latin(run, "typed ");
  check();
  for (std::uint16_t k : LINE_2_BLOCK_AT_4) run.key(k);
  run.key(KW_CTRL_K);
  run.key(KW_V);
  check();
  run.key(KW_ENTER);
  run.key(KW_CTRL_Y);
  run.key(KW_ALT_Z);
  check();
  run.key(KW_ALT_Z);
  run.key(KW_ALT_J);
  check();
  run.key(KW_F2);
  run.key(KW_CTRL_N);
  check();
  run.at_wait([&] {
    run.editor()->changes.listener = nullptr;
    return true;
  });
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"doc.txt"});
  EXPECT_TRUE(listener.ok) << "a change did not apply, or its number was not the next";
  ASSERT_EQ(points.size(), 5u);
  for (std::size_t k = 0; k < points.size(); ++k) EXPECT_EQ(points[k].first, points[k].second) << "point " << k;
  EXPECT_EQ(listener.saves, 1);
  EXPECT_NE(std::find(listener.origins.begin(), listener.origins.end(), ChangeOrigin::kUndo), listener.origins.end());
  EXPECT_NE(std::find(listener.origins.begin(), listener.origins.end(), ChangeOrigin::kRedo), listener.origins.end());
}

// The Insert menu's Z and J do what Alt-Z and Alt-J do, at once, without
// a position prompt and without marking the document modified themselves.
TEST(UndoTest, TheInsertMenuUndoesAndRedoes) {
  EditorRun run;
  run.docs().write("doc.txt", "one\r\n\x1a");
  type_latin(run, "ab");
  run.key(KW_ALT_I);
  type_latin(run, "z");
  Snapshot undone, redone;
  snapshot_at_wait(run, undone);
  run.key(KW_ALT_I);
  type_latin(run, "j");
  snapshot_at_wait(run, redone);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({"doc.txt"});
  EXPECT_EQ(run.mem().hang_ups(), 0u);
  EXPECT_EQ(undone.lines, std::vector<std::string>{"one"});
  EXPECT_EQ(undone.modified, 0);
  EXPECT_EQ(redone.lines, std::vector<std::string>{"abone"});
  EXPECT_EQ(redone.modified, 1);
}

// Random edits, undo and redo among them: undo as far as it goes gives the
// document as loaded, redo as far as it goes the document as it ended.
TEST(UndoTest, RandomEditsAreUndoneToTheStartAndRedoneToTheEnd) {
  const Keys single = {'a', 'b', ' ', 'x', KW_ENTER, KW_BACKSPACE, KW_DEL, KW_CTRL_Y, KW_CTRL_T, KW_CTRL_N,
                       KW_CTRL_U, KW_UP, KW_DOWN, KW_LEFT, KW_RIGHT, KW_HOME, KW_END, KW_ALT_L, KW_F7,
                       KW_ALT_T, KW_ALT_Z, KW_ALT_J, KW_INS};
  const std::vector<std::uint16_t> after_ctrl_k = {KW_C, KW_V, KW_LETTER_Y, KW_I, KW_E};
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EditorRun run;
    run.docs().write("doc.txt", DOCUMENT);
    std::mt19937 random(seed);
    Snapshot loaded, ended, undone, redone;
    snapshot_at_wait(run, loaded);
    for (int k = 0; k < 300; ++k) {
      const std::size_t pick = random() % (single.size() + 2);
      if (pick < single.size()) {
        const std::uint16_t key = single[pick];
        if (key < 0x80) type_latin(run, std::string(1, static_cast<char>(key)));
        else run.key(key);
      } else {
        run.key(KW_CTRL_K);
        run.key(after_ctrl_k[random() % after_ctrl_k.size()]);
      }
    }
    // A last change, so that nothing waits to be redone at the end.
    run.key(KW_ESC);
    type_latin(run, "z");
    snapshot_at_wait(run, ended);
    press(run, KW_ALT_Z, 400);
    run.key(KW_ESC);
    snapshot_at_wait(run, undone);
    press(run, KW_ALT_J, 400);
    run.key(KW_ESC);
    snapshot_at_wait(run, redone);
    run.key(KW_ALT_X);
    run.key(KW_N);
    run.run({"doc.txt"});
    EXPECT_EQ(run.mem().hang_ups(), 0u);
    ASSERT_NE(ended.lines, loaded.lines);
    EXPECT_EQ(undone.lines, loaded.lines);
    EXPECT_EQ(undone.modified, 0);
    EXPECT_EQ(redone.lines, ended.lines);
    EXPECT_EQ(redone.modified, 1);
  }
}

}  // namespace
}  // namespace bom::test
