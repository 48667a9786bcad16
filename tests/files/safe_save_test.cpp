// A save that fails anywhere leaves the previous file as it was; links and
// owners survive a save.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/document_save.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

class SafeSaveTest : public FilesFixture {
 protected:
  // The text must be larger than the free space the faults leave. A line has 156 to 158 characters
  // and a line end, so 300 of them make about 47,900 bytes, and a disk with 20,000 free fills up
  // part way through.
  void SetUp() override {
    FilesFixture::SetUp();
    std::vector<std::string> text;
    for (int i = 0; i < 300; ++i) text.push_back("line " + std::to_string(i) + std::string(150, '.'));
    set_lines(text);
    ed->text.doc.modified = 1;
  }
  // Lists whatever is in the directory, so a forgotten temporary file shows up. Sorted because
  // directory_iterator gives no fixed order.
  std::vector<std::string> files_on_c() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Saves and answers the error message.
  int save_expecting_error() {
    // The Enter closes the error message. If the save fails silently the key stays in the queue,
    // and the check below reports it.
    keys({K_ENTER});
    const int result =
        save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
    EXPECT_EQ(keys_left(), 0u) << "no error was shown";
    return result;
  }
};

const std::string OLD = "the previous contents\r\n\x1A";

struct Fault {
  const char* title;
  bool backup;
  // Called right before the save, after the old file is written and the name set, so the fault
  // hits the save and not the preparation.
  std::function<void(Pc&)> arrange;
};

void PrintTo(const Fault& c, std::ostream* out) { *out << c.title; }

class SaveFaults : public SafeSaveTest, public testing::WithParamInterface<Fault> {};

// Whatever step fails, the result must be the same: 0 returned, the old bytes in place, the text
// still marked modified and no further file in the directory.
TEST_P(SaveFaults, LeaveThePreviousFileIntactAndModifiedSet) {
  ed->settings().backup_on_save = GetParam().backup ? 1 : 0;
  dir.write("DOC.TXT", OLD);
  name_document("C:\\DOC.TXT");
  GetParam().arrange(*pc);
  EXPECT_EQ(save_expecting_error(), 0);
  EXPECT_EQ(dir.read("DOC.TXT"), OLD);
  EXPECT_EQ(ed->text.doc.modified, 1);
  // No temporary file, no backup made from a save that did not happen.
  EXPECT_EQ(files_on_c(), std::vector<std::string>{"DOC.TXT"});
}

// The same rename fault serves two cases. With a backup the first rename is the one that makes the
// backup; without one it is the one that puts the new file in place of the old.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFaults,
    testing::Values(
        Fault{"full_disk", true, [](Pc& pc) { pc.faults().set_free_space('C', 20000); }},
        Fault{"full_disk_no_backup", false, [](Pc& pc) { pc.faults().set_free_space('C', 100); }},
        Fault{"device_fault_on_first_write", true, [](Pc& pc) { pc.faults().fail_next(FaultOperation::kWrite, EIO); }},
        Fault{"device_fault_on_close", false, [](Pc& pc) { pc.faults().fail_next(FaultOperation::kClose, EIO); }},
        Fault{"backup_rename_fails", true, [](Pc& pc) { pc.faults().fail_next(FaultOperation::kRename, EIO); }},
        Fault{"replacement_fails", false, [](Pc& pc) { pc.faults().fail_next(FaultOperation::kRename, EIO); }},
        Fault{"cannot_create", false, [](Pc& pc) { pc.faults().fail_next(FaultOperation::kCreate, EROFS); }}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.title); });

// Replacing a file by a rename needs write permission on the directory, not on the file, so the
// save has to refuse a read-only document by itself.
TEST_F(SafeSaveTest, AReadOnlyDocumentIsRefused) {
  dir.write("RO.TXT", OLD);
  fs::permissions(dir / "RO.TXT", fs::perms::owner_read | fs::perms::group_read);
  name_document("C:\\RO.TXT");
  EXPECT_EQ(save_expecting_error(), 0);
  EXPECT_EQ(dir.read("RO.TXT"), OLD);
}

