// The editor told to end with work unsaved (a hang-up, SIGTERM) writes it
// to a rescue file; the next start on the same document offers it, and
// Enter gives the text back, marked modified, for F2 to write over the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"
#include "pc/termination_signal.h"

namespace bom::test {
namespace {

enum class End { kHangUp, kSigterm };

struct Ending {
  const char* title;
  End end;
};

void PrintTo(const Ending& e, std::ostream* out) { *out << e.title; }

class RescueAtNextStart : public ::testing::TestWithParam<Ending> {};

// The first run: Hangul and Latin typed into the document, then the end.
// With SIGTERM it runs in a child, as the signal's mark lasts the process.
bool first_run_ends_with_a_rescue(EditorRun& run, End end) {
  const auto typing = [&] {
    type_hangul(run, "gksrmf");
    type_latin(run, " typed ");
  };
  if (end == End::kHangUp) {
    typing();
    return run.run({"s.txt"}) == 128 + SIGHUP && run.mem().hang_ups() == 1;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    watch_termination_signals();
    typing();
    run.at_wait([] {
      ::raise(SIGTERM);
      return true;
    });
    // The signal, not the end of the keys, ended it: the driver never hung up.
    const int status = run.run({"s.txt"});
    ::_exit(status == 128 + SIGTERM && run.mem().hang_ups() == 0 ? 0 : 10 + static_cast<int>(run.mem().hang_ups()));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_P(RescueAtNextStart, EnterGivesTheTextBack) {
  EditorRun run;
  run.docs().write("s.txt", "saved\r\n\x1a");
  ASSERT_TRUE(first_run_ends_with_a_rescue(run, GetParam().end));
  const std::string expected_line = std::string("한글"_j.view()) + " typed saved";
  const std::string rescued = run.docs().read("s.txt.rescue");
  ASSERT_EQ(rescued, expected_line + "\r\n\x1a");
  EXPECT_EQ(run.docs().read("s.txt"), "saved\r\n\x1a");

  // The second start: the offer, then Enter; the text is checked, F2.
  run.mem().reset();
  run.mem().set_idle_limit(2000);
  std::string offer;
  run.screen_at_wait(offer);
  run.key(KW_ENTER);
  std::vector<std::string> before_save;
  bool modified = false;
  run.at_wait([&] {
    before_save = document_lines(*run.editor());
    modified = run.editor()->text.doc.modified != 0;
    return true;
  });
  run.key(KW_F2);
  // The keys run out: the mem driver hangs up.
  ASSERT_EQ(run.run({"s.txt"}), 128 + SIGHUP);
  EXPECT_NE(offer.find("s.txt.rescue"), std::string::npos) << offer;
  EXPECT_NE(offer.find("이 문서로"), std::string::npos) << offer;
  EXPECT_EQ(before_save, std::vector<std::string>{expected_line});
  EXPECT_TRUE(modified);
  EXPECT_EQ(run.docs().read("s.txt"), rescued);
  EXPECT_FALSE(run.docs().exists("s.txt.rescue"));
}

INSTANTIATE_TEST_SUITE_P(Ends, RescueAtNextStart,
                         ::testing::Values(Ending{"hang_up", End::kHangUp}, Ending{"sigterm", End::kSigterm}),
                         [](const auto& info) { return std::string(info.param.title); });

// With no document named, the unnamed rescue of the last run is offered.
TEST(UnnamedRescueAtNextStart, EnterLoadsItIntoTheFirstArea) {
  EditorRun run;
  run.key(KW_ESC);  // the title
  type_latin(run, "draft");
  ASSERT_EQ(run.run(), 128 + SIGHUP);
  ASSERT_EQ(run.mem().hang_ups(), 1u);

  run.mem().reset();
  run.mem().set_idle_limit(2000);
  run.key(KW_ESC);  // the title
  run.key(KW_ENTER);
  std::vector<std::string> lines;
  ASSERT_EQ(run.run({}, [&](Editor& ed) { lines = document_lines(ed); }), 128 + SIGHUP);
  EXPECT_EQ(lines, std::vector<std::string>{"draft"});
}

}  // namespace
}  // namespace bom::test
