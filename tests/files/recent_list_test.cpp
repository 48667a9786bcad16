// The recent-documents list: order, positions, bom.pik, the pick window.
#include <gtest/gtest.h>

#include <cstring>

#include "browser_fixture.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/recent_pick.h"
#include "files/saved_row.h"
#include "files/work_area_switch.h"
#include "text/cursor_motion.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

// Checks the list of recent documents in memory, its image in bom.pik and the window that picks
// from it. bring_to_front puts the named document first, remember_position stores its cursor and
// block in its entry, and restore_position applies them again after a load, within the bounds of
// the text now there. All of them work on files.recent_buffer, which save_recent_list writes out
// and load_recent_list reads back. The pick window shows and edits the same buffer, and
// pick_recent_document joins it to the unsaved-work question and the loader.
class RecentListTest : public BrowserFixture {
 protected:
  void SetUp() override {
    BrowserFixture::SetUp();
    use_work_areas();
  }

  // Puts the name in as given, without normalising it, so that tests can use another spelling of a
  // listed path. The position functions find an entry by this name.
  void name_document(const std::string& name) {
    ASSERT_TRUE(set_name_text(ed->text.doc.doc_name, name));
    ed->text.doc.doc_named = 1;
  }
  // Decodes the entry from the buffer at each call, so it shows the list as it is now.
  std::string entry_path(int i) { return read_recent_entry(ed->files.recent_buffer, i).path; }
  std::vector<std::string> numbered_lines(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
  }
  std::string pik() const { return prog.path() + "/bom.pik"; }
};

// The list holds 15 entries with the newest at 0. After 16 documents DOC16 is at 0, DOC2 at 14,
// and DOC1 has fallen off the end.
TEST_F(RecentListTest, TheSixteenthDocumentDropsTheOldest) {
  for (int i = 1; i <= 16; ++i) {
    name_document("C:\\DOC" + std::to_string(i) + ".TXT");
    bring_to_front(ed->text, ed->screen.geo, ed->files);
  }
  EXPECT_EQ(entry_path(0), "C:\\DOC16.TXT");
  EXPECT_EQ(entry_path(14), "C:\\DOC2.TXT");
  EXPECT_EQ(find_recent_entry(ed->files.recent_buffer, "C:\\DOC1.TXT"), -1);

  // One already listed moves to the front without a copy left behind.
  name_document("c:\\doc5.txt");
  // DOC5 is found at index 11 in spite of the lower case. Entries 0 to 10 move down by one to fill
  // its place and those behind it stay, so DOC2 is still at 14.
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  EXPECT_EQ(entry_path(0), "C:\\DOC5.TXT");
  EXPECT_EQ(entry_path(1), "C:\\DOC16.TXT");
  EXPECT_EQ(entry_path(14), "C:\\DOC2.TXT");
  int copies = 0;
  for (int i = 0; i < RECENT_ENTRIES; ++i) copies += entry_path(i) == "C:\\DOC5.TXT";
  EXPECT_EQ(copies, 1);

  // No name, no entry.
  ed->text.doc.doc_name.fill(0);
  // With the name empty and the flag off, bring_to_front must leave the list alone rather than
  // store an empty path in front.
  ed->text.doc.doc_named = 0;
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  EXPECT_EQ(entry_path(0), "C:\\DOC5.TXT");
}

TEST_F(RecentListTest, APositionComesBackAsItWasLeft) {
  set_lines(numbered_lines(120));
  name_document("C:\\A.TXT");
  // Creates the entry that remember_position fills in below.
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 5, 70), 1);
  ed->text.block.block_kind = BLOCK_LINE;
  ed->text.block.block_start_line = 60;
  ed->text.block.block_end_line = 65;
  ed->text.block.block_start_col = 1;
  ed->text.block.block_end_col = 3;
  ed->text.block.block_shown = 1;
  // Copies taken before the state is disturbed, for comparison after the restore.
  const CursorState left = ed->text.cursor;
  const BlockState block = ed->text.block;
  remember_position(ed->text, ed->files);

  // A reload starts at the top with no block.
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 1, 1), 1);
  clear_block(ed->text.block, ed->text.redraw_all);
  restore_position(ed->text, ed->screen.geo, ed->files);
  EXPECT_EQ(ed->text.store.cur_line, 70);
  EXPECT_EQ(ed->text.cursor.column(), 5);
  EXPECT_EQ(ed->text.cursor.view_top, left.view_top);
  EXPECT_EQ(ed->text.cursor.cursor_y, left.cursor_y);
  EXPECT_EQ(ed->text.block.block_start_line, block.block_start_line);
  EXPECT_EQ(ed->text.block.block_end_line, block.block_end_line);
  EXPECT_EQ(ed->text.block.block_kind, BLOCK_LINE);
  EXPECT_EQ(ed->text.block.block_shown, 1);
  // The edit line holds the cursor's line.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ed->text.store.edit_line.text.data() + 1), 7), "line 70");
}

