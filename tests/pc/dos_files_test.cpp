/*
 * Holds the DOS file and path layer to DOS behaviour on top of a host directory. The tests put
 * files into the temporary directory under host names, reach them through DOS names, and then look
 * at the host side again to see what really changed. Handles, current directories and the current
 * drive are state of the one emulated PC in the fixture, so the order of calls within a test
 * matters. The last test needs no PC and checks the errno tables directly.
 */
#include <sys/stat.h>
#include <cerrno>

#include <gtest/gtest.h>

#include "pc_fixture.h"

namespace bom {
namespace {

using test::PcTest;

using DosFilesTest = PcTest;

TEST_F(DosFilesTest, CreateWriteSeekReadLength) {
  auto handle = files().create("C:\\NOTES.TXT");
  ASSERT_TRUE(handle.ok());
  // Lower numbers belong to the standard handles, which DOS opens for a program by itself.
  EXPECT_GE(handle.value, FIRST_FILE_HANDLE);
  EXPECT_EQ(files().write(handle.value, "hello, world", 12).value, 12u);
  EXPECT_EQ(files().length(handle.value).value, 12u);
  // Offset 7 is the "w" of "world". The read asks for 16 bytes and gets the 5 that are left, so a
  // short count is no error.
  EXPECT_EQ(files().seek(handle.value, 7, SeekOrigin::kStart).value, 7u);
  char buffer[16] = {};
  auto got = files().read(handle.value, buffer, sizeof buffer);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(std::string(buffer, got.value), "world");
  EXPECT_EQ(files().read(handle.value, buffer, sizeof buffer).value, 0u);  // at the end
  // Five back from the end of 12 is 7, and two on from there is 9.
  EXPECT_EQ(files().seek(handle.value, -5, SeekOrigin::kEnd).value, 7u);
  EXPECT_EQ(files().seek(handle.value, 2, SeekOrigin::kCurrent).value, 9u);
  EXPECT_TRUE(files().close(handle.value).ok());
  EXPECT_EQ(dir.read("NOTES.TXT"), "hello, world");
  EXPECT_EQ(files().open_count(), 0);
}

TEST_F(DosFilesTest, CreateTruncatesAndWriteOfNothingCutsTheFile) {
  dir.write("A.TXT", "0123456789");
  auto handle = files().open("A.TXT", OpenMode::kReadWrite);
  ASSERT_TRUE(handle.ok());
  // In DOS a write of zero bytes cuts the file at the current position, where a plain host write
  // would do nothing. At position 4 "0123456789" becomes "0123".
  files().seek(handle.value, 4, SeekOrigin::kStart);
  EXPECT_TRUE(files().write(handle.value, "", 0).ok());
  files().close(handle.value);
  EXPECT_EQ(dir.read("A.TXT"), "0123");
  dos_write_file("A.TXT", "x");
  EXPECT_EQ(dir.read("A.TXT"), "x");
}

TEST_F(DosFilesTest, OpenModesAreEnforced) {
  dir.write("A.TXT", "abc");
  // Two handles on one file, each with its own mode and position. The refused calls move neither
  // position, so the "X" lands at offset 0 and the reader finds it there, while the writer is
  // still open.
  auto reader = files().open("A.TXT", OpenMode::kRead);
  auto writer = files().open("A.TXT", OpenMode::kWrite);
  ASSERT_TRUE(reader.ok() && writer.ok());
  char byte;
  EXPECT_EQ(files().write(reader.value, "x", 1).error, DosError::kAccessDenied);
  EXPECT_EQ(files().read(writer.value, &byte, 1).error, DosError::kAccessDenied);
  EXPECT_TRUE(files().write(writer.value, "X", 1).ok());
  EXPECT_TRUE(files().read(reader.value, &byte, 1).ok());
  EXPECT_EQ(byte, 'X');
}

TEST_F(DosFilesTest, ErrorNumbers) {
  dir.write("FILE.TXT", "x");
  dir.make_dir("SUB");
  dir.write("RO.TXT", "x");
  chmod((dir / "RO.TXT").c_str(), 0444);
  dir.write("drive_d/OTHER.TXT", "x");
  struct Case {
    const char* what;
    DosError error;
  };
  // The calls run while this array is built, from top to bottom, and their results are matched by
  // index with the expected list below. A new row has to go into both at the same place. The
  // rename of FILE.TXT onto RO.TXT must fail, or the rename after it would miss its source.
  const Case cases[] = {
      {"open missing", files().open("C:\\NONE.TXT", OpenMode::kRead).error},
      {"open in missing dir", files().open("C:\\NODIR\\X.TXT", OpenMode::kRead).error},
      {"open through a file", files().open("C:\\FILE.TXT\\X", OpenMode::kRead).error},
      {"create in missing dir", files().create("C:\\NODIR\\X.TXT").error},
      {"open unmapped drive", files().open("Q:\\X.TXT", OpenMode::kRead).error},
      {"open directory", files().open("C:\\SUB", OpenMode::kRead).error},
      {"create over directory", files().create("C:\\SUB").error},
      {"open read-only for writing", files().open("RO.TXT", OpenMode::kWrite).error},
      {"create over read-only", files().create("RO.TXT").error},
      {"create new over existing", files().create_new("FILE.TXT").error},
      {"delete missing", files().delete_file("NONE.TXT").error},
      {"delete read-only", files().delete_file("RO.TXT").error},
      {"delete directory", files().delete_file("SUB").error},
      {"rename missing", files().rename("NONE.TXT", "X.TXT").error},
      {"rename onto existing", files().rename("FILE.TXT", "RO.TXT").error},
      {"rename across drives", files().rename("C:\\FILE.TXT", "D:\\FILE.TXT").error},
      {"access test missing", files().attributes("NONE.TXT").error},
      {"read bad handle", files().read(12, nullptr, 1).error},
      {"close standard handle", files().close(1).error},
      {"seek bad handle", files().seek(99, 0, SeekOrigin::kStart).error},
  };
  // A missing last name is kFileNotFound, while a missing folder on the way, or a file used as
  // one, is kPathNotFound. An existing target is kFileExists for create_new but kAccessDenied for
  // rename. The read on handle 12 passes a null buffer, so the handle has to be refused before any
  // data is moved.
  const DosError expected[] = {
      DosError::kFileNotFound, DosError::kPathNotFound, DosError::kPathNotFound, DosError::kPathNotFound,
      DosError::kInvalidDrive, DosError::kAccessDenied, DosError::kAccessDenied, DosError::kAccessDenied,
      DosError::kAccessDenied, DosError::kFileExists,   DosError::kFileNotFound, DosError::kAccessDenied,
      DosError::kAccessDenied, DosError::kFileNotFound, DosError::kAccessDenied, DosError::kNotSameDevice,
      DosError::kFileNotFound, DosError::kInvalidHandle, DosError::kInvalidHandle, DosError::kInvalidHandle,
  };
  // Catches a row added to one list and forgotten in the other; it cannot catch rows in a
  // different order.
  static_assert(std::size(cases) == std::size(expected));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].error, expected[i]) << cases[i].what;
  // None of the refused calls may have changed or removed these files.
  EXPECT_EQ(dir.read("FILE.TXT"), "x");
  EXPECT_TRUE(dir.exists("RO.TXT"));
}

