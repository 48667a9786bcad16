// Work areas: switching keeps each area's state; status and compaction.
#include "files/area_status.h"
#include "files/work_area_switch.h"
#include "files_fixture.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

// Checks the editor's work areas through the state they share: the active area's text, cursor,
// block and document fields are always read through the same ed->text members, so a switch has to
// swap their contents. The tests fill one area, move to another and compare what those members
// then hold. Other cases step round the areas while reading the bottom screen row, and fragment
// the far heap before compacting it.
class WorkAreaTest : public FilesFixture {};

TEST_F(WorkAreaTest, SwitchingAwayAndBackKeepsCursorViewBlockAndModified) {
  std::vector<std::string> text;
  for (int i = 1; i <= 60; ++i) text.push_back("line " + std::to_string(i));
  set_lines(text);
  name_document("C:\\ONE.TXT");
  ed->text.store.cur_line = 40;
  ed->text.store.load_edit_line();
  ed->text.cursor.view_top = 20;
  ed->text.cursor.cursor_y = static_cast<std::uint16_t>(ed->screen.geo.win_top + 20);
  ed->text.cursor.view_col = 1;
  ed->text.cursor.cursor_x = ed->text.cursor.cursor_char_x = 4;
  ed->text.block.block_kind = BLOCK_LINE;
  ed->text.block.block_start_line = 3;
  ed->text.block.block_end_line = 9;
  ed->text.block.block_shown = 1;
  ed->text.doc.modified = 1;
  // A copy, because ed->text.cursor holds the other area's values after the switch.
  const CursorState cursor = ed->text.cursor;

  // The line being edited sits in its own buffer, so it goes back to the store before the area
  // changes.
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  EXPECT_EQ(ed->text.cur_area, 1);
  // An unused area holds one empty line, not zero lines.
  EXPECT_EQ(lines(), std::vector<std::string>{""});
  EXPECT_EQ(ed->text.doc.modified, 0);
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_EQ(ed->text.block.block_shown, 0);
  set_lines({"second area"});

  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);
  EXPECT_EQ(ed->text.cur_area, 0);
  EXPECT_EQ(lines(), text);
  EXPECT_EQ(ed->text.store.cur_line, 40);
  EXPECT_EQ(ed->text.cursor.view_top, cursor.view_top);
  EXPECT_EQ(ed->text.cursor.cursor_y, cursor.cursor_y);
  EXPECT_EQ(ed->text.cursor.cursor_x, cursor.cursor_x);
  EXPECT_EQ(ed->text.cursor.view_col, cursor.view_col);
  EXPECT_EQ(ed->text.block.block_kind, BLOCK_LINE);
  EXPECT_EQ(ed->text.block.block_start_line, 3);
  EXPECT_EQ(ed->text.block.block_end_line, 9);
  EXPECT_EQ(ed->text.block.block_shown, 1);
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(doc_name(), "C:\\ONE.TXT");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ed->text.store.edit_line.text.data() + 1), 7), "line 40");
  // The previous position (^QP) is where the cursor stands.
  EXPECT_EQ(ed->text.cursor.prev_view_top, cursor.view_top);
  EXPECT_EQ(ed->text.cursor.last_cursor_y, cursor.cursor_y);

  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"second area"});
  // Area 0 was left modified, so the answer is true even while area 1 is active.
  EXPECT_TRUE(any_area_modified(ed->text));
}

TEST_F(WorkAreaTest, NextAreaGoesRoundAndTheStatusLineShowsTheArea) {
  // Starting from area 0, the third step wraps from 2 to 0.
  for (int expected : {1, 2, 0, 1}) {
    next_area(ed->settings(), ed->text, ed->screen, ed->input);
    EXPECT_EQ(ed->text.cur_area, expected);
    const std::string screen = screen_text();
    // Starting at size() - 2 passes over a newline that closes the bottom row, so the one before
    // that row is found.
    const std::string bottom = screen.substr(screen.rfind('\n', screen.size() - 2) + 1);
    // The number shown counts from one: area 2 appears as 3.
    EXPECT_NE(bottom.find("  " + std::to_string(expected + 1)), std::string::npos) << bottom;
  }
}

TEST_F(WorkAreaTest, CompactionKeepsTheTextAndGathersTheFreeMemory) {
  std::vector<std::string> text;
  for (int i = 0; i < 200; ++i) text.push_back(std::string(static_cast<std::size_t>(10 + i % 90), 'a' + i % 26));
  set_lines(text);
  // Every other line's record grows and moves away, leaving holes behind.
  for (std::uint16_t i = 1; i <= 200; i += 2) {
    // Lines count from one and the vector from zero. The odd lines grow from 10 to 98 bytes up to
    // 200.
    ASSERT_EQ(ed->text.store.set_line_text(i, std::string(200, 'z')), 1);
    text[i - 1] = std::string(200, 'z');
  }
  // Measured once the holes exist, so any gain comes from compaction.
  const std::size_t largest_before = pc->far_heap().largest_free_block();
  // Queued beforehand, since compact_area waits for a key before it returns.
  keys({K_ENTER});
  compact_area(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_EQ(keys_left(), 0u);  // the status window waited for its key
  EXPECT_EQ(lines(), text);
  EXPECT_GT(pc->far_heap().largest_free_block(), largest_before);
}

}  // namespace
}  // namespace bom::test