TEST_F(RecentListTest, ABlockBeyondAShortenedDocumentIsCleared) {
  set_lines(numbered_lines(120));
  name_document("C:\\A.TXT");
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 1, 100), 1);
  ed->text.block.block_start_line = 90;
  ed->text.block.block_end_line = 95;
  ed->text.block.block_start_col = 2;
  ed->text.block.block_end_col = 4;
  ed->text.block.block_shown = 1;
  remember_position(ed->text, ed->files);

  set_lines(numbered_lines(20));
  restore_position(ed->text, ed->screen.geo, ed->files);
  // A block that no longer fits is cleared as a whole, columns included, rather than cut down to
  // the lines that remain.
  EXPECT_EQ(ed->text.block.block_start_line, 0);
  EXPECT_EQ(ed->text.block.block_end_line, 0);
  EXPECT_EQ(ed->text.block.block_start_col, 0);
  EXPECT_EQ(ed->text.block.block_end_col, 0);
  EXPECT_EQ(ed->text.block.block_shown, 0);
  EXPECT_EQ(ed->text.store.cur_line, 20);  // the cursor goes as far as the document does
}

TEST_F(RecentListTest, ABlockOfADocumentChangedOnDiskComesBackOnLeadBytes) {
  // Made where columns 3 and 5 were single bytes; since then another program
  // put a pair at 2..3 of line 1 and at 4..5 of line 2.
  set_lines({"abcdef", "abcdef", "abcdef"});
  name_document("C:\\A.TXT");
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 1, 3), 1);
  ed->text.block.block_kind = BLOCK_CHAR;
  ed->text.block.block_start_line = 1;
  ed->text.block.block_start_col = 3;
  ed->text.block.block_end_line = 2;
  ed->text.block.block_end_col = 5;
  ed->text.block.block_shown = 1;
  remember_position(ed->text, ed->files);

  const std::string ga = "\x88\x61";  // 가
  set_lines({"a" + ga + "def", "abc" + ga + "f", "abcdef"});
  restore_position(ed->text, ed->screen.geo, ed->files);
  EXPECT_EQ(ed->text.block.block_start_line, 1);
  EXPECT_EQ(ed->text.block.block_start_col, 2);
  EXPECT_EQ(ed->text.block.block_end_line, 2);
  EXPECT_EQ(ed->text.block.block_end_col, 4);
  EXPECT_EQ(ed->text.block.block_shown, 1);
}

TEST_F(RecentListTest, ANewEntryStartsAtTheTopLeft) {
  set_lines(numbered_lines(50));
  // The cursor is moved off the start first, to show that a new entry does not take over the
  // current position.
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 9, 40), 1);
  name_document("C:\\NEW.TXT");
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  const RecentEntry e = read_recent_entry(ed->files.recent_buffer, 0);
  EXPECT_EQ(e.cursor.view_top, 1);
  EXPECT_EQ(e.cursor.view_col, 1);
  // cursor_x and cursor_y are screen positions, so the first column and row are the window's left
  // and top edges, not 1 or 0.
  EXPECT_EQ(e.cursor.cursor_x, ed->screen.geo.win_left);
  EXPECT_EQ(e.cursor.cursor_y, ed->screen.geo.win_top);
  restore_position(ed->text, ed->screen.geo, ed->files);
  EXPECT_EQ(ed->text.store.cur_line, 1);
  EXPECT_EQ(ed->text.cursor.column(), 1);
}