TEST_F(DosFilesTest, ErrorTexts) {
  EXPECT_EQ(dos_error_text(DosError::kFileNotFound), "File not found");
  EXPECT_EQ(dos_error_text(DosError::kPathNotFound), "Path not found");
  EXPECT_EQ(dos_error_text(DosError::kTooManyOpenFiles), "Too many open files");
  EXPECT_EQ(dos_error_text(DosError::kAccessDenied), "Access denied");
  EXPECT_EQ(dos_error_text(DosError::kInvalidHandle), "Invalid handle");
  EXPECT_EQ(dos_error_text(DosError::kNoMoreFiles), "No more files");
  EXPECT_EQ(dos_error_text(DosError::kWriteFault), "Write fault error");
  // The enumerators carry the numbers DOS itself uses, so their values must not shift when others
  // are added.
  EXPECT_EQ(static_cast<int>(DosError::kInvalidDrive), 15);
  EXPECT_EQ(static_cast<int>(DosError::kNoMoreFiles), 18);
}

TEST_F(DosFilesTest, FifteenFilesOpenAtOnce) {
  dir.write("A.TXT", "a");
  std::vector<DosHandle> handles;
  // Opening the same file again takes a new handle each time, so one file is enough to fill the
  // table. The sixteenth open is refused until a handle is closed.
  for (int i = 0; i < 15; ++i) {
    auto handle = files().open("A.TXT", OpenMode::kRead);
    ASSERT_TRUE(handle.ok()) << i;
    handles.push_back(handle.value);
  }
  EXPECT_EQ(files().open("A.TXT", OpenMode::kRead).error, DosError::kTooManyOpenFiles);
  files().close(handles[3]);
  auto again = files().open("A.TXT", OpenMode::kRead);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value, handles[3]);  // the lowest free handle, as DOS gave it
  EXPECT_EQ(files().close(handles[3]).error, DosError::kNone);
  // A closed handle is no longer valid, so closing it twice is an error and not a silent success.
  EXPECT_EQ(files().close(handles[3]).error, DosError::kInvalidHandle);
}

