// On a hang-up every modified area goes to a rescue file of its own.
#include <unistd.h>

#include <cerrno>

#include "files/rescue.h"
#include "files/work_area_switch.h"
#include "files_fixture.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

class RescueTest : public FilesFixture {
 protected:
  // Calls the host's hang-up callback directly. The handler runs inside the call, so rescued is
  // filled when it returns.
  void hang_up() { pc->host()->hang_up(pc->host()->context); }
  std::vector<RescueOutcome> rescued;
};

TEST_F(RescueTest, ModifiedAreasAreWrittenBesideTheirDocumentsOrInTheProgramDirectory) {
  // Set before hang_up, and stores the outcomes in the fixture, as the callback itself hands
  // nothing back to the test.
  pc->set_hang_up_handler([this] { rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text); });
  dir.write("doc.txt", "saved\r\n\x1A");
  // Area 1: a named document, with typing in the line under the cursor
  // that has not reached its record.
  set_lines({"first", "second"});
  name_document("C:\\DOC.TXT");
  ed->text.doc.modified = 1;
  // The characters of the edit line start at index 1, so this turns "first" into "First".
  // store_edit_line then puts it into its record.
  ed->text.store.edit_line.text[1] = 'F';
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  // Area 2: unnamed and modified. Area 3: untouched.
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  set_lines({"draft"});
  ed->text.doc.modified = 1;
  // Back to area 0, so that the edit line below belongs to the named document again.
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);
  // Index 6 is the place right after the five letters. This change is left in the edit line and
  // not stored, so the rescue must store it itself or lose the '!'.
  ed->text.store.edit_line.text[6] = '!';

  hang_up();
  // Two outcomes in area order; the third area has no changes and gets neither an entry nor a
  // file.
  ASSERT_EQ(rescued.size(), 2u);
  // Beside the document, spelled as the host spells it.
  EXPECT_EQ(rescued[0].path, host("doc.txt.rescue"));
  EXPECT_EQ(dir.read("doc.txt.rescue"), "First!\r\nsecond\r\n\x1A");
  EXPECT_EQ(dir.read("doc.txt"), "saved\r\n\x1A");
  // An unnamed area has no directory of its own, so it goes to the program directory, numbered by
  // its index plus one.
  EXPECT_EQ(rescued[1].path, prog_dir / "BOM-RESCUE-2.TXT");
  EXPECT_EQ(prog_dir.read("BOM-RESCUE-2.TXT"), "draft\r\n\x1A");
  EXPECT_FALSE(prog_dir.exists("BOM-RESCUE-3.TXT"));
  // Dialogs end from now on.
  EXPECT_TRUE(pc->hung_up());
}

TEST_F(RescueTest, AnEarlierRescueIsNotOverwritten) {
  set_lines({"again"});
  name_document("C:\\DOC.TXT");
  ed->text.doc.modified = 1;
  // The plain name is taken, so the next one tried is rescue2; there is no rescue1.
  dir.write("DOC.TXT.rescue", "from last time");
  rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(rescued.size(), 1u);
  EXPECT_EQ(rescued[0].path, host("DOC.TXT.rescue2"));
  EXPECT_EQ(dir.read("DOC.TXT.rescue"), "from last time");
  EXPECT_EQ(dir.read("DOC.TXT.rescue2"), "again\r\n\x1A");
}

// A named document that cannot be rescued beside its file falls back to the name an unnamed area
// would get, here number 1 for the first area.
TEST_F(RescueTest, ADirectoryThatCannotBeWrittenSendsTheRescueToTheProgramDirectory) {
  set_lines({"text"});
  name_document("C:\\NOWHERE\\DOC.TXT");  // no such directory
  ed->text.doc.modified = 1;
  ed->settings().file_code = 1;
  rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(rescued.size(), 1u);
  EXPECT_EQ(rescued[0].path, prog_dir / "BOM-RESCUE-1.TXT");
  EXPECT_EQ(prog_dir.read("BOM-RESCUE-1.TXT"), "text\r\n\x1A");
}

