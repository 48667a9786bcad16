/*
 * Runs a LineStore, built by StoreFixture from a list of lines, through storing, deleting,
 * splitting and undeleting. The current line lives twice: as a heap record and as the edit line, a
 * buffer of 254 columns with a kind for each. load_edit_line goes from record to buffer and
 * store_edit_line goes back, so a test that changes a record or cur_line by hand must load again
 * before it uses the edit line. Deleted lines wait in the undelete ring, newest out first. The
 * last test covers the byte operations of far memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chars/foreign_chars.h"
#include "chars/korean_literal.h"
#include "chars/unicode_johab.h"
#include "store_fixture.h"
#include "text/far_memory.h"
#include "text/line_record.h"

namespace bom {
namespace {

using Lines = std::vector<std::string>;

TEST(LineRecord, HoldsLengthTextAndNulInExactlyLengthPlusTwoBytes) {
  StoreFixture f({"abc"});
  EXPECT_EQ(f.heap.usable_size(f.store.line_record(1)), 16u);  // 5 bytes in one paragraph
  // 30 characters need 32 bytes and just fill two paragraphs of 16; 31 need 33 bytes and take a
  // third paragraph, 48 in all.
  ASSERT_EQ(f.store.set_line_text(1, std::string(30, 'x')), 1);
  const std::uint8_t* record = f.store.line_record(1);
  EXPECT_EQ(record[0], 30);
  EXPECT_EQ(record[31], 0);
  EXPECT_EQ(f.heap.usable_size(record), 32u);
  ASSERT_EQ(f.store.set_line_text(1, std::string(31, 'x')), 1);
  EXPECT_EQ(f.heap.usable_size(f.store.line_record(1)), 48u);

  ASSERT_EQ(f.store.set_line_text(1, std::string(254, 'y')), 1);
  EXPECT_EQ(f.store.line_record(1)[0], 254);
  // The length byte could still count 255, but set_line_text refuses a line over 254 and leaves
  // the old record in place.
  EXPECT_EQ(f.store.set_line_text(1, std::string(255, 'z')), 0);
  EXPECT_EQ(f.store.line_text(1), std::string(254, 'y'));
}

// The second byte 0x41 alone could be the letter 'A'; only the lead byte in column 2 makes it
// kSecondByte. Text starts at column 1, and text[0] holds the full width 254, not the length 4 of
// this line.
TEST(EditLine, LoadExplodesWithKindsAndFillerAndCopiesToSavedLine) {
  // "b" stands in a literal of its own because \x41b would be read as one hex escape.
  std::string text = std::string("a") + "\xB0\x41" + "b";  // a syllable whose second byte is 'A'
  StoreFixture f({text});
  const EditLine& e = f.store.edit_line;
  EXPECT_EQ(e.text[0], 254);
  EXPECT_EQ(e.text[255], 0);
  EXPECT_EQ(e.kind[1], kSingleByte);
  EXPECT_EQ(e.kind[2], kLeadByte);
  EXPECT_EQ(e.kind[3], kSecondByte);
  EXPECT_EQ(e.kind[4], kSingleByte);
  for (int c = 5; c <= LINE_COLUMNS; ++c) {
    ASSERT_EQ(e.text[c], ' ') << c;
    ASSERT_EQ(e.kind[c], kSingleByte) << c;
  }
  EXPECT_EQ(std::memcmp(&f.store.saved_line, &e, sizeof e), 0);
}

// A lead byte without its second byte (a line cut after it) is held as the
// one-byte character it is, and stores back unchanged.
TEST(EditLine, LeadByteInTheLastColumnIsAOneByteCharacter) {
  const std::string text = std::string(253, 'a') + "\xB0";
  StoreFixture f({text, "caf\xE9"});
  EXPECT_EQ(f.store.edit_line.kind[254], kSingleByte);
  EXPECT_EQ(f.store.edit_line.kind[253], kSingleByte);
  ASSERT_EQ(f.store.store_edit_line(), 1);
  EXPECT_EQ(f.store.line_text(1), text);
  f.store.cur_line = 2;
  f.store.load_edit_line();
  // The lead byte sits in column 4 and the blank in column 5 is filler, which must not be taken
  // for its second byte.
  EXPECT_EQ(f.store.edit_line.kind[4], kSingleByte);
  EXPECT_EQ(f.store.edit_line.kind[5], kSingleByte);
  ASSERT_EQ(f.store.store_edit_line(), 1);
  EXPECT_EQ(f.store.line_text(2), "caf\xE9");
}

TEST(EditLine, WorkAndSavedLinesExplodeTheSameWay) {
  StoreFixture f({"first", "\xB0\x41x"});
  f.store.load_work_line(2);
  EXPECT_EQ(f.store.work_line.kind[1], kLeadByte);
  EXPECT_EQ(f.store.work_line.kind[2], kSecondByte);
  EXPECT_EQ(f.store.work_line.text[3], 'x');
  EXPECT_EQ(f.store.work_line.text[4], ' ');
  // load_saved_line is given the text itself, not a line number as load_work_line is; the columns
  // after the pair become blanks here too.
  f.store.load_saved_line(reinterpret_cast<const std::uint8_t*>("\xB0\x41"));
  EXPECT_EQ(f.store.saved_line.kind[1], kLeadByte);
  EXPECT_EQ(f.store.saved_line.text[3], ' ');
  EXPECT_EQ(f.edit_text(), "first") << "the edit line is not touched";
}

// For "text   " the record becomes "text", while column 5 of the buffer is still a blank.
// edit_text() gives the line without its trailing blanks, so the buffer is looked at directly as
// well.
TEST(EditLine, StoreDropsTrailingSpacesAndKeepsTheBuffer) {
  struct Case {
    std::string typed;
    std::string stored;
  };
  for (const Case& c : {Case{"text   ", "text"}, Case{"     ", ""}, Case{" lead", " lead"},
                        Case{std::string(254, 'w'), std::string(254, 'w')}}) {
    StoreFixture f({""});
    f.type_into_edit_line(c.typed);
    ASSERT_EQ(f.store.store_edit_line(), 1);
    EXPECT_EQ(f.store.line_text(1), c.stored);
    EXPECT_EQ(f.store.edit_line.text[255], 0);
    EXPECT_EQ(f.edit_text(), c.stored) << "the buffer keeps its spaces";
    // A line of 254 characters has no column after it: the next byte is the NUL at 255.
    if (c.stored.size() < 254) {
      EXPECT_EQ(f.store.edit_line.text[c.stored.size() + 1], ' ');
    }
  }
}

// A line kept as it was read keeps its trailing blanks; a record freed
// outside the store (as a block deletion frees them) takes that with it, so
// a new line the heap puts at the same address is stored as edited lines are.
TEST(EditLine, AFreedLineAsReadLeavesNoMarkForTheNextRecordThere) {
  StoreFixture f({"kept  ", "other"});
  LineStore& store = f.store;
  const auto text = [](const char* s) { return reinterpret_cast<const std::uint8_t*>(s); };
  store.keep_as_read(store.line_record(1));
  ASSERT_EQ(store.store_edit_line(), 1);
  EXPECT_EQ(store.line_text(1), "kept  ");

  std::uint8_t* old = store.line_table.get(1);
  // The record goes back to the heap directly, without the store being told.
  ASSERT_TRUE(f.heap.free(old));
  std::uint8_t* fresh = new_line_record(f.heap, text("new  "), 5);
  // With another address the rest would prove nothing, since the mark of the old record could not
  // reach the new one.
  ASSERT_EQ(fresh, old) << "the heap gives the freed address again";
  store.line_table.set(1, fresh);
  // The edit line still holds "kept", so the new record is loaded before it is stored; its two
  // blanks are then dropped, as the old mark no longer holds.
  store.load_edit_line();
  ASSERT_EQ(store.store_edit_line(), 1);
  EXPECT_EQ(store.line_text(1), "new");
}

TEST(DeleteLine, TheOnlyLineIsEmptiedAndGoesToTheRing) {
  StoreFixture f({"only"});
  ASSERT_EQ(f.store.delete_line(1), 1);
  EXPECT_EQ(f.lines(), Lines{""});
  EXPECT_EQ(f.store.line_count, 1);
  EXPECT_EQ(f.edit_text(), "");
  EXPECT_EQ(f.store.undelete_ring.size(), 1);
  EXPECT_TRUE(f.redraw_all);
}

TEST(DeleteLine, LastLineIsEmptiedWhenCurrentAndRemovedFromElsewhere) {
  StoreFixture a({"one", "two", "three"});
  a.store.cur_line = 3;
  a.store.load_edit_line();
  ASSERT_EQ(a.store.delete_line(3), 1);
  EXPECT_EQ(a.lines(), (Lines{"one", "two", ""}));

  StoreFixture b({"one", "two", "three"});
  ASSERT_EQ(b.store.delete_line(3), 1);
  EXPECT_EQ(b.lines(), (Lines{"one", "two"}));
  EXPECT_EQ(b.store.line_record(3), nullptr) << "the slot after the last line is cleared";
  EXPECT_TRUE(b.store.undelete_ring.empty()) << "only current-line deletions feed the ring";
}

// delete_line writes the edit line into the record before it takes the record out. Without that
// step the ring would get "one" and the typed "ONE" would be lost.
TEST(DeleteLine, CurrentLineIsStoredFirstAndTheNextBecomesTheEditLine) {
  StoreFixture f({"one", "two", "three"});
  f.type_into_edit_line("ONE");
  ASSERT_EQ(f.store.delete_line(1), 1);
  EXPECT_EQ(f.lines(), (Lines{"two", "three"}));
  EXPECT_EQ(f.edit_text(), "two");
  ASSERT_EQ(f.store.undelete_line(), 1);
  EXPECT_EQ(f.lines(), (Lines{"ONE", "two", "three"})) << "the edited text was the one deleted";
}

TEST(InsertEmptyLine, TooManyLinesChangesNothing) {
  // The second argument is the most lines the store may hold, so this document is already full,
  // and a split needs a new line just as an insertion does.
  StoreFixture f({"a", "b", "c"}, 3);
  ASSERT_EQ(f.store.insert_empty_line(1), 0);
  EXPECT_EQ(f.lines(), (Lines{"a", "b", "c"}));
  EXPECT_EQ(f.services.messages, std::vector<std::string>{"Too many Lines"});
  EXPECT_EQ(f.store.split_line(1, 1), 0);
  EXPECT_EQ(f.lines(), (Lines{"a", "b", "c"}));
}

TEST(InsertEmptyLine, AddsAfterTheGivenLineOrBeforeTheFirst) {
  StoreFixture f({"a", "b"}, 4);
  ASSERT_EQ(f.store.insert_empty_line(0), 1);
  ASSERT_EQ(f.store.insert_empty_line(3), 1);
  EXPECT_EQ(f.lines(), (Lines{"", "a", "b", ""}));
  EXPECT_EQ(f.store.insert_empty_line(5), 0) << "beyond the document";
}

// Columns count from 1 and the character at the cursor starts the new line: column 3 leaves "ab"
// and moves "cdef". A cursor past the end, just behind it or far off at 200, gives an empty new
// line.
TEST(SplitLine, CutsAtTheCursorColumn) {
  struct Case {
    std::uint16_t col;
    Lines after;
  };
  for (const Case& c : {Case{3, {"ab", "cdef", "z"}}, Case{1, {"", "abcdef", "z"}}, Case{6, {"abcde", "f", "z"}},
                        Case{7, {"abcdef", "", "z"}}, Case{200, {"abcdef", "", "z"}}}) {
    StoreFixture f({"abcdef", "z"});
    ASSERT_EQ(f.store.split_line(1, c.col), 1) << c.col;
    EXPECT_EQ(f.lines(), c.after) << c.col;
    EXPECT_EQ(f.edit_text(), c.after[0]) << "cursor stays on line 1";
  }
}

TEST(SplitLine, UsesTheEditLineNotTheStaleRecord) {
  StoreFixture f({"old text"});
  f.type_into_edit_line("new text");
  ASSERT_EQ(f.store.split_line(1, 5), 1);
  // The blank before the cut stays in "new ", although store_edit_line drops trailing blanks.
  EXPECT_EQ(f.lines(), (Lines{"new ", "text"}));
}

TEST(UndeleteRing, SixHundredDeletionsKeepTheNewest511) {
  StoreFixture f({"start"}, 1000);
  for (int n = 1; n <= 600; ++n) {
    ASSERT_EQ(f.store.set_line_text(1, "line " + std::to_string(n)), 1);
    // Deleting the current line stores the edit line first, so without this load the text of the
    // round before would go to the ring.
    f.store.load_edit_line();
    ASSERT_EQ(f.store.delete_line(1), 1);
  }
  EXPECT_EQ(f.store.undelete_ring.size(), 511);
  ASSERT_EQ(f.lines(), Lines{""});
  for (int n = 600; n >= 90; --n) {
    ASSERT_EQ(f.store.undelete_line(), 1) << n;
    ASSERT_EQ(f.edit_text(), "line " + std::to_string(n));
  }
  EXPECT_EQ(f.store.undelete_line(), 0) << "the ring is empty";
  EXPECT_EQ(f.store.line_count, 512);
  EXPECT_EQ(f.store.line_text(1), "line 90");
  EXPECT_EQ(f.store.line_text(511), "line 600");
  EXPECT_EQ(f.store.line_text(512), "");
}

TEST(UndeleteRing, PushedPiecesComeBackAsLines) {
  StoreFixture f({"x"});
  ASSERT_EQ(f.store.push_undelete(reinterpret_cast<const std::uint8_t*>("piece")), 1);
  ASSERT_EQ(f.store.undelete_line(), 1);
  EXPECT_EQ(f.lines(), (Lines{"piece", "x"}));
}

// Lines pushed from a document with foreign characters come back with the
// codes of the document they are taken into; past 752 different ones the
// ring's table starts again from the lines it still holds, so none of the
// newest 511 is lost.
TEST(UndeleteRing, ForeignCharactersComeBackInTheTakingDocumentsCodes) {
  StoreFixture f({"x"}, 1000);
  ForeignChars source, target;
  f.store.undelete_ring.carry_foreign_chars(&source, [&target] { return &target; });
  const auto text_of = [](std::uint16_t code) {
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  };
  const int pushed = 800;
  for (int n = 0; n < pushed; ++n) {
    if (source.size() == ForeignChars::CAPACITY) source.clear();  // the document was closed and another read
    const std::string line = "a" + text_of(source.code_of(0x10000 + static_cast<char32_t>(n)));
    ASSERT_EQ(f.store.push_undelete(reinterpret_cast<const std::uint8_t*>(line.c_str())), 1) << n;
  }
  // The newest comes first: n runs from 799 down to 289, which is 511 lines.
  for (int n = pushed - 1; n >= pushed - 511; --n) {
    ASSERT_EQ(f.store.undelete_line(), 1) << n;
    EXPECT_EQ(f.store.undelete_ring.last_stand_ins(), 0u) << n;
    const std::string line(f.store.line_text(f.store.cur_line));
    ASSERT_EQ(line.size(), 3u) << n;
    // The characters are compared, not the codes, because source and target may give the same
    // character different codes.
    EXPECT_EQ(target.char_of(static_cast<std::uint8_t>(line[1]), static_cast<std::uint8_t>(line[2])),
              0x10000 + static_cast<char32_t>(n)) << n;
  }
  // Taken into a document that cannot hold them: the stand-in, counted.
  const std::string line = "b" + text_of(source.code_of(U'\u00E9'));
  ASSERT_EQ(f.store.push_undelete(reinterpret_cast<const std::uint8_t*>(line.c_str())), 1);
  f.store.undelete_ring.carry_foreign_chars(&source, [] { return nullptr; });
  ASSERT_EQ(f.store.undelete_line(), 1);
  EXPECT_EQ(f.store.undelete_ring.last_stand_ins(), 1u);
  EXPECT_EQ(std::string(f.store.line_text(f.store.cur_line)), "b" + text_of(unheld_stand_in_johab()));
}

TEST(UndeleteRing, ClearGivesTheRecordsBack) {
  StoreFixture f({"x"});
  // Measured after the fixture has made its own records, so that only the ring's records count.
  std::size_t before = f.heap.free_bytes();
  for (int n = 0; n < 20; ++n) f.store.push_undelete(reinterpret_cast<const std::uint8_t*>("some deleted text"));
  EXPECT_LT(f.heap.free_bytes(), before);
  f.store.undelete_ring.clear();
  EXPECT_TRUE(f.store.undelete_ring.empty());
  EXPECT_EQ(f.heap.free_bytes(), before);
}

TEST(UndeleteLine, RestoresAboveTheCursorLineAndShiftsTheBlock) {
  StoreFixture f({"a", "b", "c"});
  f.store.cur_line = 2;
  f.store.load_edit_line();
  ASSERT_EQ(f.store.delete_line(2), 1);
  f.block = {BLOCK_LINE, 1, 0, 2, 0, 0, 0, 1, 0};
  ASSERT_EQ(f.store.undelete_line(), 1);
  EXPECT_EQ(f.lines(), (Lines{"a", "b", "c"}));
  EXPECT_EQ(f.store.cur_line, 2);
  EXPECT_EQ(f.edit_text(), "b");
  EXPECT_EQ(f.block.block_start_line, 1);
  EXPECT_EQ(f.block.block_end_line, 3);
}

TEST(FarMemory, OperationsAndZeroCounts) {
  std::uint8_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::uint8_t b[8] = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
  // A count of 0 finds nothing, even though the first byte matches.
  EXPECT_EQ(far_find_byte(a, 1, 0), nullptr);
  EXPECT_EQ(far_find_byte(a, 5, 8), a + 4);
  EXPECT_EQ(far_find_byte(a, 9, 8), nullptr);
  // The first argument is the source: b[2] becomes 0x10 | 3 = 0x13, and b[3] lies past the count.
  far_or(a, b, 3);
  EXPECT_EQ(b[2], 0x13);
  EXPECT_EQ(b[3], 0x10);
  // The count is in words, stored low byte first: two words fill b[0] to b[3] with B3 D4 B3 D4.
  far_fill_words(b, 0xD4B3, 2);
  EXPECT_EQ(b[0], 0xB3);
  EXPECT_EQ(b[1], 0xD4);
  EXPECT_EQ(b[4], 0x10);
  far_fill(b, 'x', 0);
  far_copy(a, b, 0);
  far_or(a, b, 0);
  far_fill_words(b, 0, 0);
  EXPECT_EQ(b[0], 0xB3);
  // The ranges overlap, and each byte is read after the one before it was written, so a[0] spreads
  // through a[4]. A copy that minds the overlap, as memmove does, would leave 4 there.
  far_copy(a, a + 1, 4);  // ascending order repeats the first byte
  EXPECT_EQ(a[4], 1);
  far_fill(a, 0, 8);
  EXPECT_EQ(a[7], 0);
}

}  // namespace
}  // namespace bom
