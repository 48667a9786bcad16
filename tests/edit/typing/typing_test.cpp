#include "edit/typing/typing.h"

#include "edit/editor/editor.h"
#include "edit/main/main_loop.h"
#include "edit/typing/deleting.h"
#include "edit_fixture.h"
#include "text/cursor_motion.h"
#include "text/line_pairs.h"

namespace bom::test {
namespace {

using TypingTest = EditTest;

const std::string HAN = johab("한"_j);
const std::string GUL = johab("글"_j);

TEST_F(TypingTest, TypedCharactersGoInAtTheCursorOrOverIt) {
  doc({"abc"});
  at(2, 1);
  type("XY");
  EXPECT_EQ(cur_text(), "aXYbc");
  EXPECT_EQ(col(), 4);
  ed.settings().insert_mode = 0;
  type("Z");
  EXPECT_EQ(cur_text(), "aXYZc");
  EXPECT_EQ(col(), 5);
}

TEST_F(TypingTest, TheSyllableStaysUnderTheCursorUntilItIsComplete) {
  doc({"ab"});
  at(2, 1);
  ed.input.hangul.hangul_code = code_of(johab("하"_j));
  ASSERT_EQ(place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui), 1);
  EXPECT_EQ(col(), 2);
  EXPECT_EQ(cur_text(), "a" + johab("하"_j) + "b");
  ed.input.hangul.hangul_code = code_of(HAN);
  store_syllable(ed.settings(), ed.text, ed.screen, ed.input);
  EXPECT_EQ(cur_text(), "a" + HAN + "b");
  EXPECT_EQ(col(), 2);
  store_syllable_and_advance(ed.settings(), ed.text, ed.screen, ed.input);
  EXPECT_EQ(col(), 4);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(TypingTest, BackspaceEmptyingTheSyllableRemovesItsColumns) {
  doc({"ab"});
  at(2, 1);
  ed.input.hangul.hangul_code = code_of(HAN);
  ASSERT_EQ(place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui), 1);
  delete_syllable(ed);
  EXPECT_EQ(cur_text(), "ab");
  EXPECT_EQ(col(), 2);
  EXPECT_TRUE(pairs_whole());
}

// Saved while composed (F2 between two jamo), the syllable changes after
// the save: the document is modified again, or quitting would lose it.
TEST_F(TypingTest, ASyllableChangedAfterASaveMarksTheDocumentModified) {
  doc({"ab"});
  at(3, 1);
  ed.input.hangul.hangul_code = code_of(johab("ㅊ"_j));
  ASSERT_EQ(place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui), 1);
  ed.text.doc.modified = 0;  // as a save leaves it
  ed.input.hangul.hangul_code = code_of(johab("채"_j));
  store_syllable(ed.settings(), ed.text, ed.screen, ed.input);
  EXPECT_EQ(cur_text(), "ab" + johab("채"_j));
  EXPECT_EQ(ed.text.doc.modified, 1);
  ed.text.doc.modified = 0;
  store_syllable(ed.settings(), ed.text, ed.screen, ed.input);  // the same syllable again changes nothing
  EXPECT_EQ(ed.text.doc.modified, 0);
  // Its last jamo taken back with Backspace, it goes, and so the document
  // is modified too.
  delete_syllable(ed);
  EXPECT_EQ(cur_text(), "ab");
  EXPECT_EQ(ed.text.doc.modified, 1);
}

TEST_F(TypingTest, ASyllableMarksTheDocumentModifiedOnTheStatusLine) {
  doc({""});
  ASSERT_EQ(ed.text.doc.modified, 0);
  EXPECT_EQ(type_syllable(HAN), 1);
  EXPECT_EQ(ed.text.doc.modified, 1);
  BomMemCell star{};
  ASSERT_EQ(mem->read_cell(60, ed.screen.crt().last_row(), &star), 1);
  EXPECT_EQ(star.code, '*');
}