// The places are tried in turn: with the state directory missing, the current directory, here the
// one behind drive C:, is next.
TEST_F(RescueTest, WithoutAProgramDirectoryToWriteTheCurrentDirectoryTakesIt) {
  set_lines({"unnamed"});
  ed->text.doc.modified = 1;
  ed->places.state_dir = dir / "no-such-directory/";
  rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(rescued.size(), 1u);
  EXPECT_EQ(rescued[0].path, host("BOM-RESCUE-1.TXT"));
  EXPECT_EQ(dir.read("BOM-RESCUE-1.TXT"), "unnamed\r\n\x1A");
}

// Every name of every place taken: a name with the process number and the
// time is free, and the report says where it went.
TEST_F(RescueTest, WhenEveryNumberedNameIsTakenANameWithTheProcessNumberIsUsed) {
  set_lines({"again"});
  name_document("C:\\DOC.TXT");
  ed->text.doc.modified = 1;
  dir.write("DOC.TXT.rescue", "taken");
  // Together with the plain name this takes the nine names tried first, rescue and rescue2 to
  // rescue9.
  for (int k = 2; k <= 9; ++k) dir.write("DOC.TXT.rescue" + std::to_string(k), "taken");
  rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(rescued.size(), 1u);
  // The time at the end of the name is not known beforehand, so only the part up to it is
  // compared.
  const std::string stem = host("DOC.TXT.rescue-" + std::to_string(::getpid()) + "-");
  EXPECT_EQ(rescued[0].path.substr(0, stem.size()), stem);
  // Cuts the directory and its slash off the host path, as dir.read takes a name relative to the
  // directory.
  EXPECT_EQ(dir.read(rescued[0].path.substr(dir.path().size() + 1)), "again\r\n\x1A");
  for (int k = 2; k <= 9; ++k) EXPECT_EQ(dir.read("DOC.TXT.rescue" + std::to_string(k)), "taken");
  EXPECT_EQ(rescue_report(rescued), std::vector<std::string>{"Unsaved work was kept in " + rescued[0].path});
}

// The name with the process number is tried in the program directory before the current directory
// gets its turn, so the rescue stays in the first place that can be written.
TEST_F(RescueTest, TheUnnamedAreasNamesRunOutTooInBothPlaces) {
  set_lines({"unnamed"});
  ed->text.doc.modified = 1;
  prog_dir.write("BOM-RESCUE-1.TXT", "taken");
  for (int k = 2; k <= 9; ++k) prog_dir.write("BOM-RESCUE-1-" + std::to_string(k) + ".TXT", "taken");
  rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(rescued.size(), 1u);
  const std::string stem = prog_dir / ("BOM-RESCUE-1-" + std::to_string(::getpid()) + "-");
  EXPECT_EQ(rescued[0].path.substr(0, stem.size()), stem);
  // The numbers go before the extension, which keeps the name in the form
  // find_unnamed_rescue_files looks for.
  EXPECT_EQ(rescued[0].path.substr(rescued[0].path.size() - 4), ".TXT");
}

TEST_F(RescueTest, WorkThatCanBeWrittenNowhereIsReportedLost) {
  set_lines({"unnamed"});
  ed->text.doc.modified = 1;
  ed->places.state_dir = dir / "no-such-directory/";
  // A hundred failures outlast the names tried in all places, so no attempt can succeed by running
  // past the fault.
  pc->faults().fail_next(FaultOperation::kCreate, EROFS, 100);
  rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(rescued.size(), 1u);
  EXPECT_EQ(rescued[0].area, 1);
  // An empty path is how a loss is told; rescue_report turns it into the "lost" message and names
  // the area, counted from 1.
  EXPECT_TRUE(rescued[0].path.empty());
  EXPECT_EQ(rescue_report(rescued),
            std::vector<std::string>{"Unsaved work of work area 1 could not be written anywhere: it is lost"});
}

// Text and a name alone do not cause a rescue: the modified mark decides.
TEST_F(RescueTest, NothingModifiedNothingWritten) {
  set_lines({"text"});
  name_document("C:\\DOC.TXT");
  EXPECT_TRUE(rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text).empty());
  EXPECT_FALSE(dir.exists("DOC.TXT.rescue"));
}

}  // namespace
}  // namespace bom::test