TEST_F(RecentListTest, BomPikOfTheWrongLengthIsIgnored) {
  // An empty file, one byte short and one byte over: only the exact image length is accepted.
  for (std::size_t size : {std::size_t{0}, RECENT_IMAGE_BYTES - 1, RECENT_IMAGE_BYTES + 1}) {
    prog.write("bom.pik", std::string(size, 'A'));
    // Filled with a pattern first, so the zeros found afterwards show that a rejected file empties
    // the list instead of leaving old contents in it.
    std::memset(ed->files.recent_buffer, 0x55, RECENT_IMAGE_BYTES);
    EXPECT_EQ(load_recent_list(ed->places, ed->files), 0) << size;
    for (std::size_t i = 0; i < RECENT_IMAGE_BYTES; ++i) ASSERT_EQ(ed->files.recent_buffer[i], 0) << size;
  }
  // A missing file is also reported with 0.
  std::remove(pik().c_str());
  EXPECT_EQ(load_recent_list(ed->places, ed->files), 0);
}

TEST_F(RecentListTest, DamagedEntriesAreDroppedAndWildValuesKeptInBounds) {
  std::string image(RECENT_IMAGE_BYTES, '\0');
  // Entry 0: a path with no terminating zero; entry 1: 80 characters, too
  // long for a document name; entry 2: sound path, wild position and block.
  std::memset(image.data(), 'X', RECENT_PATH_BYTES);
  std::memset(image.data() + RECENT_ENTRY_BYTES, 'Y', 80);
  std::uint8_t* e2 = reinterpret_cast<std::uint8_t*>(image.data()) + 2 * RECENT_ENTRY_BYTES;
  // The 11 characters of the path without a terminator; the zero after them comes from the image,
  // which starts out all zeros.
  std::memcpy(e2, "C:\\WILD.TXT", 11);
  // Sets every byte after the path to 0xFF, so each stored cursor and block value is far out of
  // range or negative.
  std::memset(e2 + RECENT_PATH_BYTES, 0xFF, RECENT_ENTRY_BYTES - RECENT_PATH_BYTES);
  prog.write("bom.pik", image);
  // Damaged entries do not make the load fail. They are emptied in place and the others are not
  // moved up, so the sound one is still entry 2.
  ASSERT_EQ(load_recent_list(ed->places, ed->files), 1);
  EXPECT_EQ(entry_path(0), "");
  EXPECT_EQ(entry_path(1), "");
  EXPECT_EQ(entry_path(2), "C:\\WILD.TXT");

  set_lines(numbered_lines(30));
  name_document("C:\\WILD.TXT");
  // restore_position finds the entry by name at index 2; it need not be at the front of the list.
  restore_position(ed->text, ed->screen.geo, ed->files);
  EXPECT_GE(ed->text.store.cur_line, 1);
  EXPECT_LE(ed->text.store.cur_line, 30);
  EXPECT_GE(ed->text.cursor.cursor_y, ed->screen.geo.win_top);
  EXPECT_LE(ed->text.cursor.cursor_y, ed->screen.geo.win_bottom);
  EXPECT_GE(ed->text.cursor.cursor_x, ed->screen.geo.win_left);
  EXPECT_LE(ed->text.cursor.cursor_x, ed->screen.geo.win_right);
  EXPECT_LE(ed->text.cursor.view_col, LINE_COLUMNS);
  // The rule that ties view and cursor together: top line plus the row within the window is the
  // current line. Bringing each value into range on its own would not be enough to keep it.
  EXPECT_EQ(ed->text.cursor.view_top + ed->text.cursor.cursor_y - ed->screen.geo.win_top, ed->text.store.cur_line);
  EXPECT_EQ(ed->text.block.block_shown, 0);
  EXPECT_LE(ed->text.block.block_kind, BLOCK_COLUMN);
}