TEST_F(TypingTest, SyllablesFillALineToItsLastColumn) {
  doc({""});
  int placed = 0;
  while (placed < 200 && type_syllable(placed % 2 ? GUL : HAN) == 1) ++placed;
  EXPECT_EQ(placed, 127);
  EXPECT_EQ(cur_text().size(), 254u);
  EXPECT_EQ(col(), 253);  // on the last syllable
  EXPECT_TRUE(pairs_whole());

  // Overwriting at the end of a full line replaces the last syllable.
  ed.settings().insert_mode = 0;
  EXPECT_EQ(type_syllable(johab("봄"_j)), 1);
  EXPECT_EQ(cur_text().substr(252), johab("봄"_j));
  EXPECT_EQ(cur_text().size(), 254u);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(TypingTest, LiteralBytesAreEnteredAsTheyAre) {
  doc({"ab"});
  at(2, 1);
  enter_literal_byte(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, 0x01);
  EXPECT_EQ(cur_text(), std::string("a\x01" "b"));
  EXPECT_EQ(col(), 3);
  EXPECT_EQ(ed.text.store.edit_line.kind[2], kSingleByte);
}

TEST_F(TypingTest, LiteralEntryReadsOneKeyAndIgnoresKeysWithoutACharacter) {
  doc({"ab"});
  mem->queue_key(0x1E01, 0);  // ^A
  mem->queue_key(0x3B00, 0);  // F1: no character byte
  enter_literal(ed);
  EXPECT_EQ(cur_text(), std::string("\x01" "ab"));
  enter_literal(ed);
  EXPECT_EQ(cur_text(), std::string("\x01" "ab"));
  EXPECT_EQ(col(), 2);
}

// A byte above 0x7F would pair with the byte after it when the line is read
// back: entered literally it only beeps.
TEST_F(TypingTest, ALiteralByteAbove0x7FIsNotWrittenAlone) {
  doc({"ab"});
  at(2, 1);
  const std::size_t tones = mem->tone_count();
  enter_literal_byte(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, 0x84);
  EXPECT_EQ(cur_text(), "ab");
  EXPECT_EQ(col(), 2);
  EXPECT_GT(mem->tone_count(), tones);
  EXPECT_TRUE(pairs_whole());
}

// A loaded line may end in a lead byte alone, a one-byte character: what
// is typed after it, right after it or further right, would become its
// second byte, so nothing is, in either mode, and a message says why; the
// byte itself can be typed before, overwritten and deleted.
TEST_F(TypingTest, NothingIsWrittenAfterALoneLeadByte) {
  doc({"ab\x84"});
  at(9, 1);
  std::string shown;
  when_keys_run_out([&] { shown = screen_text(); });
  type("x");
  EXPECT_NE(shown.find("줄 끝에 홀로 남은 바이트 뒤에는 쓸 수 없습니다."), std::string::npos) << shown;
  for (int insert : {1, 0}) {
    for (int column : {4, 9}) {
      doc({"ab\x84"});
      ed.settings().insert_mode = static_cast<std::uint16_t>(insert);
      at(column, 1);
      type("x");
      EXPECT_EQ(type_syllable(johab("한"_j)), 0) << insert;
      EXPECT_EQ(cur_text(), "ab\x84") << insert << column;
      // The line reads back as it stands (the lone lead is the last byte).
      EXPECT_TRUE(bom::pairs_whole(ed.text.store.edit_line)) << insert << column;
      EXPECT_EQ(ed.text.store.store_edit_line(), 1);
      EXPECT_EQ(text()[0], "ab\x84");
    }
  }
  ed.settings().insert_mode = 1;
  at(1, 1);
  type("z");
  EXPECT_EQ(cur_text(), "zab\x84");
  EXPECT_EQ(ed.text.store.edit_line.kind[4], kSingleByte);
  ed.settings().insert_mode = 0;
  at(4, 1);
  type("y");
  EXPECT_EQ(cur_text(), "zaby");
  doc({"ab\x84"});
  at(4, 1);
  delete_left(ed);
  type("x");
  EXPECT_EQ(cur_text(), "abx");
}

// A key refused after a lone lead byte leaves the document unmodified, as
// it leaves its text; one typed elsewhere marks it.
TEST_F(TypingTest, AKeyRefusedAfterALoneLeadByteLeavesTheDocumentUnmodified) {
  doc({"ab\x84"});
  ed.text.doc.modified = 0;
  at(4, 1);
  Key x = Key::of('x');
  x.character = 'x';
  dispatch_key(ed, x);
  EXPECT_EQ(cur_text(), "ab\x84");
  EXPECT_EQ(ed.text.doc.modified, 0);
  at(1, 1);
  dispatch_key(ed, x);
  EXPECT_EQ(cur_text(), "xab\x84");
  EXPECT_EQ(ed.text.doc.modified, 1);
}

// The syllable in progress is rewritten only over its own pair: with the
// cursor moved off it, the text under the cursor is left alone.
TEST_F(TypingTest, ASyllableIsNeverWrittenOverOtherColumns) {
  doc({"abcdef"});
  at(3, 1);
  ed.input.hangul.hangul_code = code_of(johab("한"_j));
  store_syllable(ed.settings(), ed.text, ed.screen, ed.input);
  EXPECT_EQ(cur_text(), "abcdef");
  store_syllable_and_advance(ed.settings(), ed.text, ed.screen, ed.input);
  EXPECT_EQ(cur_text(), "abcdef");
  EXPECT_TRUE(pairs_whole());
}

}  // namespace
}  // namespace bom::test
