// Printing to a PDF file or a CUPS queue chosen in the Options print
// settings, as a user would: the document's pages arrive under its name, a
// second job asks before it replaces the first, and a queue that is not
// there asks the I/O question with the reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"
#include "support/private_cups.h"
#include "support/command_output.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_O = 0x1800;
constexpr std::uint16_t KW_ALT_F = 0x2100;
constexpr std::uint16_t KW_I = 0x1769;
constexpr std::uint16_t KW_N = 0x316E;
constexpr std::uint16_t KW_O = 0x186F;
constexpr std::uint16_t KW_Y = 0x1579;

void letter(EditorRun& run) {
  run.docs().write("letter.txt", "Dear " + std::string("한글"_j.view()) + ",\r\nsecond line\r\n\x1a");
}

// Options, print settings: the output stepped `steps` times from the port,
// then the name typed; the menu left.
void choose_output(EditorRun& run, int steps, const std::string& name) {
  run.key(KW_ALT_O);
  run.key(KW_I);
  press(run, KW_O, steps);
  run.key(KW_N);
  type_latin(run, name);
  run.key(KW_ENTER);
  run.key(KW_ESC);  // the print dialog
  run.key(KW_ESC);  // the Options menu
}

void print_document(EditorRun& run) {
  run.key(KW_ALT_F);
  run.key(KW_I);
  run.key(KW_Y);
}

TEST(PrintingElsewhere, APdfFileGetsTheDocumentUnderItsNameAndASecondJobAsksFirst) {
  EditorRun run;
  letter(run);
  choose_output(run, 1, "letter.pdf");
  print_document(run);
  std::string made;
  run.screen_at_wait(made);
  run.key(KW_ESC);  // the message that the file was made
  print_document(run);
  std::string asked, first;
  run.at_wait([&] {
    asked = run.screen_text();
    first = run.docs().read("letter.pdf");
    return true;
  });
  run.key(KW_N);  // keep the first
  run.key(KW_ALT_X);
  run.run({"letter.txt"});
  EXPECT_NE(made.find("PDF 화일을 만들었습니다"), std::string::npos) << made;
  EXPECT_NE(asked.find("이미 있는 화일입니다. 덮어 쓸까요?"), std::string::npos) << asked;
  ASSERT_TRUE(run.docs().exists("letter.pdf"));
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(run.docs().read("letter.pdf") == first) << "the first job is kept";
  const std::string pdf = run.docs() / "letter.pdf";
  const std::string info = run_command("pdfinfo '" + pdf + "'").text;
  EXPECT_NE(info.find("Title:           letter.txt"), std::string::npos) << info;
  EXPECT_NE(run_command("pdftotext -raw '" + pdf + "' -").text.find("Dear 한글,\nsecond line"), std::string::npos);
}

TEST(PrintingElsewhere, APortsPdfSinkAsksBeforeReplacingAndYesReplaces) {
  EditorRun run;
  TempDir out;
  out.write("job.pdf", "an older document");
  run.set_lpt1("pdf:" + (out / "job.pdf"));
  letter(run);
  print_document(run);
  std::string asked;
  run.screen_at_wait(asked);
  run.key(KW_Y);
  run.key(KW_ESC);  // the message that the file was made
  run.key(KW_ALT_X);
  run.run({"letter.txt"});
  EXPECT_NE(asked.find("이미 있는 화일입니다. 덮어 쓸까요?"), std::string::npos) << asked;
  EXPECT_EQ(out.read("job.pdf").rfind("%PDF-", 0), 0u);
}

TEST(PrintingElsewhere, APdfWithNoNameGoesBesideTheDocument) {
  EditorRun run;
  letter(run);
  choose_output(run, 1, "");
  print_document(run);
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  run.run({"letter.txt"});
  EXPECT_TRUE(run.docs().exists("letter.pdf"));
}

TEST(PrintingElsewhere, AQueueTakesTheJobAndAMissingOneAsksWithTheReason) {
  TempDir spool;
  PrivateCups cups(spool.path());
  SocketPrinter printer;
  ASSERT_TRUE(cups.add_queue("letters", printer.uri(), true));
  std::string arrived;
  std::thread take([&] { arrived = printer.job(); });

  EditorRun run;
  letter(run);
  choose_output(run, 2, "letters");
  print_document(run);
  std::string took;
  run.screen_at_wait(took);
  run.key(KW_ESC);
  choose_output(run, 0, "");
  run.key(KW_ALT_O);  // the name again: a queue that is not there
  run.key(KW_I);
  run.key(KW_N);
  for (int i = 0; i < 8; ++i) run.key(KW_BACKSPACE);
  type_latin(run, "nosuch");
  run.key(KW_ENTER);
  run.key(KW_ESC);
  run.key(KW_ESC);
  print_document(run);
  std::string asked;
  run.screen_at_wait(asked);
  run.key(KW_N);
  run.key(KW_ALT_X);
  run.run({"letter.txt"});
  if (took.find("인쇄 대기열이 작업을 받았습니다") == std::string::npos) printer.give_up();
  take.join();
  EXPECT_NE(took.find("인쇄 대기열이 작업을 받았습니다: letters-"), std::string::npos) << took;
  EXPECT_EQ(arrived, "Dear " + std::string("한글"_j.view()) + ",\n\rsecond line\n\r\f");
  EXPECT_EQ(cups.job_titles("letters"), std::vector<std::string>{"letter.txt"}) << "one job, under the document's name";
  EXPECT_NE(asked.find("입출력에 문제가 생겼습니다"), std::string::npos) << asked;
  EXPECT_NE(status_row_of(asked).find("nosuch"), std::string::npos) << asked;
}

TEST(PrintingElsewhere, AStoppedSchedulerAsksWithTheReasonAndNothingIsSaidPrinted) {
  TempDir spool;
  PrivateCups cups(spool.path());
  SocketPrinter printer;
  ASSERT_TRUE(cups.add_queue("letters", printer.uri(), true));
  cups.stop();
  EditorRun run;
  letter(run);
  choose_output(run, 2, "letters");
  print_document(run);
  std::string asked;
  run.screen_at_wait(asked);
  run.key(KW_N);
  std::string after;
  run.screen_at_wait(after);
  run.key(KW_ALT_X);
  run.run({"letter.txt"});
  EXPECT_NE(asked.find("입출력에 문제가 생겼습니다"), std::string::npos) << asked;
  EXPECT_NE(status_row_of(asked).find("no print scheduler answers"), std::string::npos) << asked;
  EXPECT_EQ(after.find("받았습니다"), std::string::npos) << after;
}

}  // namespace
}  // namespace bom::test