TEST_F(RecentListTest, SaveCapturesEveryNamedAreaAndTheActiveOneEndsFirst) {
  set_lines(numbered_lines(40));
  name_document("C:\\FIRST.TXT");
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 3, 30), 1);
  // The edit line must go back into its record before the switch, or typing held only there would
  // not be part of the area left behind.
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  set_lines(numbered_lines(10));
  name_document("C:\\SECOND.TXT");
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 2, 7), 1);
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  // Back to area 0, so the active area is not the last one filled; the order in the saved list
  // must come from which area is active.
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);

  // Neither document was brought to the front by the test: saving itself enters every named area
  // with its position, then leaves area 0 active again.
  ASSERT_EQ(save_recent_list(ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->files), 1);
  EXPECT_EQ(ed->text.cur_area, 0);
  EXPECT_EQ(name_text(ed->text.doc.doc_name), "C:\\FIRST.TXT");
  EXPECT_EQ(prog.read("bom.pik").size(), RECENT_IMAGE_BYTES);

  // Wiped so that the entries checked below must have come from the file.
  std::memset(ed->files.recent_buffer, 0, RECENT_IMAGE_BYTES);
  ASSERT_EQ(load_recent_list(ed->places, ed->files), 1);
  EXPECT_EQ(entry_path(0), "C:\\FIRST.TXT");
  EXPECT_EQ(entry_path(1), "C:\\SECOND.TXT");
  EXPECT_EQ(entry_path(2), "");
  const RecentEntry first = read_recent_entry(ed->files.recent_buffer, 0);
  // The line is worked out from the stored view and screen row: view_top + cursor_y - win_top
  // gives 30. The column follows in the same way from view_col, cursor_x and win_left.
  EXPECT_EQ(first.cursor.view_top + first.cursor.cursor_y - ed->screen.geo.win_top, 30);
  EXPECT_EQ(first.cursor.view_col + first.cursor.cursor_x - ed->screen.geo.win_left, 3);
  const RecentEntry second = read_recent_entry(ed->files.recent_buffer, 1);
  EXPECT_EQ(second.cursor.view_top + second.cursor.cursor_y - ed->screen.geo.win_top, 7);
}

TEST_F(RecentListTest, SaveFailsWhenTheFileCannotBeWritten) {
  // Points the configuration at a directory that does not exist, so bom.pik cannot be created.
  ed->places.config_dir = prog / "missing/";
  EXPECT_EQ(save_recent_list(ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->files), 0);
}

// Starts with three listed documents. They are entered in reverse, as each goes to the front: ONE
// at 0, TWO at 1, THREE at 2.
class PickTest : public RecentListTest {
 protected:
  void SetUp() override {
    RecentListTest::SetUp();
    for (const char* name : {"C:\\THREE.TXT", "C:\\TWO.TXT", "C:\\ONE.TXT"}) {
      name_document(name);
      bring_to_front(ed->text, ed->screen.geo, ed->files);
    }
  }
};

TEST_F(PickTest, CtrlYRemovesTheHighlightedEntry) {
  {
    // The constructor already draws the window, so it can be checked before choose runs. Entry i
    // is on row 5 + i, and an empty entry reads "Load File".
    PickWindow window(ed->text, ed->screen, ed->input, ed->ui, ed->files);
    EXPECT_EQ(cells(2, 5, 14), " ONE.TXT      ");
    EXPECT_EQ(cells(2, 6, 14), " TWO.TXT      ");
    EXPECT_EQ(cells(2, 8, 14), " Load File    ");
    // Entry 0 is the current document, so the highlight starts on the one before it; two key
    // strokes are enough to go back and forth between two documents.
    EXPECT_TRUE(inverted(2, 6) && inverted(15, 6));  // entry 1 first
    EXPECT_FALSE(inverted(2, 5));
    EXPECT_NE(cells(29).find("WwWw"), std::string::npos);  // the Korean hint
    // Entries 0 and 2 are fine; entry 14 is empty.
    mem->queue_key(0x1519, 0);  // ^Y on TWO.TXT
    mem->queue_key(K_ESC, 0);
    EXPECT_EQ(window.choose(), -1);
    // The entries below move up and the highlight stays on its row, now on THREE.TXT.
    EXPECT_EQ(cells(2, 6, 14), " THREE.TXT    ");
    EXPECT_EQ(cells(2, 19, 14), " Load File    ");
    EXPECT_TRUE(inverted(2, 6));
  }
  // Esc chooses nothing but does not undo the removal, which was made in the list itself.
  EXPECT_EQ(entry_path(0), "C:\\ONE.TXT");
  EXPECT_EQ(entry_path(1), "C:\\THREE.TXT");
  EXPECT_EQ(entry_path(2), "");
}