TEST_F(DosFilesTest, NamesAreFoundWithoutRegardToCase) {
  dir.write("Report.Txt", "mixed");
  dir.make_dir("Docs/Old");
  dir.write("Docs/Old/memo.txt", "memo");
  EXPECT_EQ(dos_read_file("C:\\REPORT.TXT"), "mixed");
  EXPECT_EQ(dos_read_file("c:\\docs\\OLD\\MEMO.TXT"), "memo");
  EXPECT_EQ(dos_read_file("C:/DOCS/OLD/MEMO.TXT"), "memo");  // "/" as a separator
  EXPECT_EQ(dos_read_file("C:\\DOCS\\OLD\\..\\OLD\\.\\MEMO.TXT"), "memo");
  // A directory reports just the directory bit, without the archive bit that plain files get.
  EXPECT_EQ(files().attributes("C:\\docs").value, ATTR_DIRECTORY);
  // Writing to a name found case-blind writes that file, not a new one.
  dos_write_file("REPORT.TXT", "new");
  // The host name keeps its spelling, and no second file differing by case appears beside it.
  EXPECT_EQ(dir.read("Report.Txt"), "new");
  EXPECT_FALSE(dir.exists("REPORT.TXT"));
}

// Needs a host file system that tells case apart, since the three names must be three files. For
// "NoTeS.TxT" the winner is NOTES.TXT, because capitals come before small letters in byte order:
// "O" is 0x4F and "o" is 0x6F.
TEST_F(DosFilesTest, AnExactSpellingWins) {
  dir.write("notes.txt", "lower");
  dir.write("NOTES.TXT", "upper");
  dir.write("Notes.txt", "mixed");
  EXPECT_EQ(dos_read_file("notes.txt"), "lower");
  EXPECT_EQ(dos_read_file("NOTES.TXT"), "upper");
  EXPECT_EQ(dos_read_file("Notes.txt"), "mixed");
  // No exact spelling: the first in byte order.
  EXPECT_EQ(dos_read_file("NoTeS.TxT"), "upper");
}

