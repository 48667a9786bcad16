// Key dispatch through the whole editor: selection with Shift, the keys that
// follow a syllable, the modified flag.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_SHIFT_RIGHT = 0x4D00;

struct Snapshot {
  std::string line;
  BlockState block;
  std::uint16_t column = 0;
  std::uint16_t modified = 0;
};

Snapshot run_keys(EditorRun& run) {
  Snapshot s;
  run.run({}, [&](Editor& ed) {
    s.line = std::string(ed.text.store.line_text(1));
    s.block = ed.text.block;
    s.column = ed.text.cursor.column();
    s.modified = ed.text.doc.modified;
  });
  return s;
}

void leave_without_saving(EditorRun& run) {
  run.key(KW_ALT_X);
  run.key(KW_N);
}

TEST(DispatchTest, ShiftRightThreeTimesMarksThreeColumnsAndReleasingStopsExtending) {
  EditorRun run;
  run.key(KW_ESC);
  run.text("abcdefgh");
  run.key(0x4700);  // Home
  for (int i = 0; i < 3; ++i) run.key(KW_SHIFT_RIGHT, SHIFT_FLAG_LEFT);
  run.key(KW_RIGHT);  // Shift released
  run.key(KW_RIGHT);
  run.key(0x2D00);  // Alt+X: the line is stored, the block stays
  run.key(KW_N);
  const Snapshot s = run_keys(run);
  EXPECT_EQ(s.block.block_kind, BLOCK_CHAR);
  EXPECT_EQ(s.block.block_start_line, 1);
  EXPECT_EQ(s.block.block_start_col, 1);
  EXPECT_EQ(s.block.block_end_col, 3) << "the block ends before the cursor column of the last shifted move";
  EXPECT_EQ(s.block.block_marking, 0);
  EXPECT_EQ(s.column, 6);
}

TEST(DispatchTest, DelAfterASyllableDeletesItAndLeftStopsInFrontOfIt) {
  struct Case {
    std::uint16_t key;
    std::string line;
    std::uint16_t column;
  };
  const Case cases[] = {
      {KW_DEL, std::string("a"), 2},
      // While it is composed the cursor stands on the syllable, so Left
      // goes on to the character before it.
      {KW_LEFT, std::string("a") + std::string("한"_j.view()), 1},
  };
  for (const Case& c : cases) {
    EditorRun run;
    run.key(KW_ESC);
    run.text("a");
    run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
    run.text("gks");
    run.key(c.key);
    leave_without_saving(run);
    const Snapshot s = run_keys(run);
    EXPECT_EQ(s.line, c.line) << "key " << std::hex << c.key;
    EXPECT_EQ(s.column, c.column) << "key " << std::hex << c.key;
  }
}

TEST(DispatchTest, TheFirstPrintableKeySetsModifiedAndShowsTheStar) {
  EditorRun run;
  run.key(KW_ESC);
  run.text("x");
  std::string status;
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({}, [&](Editor& ed) {
    EXPECT_EQ(ed.text.doc.modified, 1);
    status = run.row_text(ed.screen.crt().last_row());
  });
  EXPECT_NE(status.find('*'), std::string::npos) << status;
}

TEST(DispatchTest, WithoutADocumentTheTitleIsShownAndAltXLeavesAtOnce) {
  EditorRun run;
  std::string before;
  run.key(KW_ALT_X);  // the title takes this key
  run.key(KW_ALT_X);  // nothing modified: no question
  const int status = run.run({}, [&](Editor& ed) {
    EXPECT_EQ(ed.text.cur_area, 0);
    EXPECT_EQ(ed.text.store.line_count, 1);
    EXPECT_EQ(ed.text.doc.modified, 0);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

int beeps(BomMemControl& mem) {
  int count = 0;
  for (std::size_t i = 0; i < mem.tone_count(); ++i) {
    std::uint16_t hz = 0, ms = 0;
    if (mem.tone_at(i, &hz, &ms) && hz == 5000) ++count;
  }
  return count;
}

TEST(DispatchTest, CtrlF9BeepsUnlessAHanjaStandsAtTheCursor) {
  const std::string hanja = "\xE0\x31";  // the first Hanja of the KS rows
  for (const auto& [line, expected] : {std::pair{std::string("ab"), 1}, std::pair{hanja + "b", 0}}) {
    EditorRun run;
    run.docs().write("DOC.TXT", line + "\r\n\x1a");
    run.key(0x6600);  // Ctrl+F9 on column 1
    run.key(KW_ALT_X);
    run.run({"DOC.TXT"});
    EXPECT_EQ(beeps(run.mem()), expected) << line;
  }
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

TEST(DispatchTest, AShiftSelectionIsShownInReverseVideo) {
  EditorRun run;
  run.key(KW_ESC);
  run.text("abcdef");
  run.key(0x4700);  // Home
  for (int i = 0; i < 2; ++i) run.key(0x4D00, SHIFT_FLAG_LEFT);
  run.key(0x4D00);  // Shift released: the block stays
  run.key(KW_ALT_X);
  run.key(KW_N);
  std::string reversed;
  run.run({}, [&](Editor&) {
    for (int x = 0; x < 6; ++x) {
      BomMemCell cell{};
      run.mem().read_cell(x, 2, &cell);
      reversed += (cell.attributes & BOM_MEM_ATTR_REVERSE) ? 'R' : '.';
    }
  });
  EXPECT_EQ(reversed, "RR....") << "two Shift+Right mark the two characters passed over";
}

}  // namespace
}  // namespace bom::test
