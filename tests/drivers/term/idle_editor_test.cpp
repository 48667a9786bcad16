// The whole editor on the term driver in a pseudo-terminal, left alone: it
// sleeps in poll with no timeout, so it neither wakes nor writes until a key
// comes. The test waits for that state itself, never for a span of time.
#include <sys/types.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frame/program_dir.h"

namespace bom::test {
namespace {

constexpr int kTimeoutMs = 8000;

// The system call the process sleeps in, as /proc shows it ("running" or
// the number and arguments in hexadecimal); empty when it cannot be read.
std::vector<std::string> blocked_call(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// poll(fds, nfds, -1) on x86_64: system call 7 with the timeout -1.
bool sleeps_untimed(const std::vector<std::string>& call) {
  return call.size() > 3 && call[0] == "7" && call[3] == "0xffffffff";
}

TEST(IdleEditor, SleepsWithNoTimeoutAndWritesNothingUntilAKey) {
#ifndef __x86_64__
  GTEST_SKIP() << "reads the x86_64 number of poll";
#endif
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  dir.docs().write("letter.txt", "xyzzy \xed\x95\x9c\xea\xb8\x80\n");
  Launch launch = dir.launch({"letter.txt"});
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(bom.output_shows("yzzy", kTimeoutMs)) << bom.out();
  if (blocked_call(bom.pid()).empty()) GTEST_SKIP() << "/proc/PID/syscall cannot be read here";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
  while (!sleeps_untimed(blocked_call(bom.pid())) && std::chrono::steady_clock::now() < deadline) {
    bom.out();  // keep the pseudo-terminal drained
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ostringstream call;
  for (const std::string& word : blocked_call(bom.pid())) call << word << ' ';
  ASSERT_TRUE(sleeps_untimed(blocked_call(bom.pid()))) << "the editor's wait: " << call.str();
  // Asleep with nothing due, it has nothing to write; still so a while later.
  const std::size_t written = bom.out().size();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(sleeps_untimed(blocked_call(bom.pid())));
  EXPECT_EQ(bom.out().size(), written) << bom.out().substr(written);
  // A key wakes it.
  bom.type("Q");
  ASSERT_TRUE(bom.output_shows("Q", kTimeoutMs)) << bom.out().substr(written);
  bom.type("\x1bx");  // Alt+X, then No to saving
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  bom.type("n");
  const Ending end = bom.wait(5000);
  EXPECT_TRUE(end.exited);
}

}  // namespace
}  // namespace bom::test
