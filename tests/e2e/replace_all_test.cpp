// Replacing every blank of a document at once (^Q A, options "gna"): only
// blanks that are text of a line are replaced, empty lines stay empty, and
// the command goes on past them to the end of the document.
#include <gtest/gtest.h>

#include "e2e/korean_faq.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_A = 0x1E61;
constexpr std::uint16_t KW_SPACE = 0x3920;

// ^Q A, a blank for the search text, the replacement, options "gna". As the
// first key of a prompt a blank keeps the text offered: the second one is
// the text.
void replace_all_blanks(EditorRun& run, const std::string& replacement) {
  run.key(KW_CTRL_Q);
  run.key(KW_A);
  press(run, KW_SPACE, 2);
  run.key(KW_ENTER);
  type_latin(run, replacement);
  run.key(KW_ENTER);
  type_latin(run, "gna");
  run.key(KW_ENTER);
}

std::string blanks_replaced(const std::string& text, const std::string& replacement) {
  std::string out;
  for (char c : text) out += c == ' ' ? replacement : std::string(1, c);
  return out;
}

TEST(ReplaceAllTest, BlanksAreReplacedOnlyWhereTheLinesHoldThem) {
  for (const std::string replacement : {"_", ""}) {
    SCOPED_TRACE("replacement '" + replacement + "'");
    EditorRun run;
    run.docs().write("blanks.txt", "a b c\r\nd e f\r\n\r\ng h\r\n\x1a");
    replace_all_blanks(run, replacement);
    std::vector<std::string> lines;
    screen_when_keys_run_out(run, &lines, {"blanks.txt"});
    const std::vector<std::string> want = {blanks_replaced("a b c", replacement),
                                           blanks_replaced("d e f", replacement), "",
                                           blanks_replaced("g h", replacement)};
    EXPECT_EQ(lines, want);
  }
}

// The Korean FAQ starts with an empty line: replacing its blanks with
// nothing reaches every line, and each line is the one read less its blanks.
TEST(ReplaceAllTest, EveryBlankOfTheKoreanFaqGoes) {
  const std::string faq = korean_faq();
  ASSERT_FALSE(faq.empty()) << "the Debian package debian-faq-ko is not installed";
  ASSERT_EQ(faq.substr(0, 1), "\n");
  EditorRun run;
  run.docs().write("faq.txt", faq);
  run.key(KW_ESC);  // the notice of the characters read as stand-ins
  std::vector<std::string> read;
  run.at_wait([&] {
    read = document_lines(*run.editor());
    return true;
  });
  replace_all_blanks(run, "");
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines, {"faq.txt"});
  ASSERT_EQ(read.size(), 3867u);
  ASSERT_EQ(lines.size(), read.size());
  int wrong = 0;
  for (std::size_t i = 0; i < read.size(); ++i) {
    // In Johab a blank byte is always a blank: no second byte is 0x20.
    if (lines[i] != blanks_replaced(read[i], "") && ++wrong <= 3) ADD_FAILURE() << "line " << i + 1;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace bom::test
