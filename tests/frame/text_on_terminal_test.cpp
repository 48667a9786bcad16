// Korean text pasted into the terminal (bracketed paste) or sent by an input
// method (plain UTF-8 bytes), through the terminal driver on a pseudo-terminal
// as a user runs the editor: in the document, after a prefix key, and in a
// prompt, with the stand-in for a character Johab has no form for.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "frame/child_process.h"
#include "frame/program_dir.h"

namespace bom::test {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr const char* kPasteStart = "\033[200~";
constexpr const char* kPasteEnd = "\033[201~";

TEST(TextOnTerminalTest, PastedAndInputMethodTextAfterAPrefixAndInAPrompt) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch({"t.txt"});
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(bom.output_shows("\033[?2004h")) << bom.out();
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("\033[A");  // past the new file's notice: Up, whole in its bytes where a lone Esc waits
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("xyz\033[H");  // Home
  ASSERT_TRUE(bom.wait_until_idle());
  // ^K, then a paste whose b would be ^K B; ^K again, then 글 as an input
  // method sends it (plain bytes), and a paste with an emoji and a line end.
  bom.type(std::string("\x0b") + kPasteStart + "b\xed\x95\x9c" + kPasteEnd);
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("\x0b\xea\xb8\x80");
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type(std::string(kPasteStart) + "\xf0\x9f\x98\x80\r\n" + kPasteEnd);
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("\033OQ");  // F2
  ASSERT_TRUE(bom.wait_until_idle());
  // Alt+W: the save-as prompt; a paste, then input-method bytes, then keys.
  bom.type("\033w");
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type(std::string(kPasteStart) + "\xec\x83\x88" + kPasteEnd + "\xea\xb8\x80" + ".txt\r");
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("\033x");
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited) << bom.out();
  EXPECT_EQ(end.status, 0);
  // 한 D0 65, 글 8B 69, the stand-in 〓 D9 7B; a new document is Johab.
  const std::string expected = "b\xD0\x65\x8B\x69\xD9\x7B\r\nxyz\r\n\x1a";
  EXPECT_EQ(read_file(dir.docs().path() + "/t.txt"), expected);
  EXPECT_EQ(read_file(dir.docs().path() + "/새글.txt"), expected);
}

// A syllable begun with a vowel on the 2-set layout (m a: the fill initial,
// ㅡ and final ㅁ) reaches the terminal whole, as its jamo in sequence.
TEST(TextOnTerminalTest, AVowelFirstSyllableShowsEverythingItHolds) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  dir.docs().write("v.txt", "vowel\r\n\x1a");
  Launch launch = dir.launch({"v.txt"});
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(bom.output_shows("C:v.txt", 5000)) << bom.out();  // the document is up
  // Alt+E, the Input menu, and E in it: Hangul input; then m a.
  bom.type("\033ee");
  bom.type("ma");
  // U+115F U+1173 U+11B7: the leading filler, ㅡ and ㅁ.
  EXPECT_TRUE(bom.output_shows("\xe1\x85\x9f\xe1\x85\xb3\xe1\x86\xb7", 5000)) << bom.out();
  bom.signal(SIGTERM);
  const Ending end = bom.wait(5000);
  EXPECT_TRUE(end.exited);
}

}  // namespace
}  // namespace bom::test
