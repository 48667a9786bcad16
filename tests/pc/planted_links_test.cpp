/*
 * Checks that a link another user planted in a shared sticky directory is not followed on the way
 * to printer output, while the user's own links still work. The tests plant links under the other
 * identity, then either print through PrinterPort or call check_planted_links directly. A refusal
 * shows as an I/O error status, or as EACCES from the direct check, and the printing tests then
 * look at the target to see that nothing reached it. Where the process cannot act as another user,
 * SetUp skips and no test body runs.
 */
#include "pc/planted_links.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "other_user.h"
#include "pc/printer_port.h"
#include "temp_dir.h"

namespace bom {
namespace {

class PlantedLinks : public testing::Test {
 protected:
  void SetUp() override {
    if (!test::can_act_as_other_user()) GTEST_SKIP() << "acting as another user needs root";
    shared_ = test::make_shared_sticky_dir(dir_.path());
    // The victim's private file, outside the shared directory.
    dir_.write("private/secret.txt", "secret\n");
    secret_ = dir_ / "private/secret.txt";
  }
  // Another user plants name in the shared directory, pointing at target.
  void plant_link(const std::string& name, const std::string& target) {
    // The symlink call itself runs as the other user, so the link belongs to them; one made
    // directly by the test would count as the user's own.
    ASSERT_TRUE(test::as_other_user([&] { return symlink(target.c_str(), (shared_ + "/" + name).c_str()) == 0; }));
  }

  test::TempDir dir_;
  std::string shared_;
  std::string secret_;
};

TEST_F(PlantedLinks, APrinterFileLinkOfAnotherUserIsNotFollowed) {
  plant_link("out.prn", secret_);
  PrinterPort port(shared_ + "/out.prn");
  const std::uint8_t status = port.print_char('x');
  EXPECT_EQ(status & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
  EXPECT_NE(port.trouble().find("not followed"), std::string::npos) << port.trouble();
  port.end_job();
  EXPECT_EQ(dir_.read("private/secret.txt"), "secret\n");
}

TEST_F(PlantedLinks, ADanglingLinkMakesNoFileWhereItPoints) {
  // made.txt does not exist yet: a create that followed the link would make it in the private
  // directory.
  plant_link("new.prn", dir_ / "private/made.txt");
  PrinterPort port(shared_ + "/new.prn");
  EXPECT_EQ(port.print_char('x') & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
  port.end_job();
  EXPECT_FALSE(dir_.exists("private/made.txt"));
}

TEST_F(PlantedLinks, TheUsersOwnLinksAndLinksOutsideSharedDirectoriesAreFollowed) {
  // The user's own link in the shared directory: appending there is the job.
  ASSERT_EQ(symlink((dir_ / "mine.prn").c_str(), (shared_ + "/mine.prn").c_str()), 0);
  {
    PrinterPort port(shared_ + "/mine.prn");
    EXPECT_EQ(port.print_char('a'), PRINTER_READY);
    EXPECT_EQ(port.end_job(), PRINTER_READY);
  }
  EXPECT_EQ(dir_.read("mine.prn"), "a");
  // A directory of the user's own (not shared): any link there is the user's business.
  ASSERT_EQ(symlink((dir_ / "mine.prn").c_str(), (dir_ / "own-link.prn").c_str()), 0);
  EXPECT_EQ(check_planted_links(dir_ / "own-link.prn").error, 0);
  EXPECT_TRUE(check_planted_links(dir_ / "own-link.prn").final_is_link);
}

TEST_F(PlantedLinks, ALinkOnTheWayToTheNameIsCheckedToo) {
  dir_.make_dir("private/pages");
  plant_link("pages", dir_ / "private/pages");
  // page-001.png does not exist, so this EACCES comes from pages, in the middle of the path.
  EXPECT_EQ(check_planted_links(shared_ + "/pages/page-001.png").error, EACCES);
  EXPECT_EQ(check_planted_links(shared_ + "/pages").error, EACCES);
  // A missing name holds no link to refuse, so the result is 0 and not ENOENT.
  EXPECT_EQ(check_planted_links(shared_ + "/nothing/here").error, 0);
}

TEST_F(PlantedLinks, APreviewIntoAPlantedDirectoryLinkIsAnIoErrorWithTheReason) {
  dir_.make_dir("private/pages");
  plant_link("pages", dir_ / "private/pages");
  PrinterPort port("preview:" + shared_ + "/pages");
  port.set_program_directory(BOM_PROG_DIR);
  // Each byte is still accepted here; the refusal shows only when end_job is called.
  for (char c : std::string("B\r\n\f")) ASSERT_EQ(port.print_char(static_cast<std::uint8_t>(c)), PRINTER_READY);
  EXPECT_EQ(port.end_job() & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
  EXPECT_NE(port.trouble().find("not followed"), std::string::npos) << port.trouble();
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "private/pages"));
}

}  // namespace
}  // namespace bom
