// Faults a long random soak found, as the key scripts that showed them, run
// on the built editor: a hang fails the test at its time-out.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pair_scan.h"
#include "frame/program_dir.h"

namespace bom::test {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Waits until the process has its own handler for the signal; false when it
// ended first.
bool catches(ChildProcess& child, int signal_number) {
  while (child.running_after(5)) {
    std::ifstream in("/proc/" + std::to_string(child.pid()) + "/status");
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("SigCgt:", 0) != 0) continue;
      if ((std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1)) & 1) return true;
    }
  }
  return false;
}

std::string long_text_line() {
  std::string text = "text";
  for (int i = 0; i < 51; ++i) text += " aaaa";
  return text + "\n";
}

// The wrap cannot add a line (one line per area), the "Too many Lines"
// message is dismissed with a menu hot key (F2) and the syllable that
// began could not be placed: the loop must still wait for keys.
TEST(SoakRegression, ASyllableThatCannotBePlacedAtTheLineLimitDoesNotSpin) {
  ProgramDir dir("mem", {"--force", "--lines", "1,1,1"});
  ASSERT_TRUE(dir.ok()) << dir.error();
  const std::string script = "key 0x011B\n" + long_text_line() +
                             "key 0x180F\nkey 0x256B\nkey 0x3920 0x2\ntext g\nkey 0x3C00\n";
  const Finished done = run_to_end(dir.launch_with_script(script));
  ASSERT_TRUE(done.ending.exited) << "ended by signal " << done.ending.status;
  EXPECT_EQ(done.ending.status, 128 + SIGHUP);  // the hang-up at the script's end
  // The hang-up at the end of the script rescued the line.
  EXPECT_EQ(read_file(dir.path("BOM-RESCUE-1.TXT")).substr(0, 9), "aaaa aaaa");
}

// Area switching, overwrite mode, Hangul typing and the length limit: the
// syllable in progress must stay where the wrap leaves the cursor, so that
// no pair is split (a lone lead byte landed at offset 61 of the rescue).
TEST(SoakRegression, TheWrapThatCannotSplitKeepsEveryPairWhole) {
  ProgramDir dir("mem", {"--force", "--lines", "1,1,1"});
  ASSERT_TRUE(dir.ok()) << dir.error();
  const std::string script =
      "text i\nkey 0x3920 0x2\nkey 0x7A00\nkey 0x2F16\ntext dv1X;u3Zs5\ntext ?l%wD0:_ji\nkey 0x4F00\n"
      "key 0x180F\nkey 0x256B\ntext x9e5*w]3l\ntext moEfbL (/6\nkey 0x7900\nkey 0x3100\nkey 0x2D78\n"
      "text $f7j&\ntext 5.d-Vtupo\ntext + \n";
  const Finished done = run_to_end(dir.launch_with_script(script));
  ASSERT_TRUE(done.ending.exited) << "ended by signal " << done.ending.status;
  EXPECT_EQ(done.ending.status, 128 + SIGHUP) << done.err;
  const std::string rescued = read_file(dir.path("BOM-RESCUE-3.TXT"));
  ASSERT_GT(rescued.size(), 61u);
  EXPECT_EQ(soak::broken_pairs(rescued, false), 0u);
}

// Keys that never stop coming: the editor never waits, so the signal must
// be served by the main loop itself.
// The symbol picker's first page gives all 128 graphic characters, 0xD4 0x80
// to 0xD4 0xFF; a rescue holding the last of them is whole.
TEST(SoakRegression, EveryGraphicCharacterIsAWholePair) {
  std::string all;
  for (int second = 0x80; second <= 0xFF; ++second) all += {'\xD4', static_cast<char>(second)};
  EXPECT_EQ(soak::broken_pairs(all, false), 0u);
  EXPECT_EQ(soak::broken_pairs("\xD4\x7F", false), 1u);
}

TEST(SoakRegression, SigtermIsServedWhileKeysKeepComing) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  // The first keys save the document as FIRST.TXT, type x, mark it as a
  // block and write that to MARK.TXT (^K B, ^K K, ^K W): once MARK.TXT is
  // there the document is modified and the editor is typing. About four
  // million keys follow: many seconds of typing, far more than the signal
  // needs to be served.
  std::string script = "key 0x011B\ntext abc\nkey 0x1100\ntext FIRST.TXT\nkey 0x1C0D\n"
                       "key 0x250B\nkey 0x3062\ntext x\nkey 0x250B\nkey 0x256B\n"
                       "key 0x250B\nkey 0x1177\ntext MARK.TXT\nkey 0x1C0D\n";
  for (int i = 0; i < 80000; ++i) script += "text abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz\nkey 0x0E08\n";
  // The last keys save it as LAST.TXT: that file tells that the keys had
  // run out before the signal was served.
  script += "key 0x011B\nkey 0x011B\nkey 0x1100\ntext LAST.TXT\nkey 0x1C0D\n";
  ChildProcess bom(dir.launch_with_script(script, 1000000000000ull));
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(catches(bom, SIGTERM)) << bom.err();
  // However long start-up and the script's reading take on a loaded machine;
  // the signal follows the block at once, well inside the typing.
  while (!std::filesystem::exists(dir.docs() / "MARK.TXT"))
    ASSERT_TRUE(bom.running_after(10)) << "ended before the block was written\n" << bom.err();
  bom.signal(SIGTERM);
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited) << "SIGTERM not served: ended by signal " << end.status;
  EXPECT_EQ(end.status, 128 + SIGTERM);
  EXPECT_FALSE(std::filesystem::exists(dir.docs() / "LAST.TXT")) << "served only once the keys ran out";
  // Beside the document, which was named by the first save.
  EXPECT_TRUE(std::filesystem::exists(dir.docs() / "FIRST.TXT.rescue"));
}

// The window driver with no display fails at once and says what to do.
TEST(SoakRegression, TheWindowDriverWithoutADisplayFailsAtOnce) {
  ProgramDir dir("sdl", {"--force"});
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch();
  launch.env["DISPLAY"] = "";
  launch.env["WAYLAND_DISPLAY"] = "";
  launch.env["SDL_VIDEODRIVER"] = "";
  launch.env["SDL_AUDIODRIVER"] = "dummy";
  const Finished done = run_to_end(launch);
  ASSERT_TRUE(done.ending.exited) << "ended by signal " << done.ending.status;
  EXPECT_EQ(done.ending.status, 1);
  EXPECT_NE(done.out.find("The screen driver cannot start:"), std::string::npos) << done.out;
  EXPECT_NE(done.out.find("riredoru --driver term"), std::string::npos) << done.out;
}

}  // namespace
}  // namespace bom::test