TEST_F(DosFilesTest, RenameAndDelete) {
  dos_write_file("DOC.TXT", "text");
  dir.make_dir("SUB");
  ASSERT_TRUE(files().rename("DOC.TXT", "DOC.BAK").ok());
  EXPECT_FALSE(dir.exists("DOC.TXT"));
  EXPECT_EQ(dir.read("DOC.BAK"), "text");
  // A rename may also move the file to another folder of the same drive.
  ASSERT_TRUE(files().rename("C:\\DOC.BAK", "C:\\SUB\\MOVED.TXT").ok());
  EXPECT_EQ(dir.read("SUB/MOVED.TXT"), "text");
  // A change of spelling only.
  ASSERT_TRUE(files().rename("SUB\\MOVED.TXT", "SUB\\Moved.txt").ok());
  // Looked up without regard to case, the new name already exists: it is the file being renamed.
  // That must not count as a taken target, or a change of case could not be made.
  EXPECT_EQ(dir.read("SUB/Moved.txt"), "text");
  EXPECT_FALSE(dir.exists("SUB/MOVED.TXT"));
  ASSERT_TRUE(files().delete_file("sub\\moved.TXT").ok());
  EXPECT_FALSE(dir.exists("SUB/Moved.txt"));
}

TEST_F(DosFilesTest, Attributes) {
  dir.write("PLAIN.TXT", "x");
  dir.write(".hidden", "x");
  dir.write("RO.TXT", "x");
  // Attributes are derived from the host file: no write permission gives read-only, and a leading
  // dot in the name gives hidden.
  chmod((dir / "RO.TXT").c_str(), 0444);
  EXPECT_EQ(files().attributes("PLAIN.TXT").value, ATTR_ARCHIVE);
  EXPECT_EQ(files().attributes(".HIDDEN").value, ATTR_ARCHIVE | ATTR_HIDDEN);
  EXPECT_EQ(files().attributes("RO.TXT").value, ATTR_ARCHIVE | ATTR_READ_ONLY);
  EXPECT_TRUE(files().exists("plain.txt"));
  EXPECT_FALSE(files().exists("none.txt"));
  // Read-only applies to later opens, not to the handle that made the file, so a program can still
  // fill it.
  auto handle = files().create("MADE.TXT", ATTR_ARCHIVE | ATTR_READ_ONLY);
  ASSERT_TRUE(handle.ok());
  EXPECT_TRUE(files().write(handle.value, "ok", 2).ok());  // the new handle may still write
  files().close(handle.value);
  EXPECT_EQ(files().attributes("MADE.TXT").value, ATTR_ARCHIVE | ATTR_READ_ONLY);
}

using DosPathsTest = PcTest;

TEST_F(DosPathsTest, CurrentDirectoryPerDrive) {
  DosPaths& paths = pc->paths();
  dir.make_dir("Docs/Year");
  dir.make_dir("drive_d/Work");
  dir.write("Docs/Year/A.TXT", "c");
  dir.write("drive_d/Work/A.TXT", "d");
  EXPECT_EQ(paths.current_drive(), 'C');
  EXPECT_EQ(paths.current_directory('C').value, "");
  // Typed in capitals, but current_directory() below gives the host's spelling, "Docs\Year".
  ASSERT_TRUE(paths.change_directory("\\DOCS\\YEAR").ok());
  ASSERT_TRUE(paths.change_directory("D:WORK").ok());  // D's own, the current drive stays C:
  EXPECT_EQ(paths.current_drive(), 'C');
  EXPECT_EQ(paths.current_directory('C').value, "Docs\\Year");
  EXPECT_EQ(paths.current_directory('d').value, "Work");
  // A name without a drive starts from the current drive's directory, and "D:A.TXT" from the one
  // D: remembers. The two files differ in content to show which was reached.
  EXPECT_EQ(dos_read_file("A.TXT"), "c");
  EXPECT_EQ(dos_read_file("D:A.TXT"), "d");
  ASSERT_TRUE(paths.set_current_drive('D').ok());
  EXPECT_EQ(dos_read_file("A.TXT"), "d");
  // D: is current here, yet "C:.." starts from C:'s own Docs\Year, goes up to Docs and comes back
  // down.
  EXPECT_EQ(dos_read_file("C:..\\YEAR\\A.TXT"), "c");
  ASSERT_TRUE(paths.change_directory("..").ok());
  EXPECT_EQ(paths.current_directory('D').value, "");
  EXPECT_EQ(paths.change_directory("NOWHERE").error, DosError::kPathNotFound);
  // A file is not a directory, so this gives the same error as a missing one.
  EXPECT_EQ(paths.change_directory("C:\\DOCS\\YEAR\\A.TXT").error, DosError::kPathNotFound);
  EXPECT_EQ(paths.set_current_drive('Q').error, DosError::kInvalidDrive);
  EXPECT_EQ(paths.current_directory('Q').error, DosError::kInvalidDrive);
  // The refused change to Q: leaves the current drive alone.
  EXPECT_EQ(paths.current_drive(), 'D');
}