TEST_F(PickTest, KeysWrapRoundAndPageWithinTheList) {
  // One window serves all the calls, and the highlight stays where the last choose left it, so
  // each step depends on the one before.
  PickWindow window(ed->text, ed->screen, ed->input, ed->ui, ed->files);
  keys({K_UP, K_UP, K_ENTER});  // 1 -> 0 -> 14
  EXPECT_EQ(window.choose(), 14);
  // Paging stops at the ends where the arrows wrap: from 14 it stays at 14.
  keys({K_PGDN, K_PGDN, K_ENTER});
  EXPECT_EQ(window.choose(), 14);
  keys({K_PGUP, K_ENTER});
  // A page is 8 entries, so 14 goes to 6; the next page up would pass the top and stops at 0.
  EXPECT_EQ(window.choose(), 6);
  keys({K_PGUP, K_ENTER});
  EXPECT_EQ(window.choose(), 0);
  keys({K_END, K_DOWN, K_ENTER});
  EXPECT_EQ(window.choose(), 0);
  // The letter x closes the window without a choice, with the same -1 as Esc.
  keys({k_letter('x')});
  EXPECT_EQ(window.choose(), -1);
}

TEST_F(PickTest, EnterLoadsTheChosenDocumentWhereItWasLeft) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "two " + std::to_string(i) + "\r\n";
  dir.write("TWO.TXT", text);
  // TWO.TXT was left on line 45, column 4.
  name_document("C:\\TWO.TXT");
  set_lines(numbered_lines(60));
  ASSERT_EQ(place_cursor(ed->text, ed->screen.geo, 4, 45), 1);
  remember_position(ed->text, ed->files);
  name_document("C:\\ONE.TXT");
  bring_to_front(ed->text, ed->screen.geo, ed->files);
  set_lines({"one"});

  keys({K_ENTER});  // entry 1, the document before the current one
  // The load moves TWO.TXT to the front and then restores its position, with ONE.TXT following as
  // the document to go back to.
  ASSERT_EQ(
      pick_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      1);
  EXPECT_EQ(name_text(ed->text.doc.doc_name), "C:\\TWO.TXT");
  EXPECT_EQ(entry_path(0), "C:\\TWO.TXT");
  EXPECT_EQ(entry_path(1), "C:\\ONE.TXT");
  EXPECT_EQ(ed->text.store.line_count, 60);
  EXPECT_EQ(ed->text.store.cur_line, 45);
  EXPECT_EQ(ed->text.cursor.column(), 4);
  // The flag marks a load that comes from the list and must not stay set for the next one.
  EXPECT_EQ(ed->text.doc_files.load_from_pick, 0);
}

TEST_F(PickTest, UnsavedWorkIsAskedAboutFirst) {
  dir.write("TWO.TXT", "two\r\n");
  name_document("C:\\ONE.TXT");
  set_lines({"changed"});
  ed->text.doc.modified = 1;
  // Esc at the question: nothing changes.
  keys({K_ENTER, K_ESC});
  EXPECT_EQ(
      pick_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      0);
  EXPECT_EQ(name_text(ed->text.doc.doc_name), "C:\\ONE.TXT");
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(ed->text.doc_files.load_from_pick, 0);
  EXPECT_FALSE(dir.exists("ONE.TXT"));
  // No: the changes are dropped and TWO.TXT is loaded.
  keys({K_ENTER, k_letter('n')});
  EXPECT_EQ(
      pick_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      1);
  EXPECT_EQ(name_text(ed->text.doc.doc_name), "C:\\TWO.TXT");
  EXPECT_EQ(ed->text.doc.modified, 0);
  // Answering No must not write the dropped text to disk.
  EXPECT_FALSE(dir.exists("ONE.TXT"));
  EXPECT_EQ(ed->text.store.line_text(1), "two");
}

TEST_F(PickTest, TheScreenComesBackAfterThePick) {
  draw_marks();
  // Row 29 is where the window puts its hint and row 10 runs through its entries, so both are
  // overwritten while it is open and must be put back when it closes.
  const std::string bottom = cells(29), row10 = cells(10);
  keys({K_DOWN, K_ESC});
  EXPECT_EQ(
      pick_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      0);
  EXPECT_EQ(cells(29), bottom);
  EXPECT_EQ(cells(10), row10);
}

}  // namespace
}  // namespace bom::test
