// Typing reaches the edit journal while the editor waits for the next key
// (its flush due a second after the typing, on the virtual clock); an editor
// that then vanishes without a word (as a kill leaves it) is followed by one
// that offers the journal, and Enter gives the typing back, marked modified.
// An editor that ends as asked leaves no journal; one that is hung up
// leaves its rescue file, which holds the same text, to be offered alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> journals_in(const EditorRun& run) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(run.prog_dir() + "journals", ec))
    names.push_back(entry.path().filename());
  return names;
}

TEST(JournalRecovery, TheTypingOfAVanishedEditorIsOfferedBack) {
  EditorRun run;
  run.docs().write("s.txt", "saved\r\n\x1a");
  const pid_t child = ::fork();
  if (child == 0) {
    type_hangul(run, "gksrmf");
    type_latin(run, " typed ");
    // Gone at once, as SIGKILL leaves it, once the journal holds the typing.
    run.at_wait([&run] {
      if (journals_in(run).empty()) return false;
      ::_exit(0);
    });
    run.run({"s.txt"});
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_EQ(journals_in(run).size(), 1u) << testing::PrintToString(journals_in(run));

  std::string offer;
  std::vector<std::string> lines;
  int modified = 0;
  run.screen_at_wait(offer);
  run.key(KW_ENTER);
  run.at_wait([&] {
    Editor& ed = *run.editor();
    for (std::uint16_t i = 1; i <= ed.text.store.line_count; ++i) lines.emplace_back(ed.text.store.line_text(i));
    modified = ed.text.doc.modified;
    return true;
  });
  run.key(KW_ALT_X);
  run.key(KW_N);
  EXPECT_EQ(run.run({"s.txt"}), 0);
  EXPECT_NE(offer.find("갑자기 끝난 편집의 기록이 있습니다: s.txt"), std::string::npos) << offer;
  EXPECT_NE(offer.find("되살리기"), std::string::npos) << offer;
  EXPECT_EQ(lines, std::vector<std::string>{std::string("한글"_j.view()) + " typed saved"});
  EXPECT_EQ(modified, 1);
  // Quit as asked: no journal is left, and the file is as it was.
  EXPECT_TRUE(journals_in(run).empty());
  EXPECT_EQ(run.docs().read("s.txt"), "saved\r\n\x1a");
}

TEST(JournalRecovery, AHangUpLeavesTheRescueAloneToBeOffered) {
  EditorRun run;
  run.docs().write("s.txt", "saved\r\n\x1a");
  type_latin(run, "typed ");
  // The journal holds the typing before the keys run out and the driver hangs up.
  bool journalled = false;
  run.at_wait([&] {
    journalled = !journals_in(run).empty();
    return journalled;
  });
  EXPECT_EQ(run.run({"s.txt"}), 128 + SIGHUP);
  EXPECT_TRUE(journalled);
  EXPECT_TRUE(run.docs().exists("s.txt.rescue"));
  EXPECT_TRUE(journals_in(run).empty());
}

}  // namespace
}  // namespace bom::test