TEST_F(DosPathsTest, DotDotNeverLeavesTheDrive) {
  // A ".." at the root is dropped. The first two do nothing, ETC is added and taken off by the
  // next one, the fourth does nothing again, and PASSWD alone is left.
  auto location = pc->paths().locate("C:\\..\\..\\ETC\\..\\..\\PASSWD");
  ASSERT_TRUE(location.ok());
  EXPECT_EQ(location.value.components, std::vector<std::string>{"PASSWD"});
  // The file does not exist, and resolve() still gives the host path it would have, in the drive's
  // root.
  auto host = pc->paths().resolve("C:\\..\\..\\X.TXT");
  ASSERT_TRUE(host.ok());
  EXPECT_EQ(host.value.host_path, dir / "X.TXT");
}

TEST_F(DosPathsTest, StartsInTheHostDirectoryOnItsDrive) {
  dir.make_dir("drive_d/Projects/Bom");
  PcSettings settings;
  settings.heap_bytes = 64 * 1024;
  // Drives are indexed from A: as 0, so 2 is C: and 3 is D:. D:'s root lies inside C:'s, so the
  // start directory is under both.
  settings.drives[2] = dir.path();
  settings.drives[3] = dir / "drive_d";
  settings.start_directory = dir / "drive_d/Projects/Bom";
  Pc other(settings);
  EXPECT_EQ(other.paths().current_drive(), 'D');  // the deepest root holding it
  EXPECT_EQ(other.paths().current_directory('D').value, "Projects\\Bom");
  // A drive that does not hold the start directory as its own begins at its root.
  EXPECT_EQ(other.paths().current_directory('C').value, "");
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

TEST(DosErrors, HostErrnoValues) {
  struct Case {
    int host_errno;
    DosError error;
  };
  const Case cases[] = {
      {ENOENT, DosError::kFileNotFound}, {ENOTDIR, DosError::kPathNotFound}, {EMFILE, DosError::kTooManyOpenFiles},
      {EACCES, DosError::kAccessDenied}, {EPERM, DosError::kAccessDenied},   {EBADF, DosError::kInvalidHandle},
      {ENOSPC, DosError::kDiskFull},     {EEXIST, DosError::kFileExists},    {EXDEV, DosError::kNotSameDevice},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_error_of_errno(c.host_errno), c.error) << c.host_errno;
  // Written by the function when it returns true, so it is read just after the EROFS call and not
  // after the ENOSPC one.
  CriticalCode code;
  EXPECT_FALSE(critical_code_of_errno(ENOSPC, HostOperation::kWrite, code));  // a full disk is a short write
  EXPECT_TRUE(critical_code_of_errno(EROFS, HostOperation::kWrite, code));
  EXPECT_EQ(code, CriticalCode::kWriteProtect);
  EXPECT_EQ(error_of_failed_critical(CriticalCode::kGeneralFailure), DosError::kGeneralFailure);
}

}  // namespace
}  // namespace bom
