// The File menu's shell on the terminal driver, as a user in a terminal
// meets it: the terminal handed to the interpreter in its ordinary modes,
// the interpreter's own output, and the editor back as it was after exit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "frame/program_dir.h"

namespace bom::test {
namespace {

constexpr const char* kAlternateScreenOn = "\033[?1049h";
constexpr const char* kAlternateScreenOff = "\033[?1049l";
constexpr const char* kBanner = "Type 'Exit' to return to BOM.";

std::size_t count_of(const std::string& text, const std::string& part, std::size_t from = 0) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part, from); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Waits until the output holds `part` `times` times after `from`; false
// when the editor ended first.
bool shows_times(ChildProcess& bom, const std::string& part, std::size_t times, std::size_t from) {
  for (;;) {
    const bool ended = !bom.running_after(20);
    const std::string out = bom.out();
    if (out.size() > from && count_of(out, part, from) >= times) return true;
    if (ended) return false;
  }
}

TEST(ShellOnTerminalTest, TheTerminalIsHandedOverAndTakenBack) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  dir.docs().write("letter.txt", "xyzzy\r\n\x1a");
  Launch launch = dir.launch({"letter.txt"});
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  launch.env["COMSPEC"] = "/bin/sh";
  launch.env["PS1"] = "$ ";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(bom.output_shows("yzzy")) << bom.out();  // the cursor stands on the x
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("Q");
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("\033f");  // Alt+F
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("d");
  ASSERT_TRUE(bom.output_shows(kBanner)) << bom.out();
  const std::string at_banner = bom.out();
  const std::size_t banner = at_banner.find(kBanner);
  // The alternate screen was left before the interpreter wrote anything.
  EXPECT_LT(at_banner.rfind(kAlternateScreenOff, banner), banner);

  bom.type("echo 한글\r");
  // Echoed by the terminal as typed (cooked mode), then the command's output.
  ASSERT_TRUE(shows_times(bom, "한글", 2, banner)) << bom.out().substr(banner);
  EXPECT_NE(bom.out().find("echo 한글", banner), std::string::npos);
  bom.type("exit\r");
  ASSERT_TRUE(shows_times(bom, kAlternateScreenOn, 1, banner)) << bom.out().substr(banner);
  ASSERT_TRUE(shows_times(bom, "yzzy", 1, banner)) << bom.out().substr(banner);
  ASSERT_TRUE(bom.wait_until_idle());

  // The keys reach the editor again: Alt+X, and yes to saving.
  bom.type("\033x");
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("y");
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
  std::ifstream in(dir.docs() / "letter.txt", std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "Qxyzzy\r\n\x1a");
}

}  // namespace
}  // namespace bom::test