TEST_F(SafeSaveTest, ThePermissionBitsOfTheOldFileAreKept) {
  ed->settings().backup_on_save = 0;
  dir.write("MODE.TXT", OLD);
  // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
  // that does not take over the old bits is noticed.
  ASSERT_EQ(::chmod(host("MODE.TXT").c_str(), 0640), 0);
  name_document("C:\\MODE.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  struct stat info;
  ASSERT_EQ(::stat(host("MODE.TXT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeSaveTest, ASymbolicLinkStaysALinkAndItsTargetGetsTheText) {
  // The round with a backup comes first, so its LINK.BAK is still there in the second round.
  for (int backup : {1, 0}) {
    ed->settings().backup_on_save = static_cast<std::uint16_t>(backup);
    dir.make_dir("real");
    dir.write("real/target.txt", OLD);
    // Removes the link and not its target. In the first round there is nothing to remove, which
    // fs::remove accepts.
    fs::remove(dir / "LINK.TXT");
    fs::create_symlink(dir / "real/target.txt", dir / "LINK.TXT");
    name_document("C:\\LINK.TXT");
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1)
        << backup;
    EXPECT_TRUE(fs::is_symlink(dir / "LINK.TXT"));
    EXPECT_EQ(dir.read("real/target.txt").substr(0, 6), "line 0");
    if (backup) {
      // The backup must be a plain file with the old text. Renaming the link itself would give a
      // LINK.BAK that still points at the target, and so at the new text.
      EXPECT_FALSE(fs::is_symlink(dir / "LINK.BAK"));
      EXPECT_EQ(dir.read("LINK.BAK"), OLD);
    } else {
      EXPECT_EQ(files_on_c(), (std::vector<std::string>{"LINK.BAK", "LINK.TXT", "real"}));
    }
  }
}

// The save must neither replace the link with a file nor create the missing directory behind it.
TEST_F(SafeSaveTest, ALinkToNothingIsNotWrittenThrough) {
  fs::create_symlink(dir / "gone/target.txt", dir / "DANGLING.TXT");
  name_document("C:\\DANGLING.TXT");
  EXPECT_EQ(save_expecting_error(), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "DANGLING.TXT"));
  EXPECT_FALSE(fs::exists(dir / "gone"));
}

// Renaming a new file over A.TXT would leave B.TXT with the old text and a link count of 1, so a
// file with several names has to be overwritten in place.
TEST_F(SafeSaveTest, AHardLinkKeepsSharingTheFile) {
  ed->settings().backup_on_save = 0;
  dir.write("A.TXT", OLD);
  fs::create_hard_link(dir / "A.TXT", dir / "B.TXT");
  name_document("C:\\A.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(fs::hard_link_count(dir / "A.TXT"), 2u);
  EXPECT_EQ(dir.read("B.TXT"), dir.read("A.TXT"));
  EXPECT_EQ(dir.read("B.TXT").substr(0, 6), "line 0");
  EXPECT_EQ(files_on_c(), (std::vector<std::string>{"A.TXT", "B.TXT"}));
}

TEST_F(SafeSaveTest, AnOverwriteInPlaceThatFailsKeepsTheOldContents) {
  ed->settings().backup_on_save = 0;
  dir.write("A.TXT", OLD);
  fs::create_hard_link(dir / "A.TXT", dir / "B.TXT");
  name_document("C:\\A.TXT");
  // Room for the copy of the old contents and part of the new ones.
  pc->faults().set_free_space('C', OLD.size() + 2000);
  // The copy of the old contents takes 24 bytes, which leaves 2,000 for a text of about 47,900, so
  // the overwrite breaks off part way.
  EXPECT_EQ(save_expecting_error(), 0);
  EXPECT_EQ(ed->text.doc.modified, 1);
  // Copying the old contents back takes no new room: they are in place again.
  EXPECT_EQ(files_on_c(), (std::vector<std::string>{"A.TXT", "B.TXT"}));
  EXPECT_EQ(dir.read("A.TXT"), OLD);

  // When they cannot be copied back (every write after the copy's write
  // and flush fails), the copy beside the document, named after it, keeps them.
  pc->faults().clear();
  // Two writes pass and the next thousand fail, enough to stop the new text and the attempt to put
  // the old one back.
  pc->faults().fail_after(FaultOperation::kWrite, EACCES, 2, 1000);
  EXPECT_EQ(save_expecting_error(), 0);
  EXPECT_EQ(ed->text.doc.modified, 1);
  // The copy stays because it may now be the one whole version of the old text. It must not be
  // cleaned up like an ordinary temporary file.
  EXPECT_EQ(files_on_c(), (std::vector<std::string>{"A.TXT", "A.TXT.bom-old", "B.TXT"}));
  EXPECT_EQ(dir.read("A.TXT.bom-old"), OLD);

  // When not even the copy can be made, the document is not touched.
  pc->faults().clear();
  fs::remove(dir / "A.TXT.bom-old");
  dir.write("A.TXT", OLD);
  pc->faults().fail_next(FaultOperation::kOpen, EIO, 1);
  EXPECT_EQ(save_expecting_error(), 0);
  EXPECT_EQ(dir.read("A.TXT"), OLD);
  EXPECT_EQ(files_on_c(), (std::vector<std::string>{"A.TXT", "B.TXT"}));
}

TEST_F(SafeSaveTest, AFileOfAnotherOwnerKeepsItsOwner) {
  // Without these rights chown fails, and the test could not be set up.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file away needs the superuser";
  ed->settings().backup_on_save = 0;
  dir.write("THEIRS.TXT", OLD);
  ASSERT_EQ(::chown(host("THEIRS.TXT").c_str(), 4321, 4321), 0);
  name_document("C:\\THEIRS.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  struct stat info;
  ASSERT_EQ(::stat(host("THEIRS.TXT").c_str(), &info), 0);
  // A file made anew would belong to the user running the test, so the save has to keep or restore
  // the owner.
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(dir.read("THEIRS.TXT").substr(0, 6), "line 0");
}

}  // namespace
}  // namespace bom::test
