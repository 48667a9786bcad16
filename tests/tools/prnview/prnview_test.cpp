// The preview tool as the preview sink runs it: pages of a job into a
// directory, a second job beside the first, names planted by another user.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "other_user.h"
#include "temp_dir.h"

namespace bom::test {
namespace {

struct ToolRun {
  // Stays -1 when the tool could not be started, and is -1 again when it was ended by a signal, so
  // it cannot be taken for success.
  int status = -1;
  std::string output;  // standard output and error
};

// prnview --out dir on a job given on its input.
ToolRun prnview(const std::string& dir, const std::string& job, const TempDir& work) {
  work.write("job.prn", job);
  // popen passes on standard output only; 2>&1 joins the error messages to it, which the tests
  // search too.
  const std::string command = std::string("'") + BOM_PROG_DIR + "prnview' --out '" + dir + "' '" + (work / "job.prn") +
                              "' 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[512];
  // Reads up to the end of the output before pclose waits, so the tool cannot hang on a full pipe.
  // The chunk is not zero-terminated, hence the append by length.
  for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.output.append(chunk, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string sheets(int count) {
  // ESC @ resets the printer. Every sheet is then one printed line and a form feed, so the number
  // of pages equals count.
  std::string job = "\x1b@";
  for (int i = 0; i < count; ++i) job += "B\r\n\f";
  return job;
}

TEST(Prnview, EverySheetIsWrittenAndASecondJobFollowsTheFirst) {
  TempDir work;
  const std::string dir = work / "pages";
  const ToolRun first = prnview(dir, sheets(18), work);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, "18 pages written to " + dir + "\n");
  EXPECT_TRUE(work.exists("pages/page-018.png"));
  const std::string first_page = work.read("pages/page-001.png");
  const ToolRun second = prnview(dir, sheets(2), work);
  ASSERT_EQ(second.status, 0) << second.output;
  // Numbering goes on from the highest page there: 18 + 1 = 19 up to 18 + 2 = 20. The message
  // names the range only when the job does not start at page 1.
  EXPECT_EQ(second.output, "2 pages written to " + dir + " (page-019.png to page-020.png)\n");
  EXPECT_EQ(work.read("pages/page-001.png"), first_page) << "the first job's pages stay";
  EXPECT_FALSE(work.exists("pages/page-021.png"));
}

class PrnviewShared : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running.
    if (!can_act_as_other_user()) GTEST_SKIP() << "acting as another user needs root";
    shared_ = make_shared_sticky_dir(work_.path());
    work_.write("private/secret.txt", "secret\n");
  }
  TempDir work_;
  std::string shared_;
};

TEST_F(PrnviewShared, APlantedPageLinkIsPassedOverAndItsTargetKept) {
  const std::string dir = shared_ + "/pages";
  ASSERT_EQ(mkdir(dir.c_str(), 0777), 0);
  // The mode given to mkdir is cut by the umask; chmod sets it in full, with the sticky bit, so
  // the other user can create the link here.
  chmod(dir.c_str(), 01777);
  ASSERT_TRUE(as_other_user([&] {
    return symlink((work_ / "private/secret.txt").c_str(), (dir + "/page-001.png").c_str()) == 0;
  }));
  const ToolRun run = prnview(dir, sheets(1), work_);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(work_.read("private/secret.txt"), "secret\n");
  // symlink_status looks at the entry itself, so a link to a regular file would not pass. The page
  // took the next free number, 002.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir + "/page-002.png")));
}

TEST_F(PrnviewShared, APlantedDirectoryLinkIsRefused) {
  work_.make_dir("private/elsewhere");
  ASSERT_TRUE(as_other_user([&] {
    return symlink((work_ / "private/elsewhere").c_str(), (shared_ + "/pages").c_str()) == 0;
  }));
  const ToolRun run = prnview(shared_ + "/pages", sheets(1), work_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("not followed"), std::string::npos) << run.output;
  // The exit status alone would not show pages written through the link before the refusal.
  EXPECT_TRUE(std::filesystem::is_empty(work_ / "private/elsewhere"));
}

}  // namespace
}  // namespace bom::test
