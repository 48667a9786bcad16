// The document named on the command line: taken when shorter than 80
// characters, loaded at start, and written back with F2.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstring>
#include <filesystem>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

struct Argument {
  std::size_t length;
  bool taken;
};

class CommandLineTest : public ::testing::TestWithParam<Argument> {};

TEST_P(CommandLineTest, AnArgumentShorterThanEightyCharactersNamesTheDocument) {
  const Argument& a = GetParam();
  const std::string name = std::string(a.length - 4, 'n') + ".txt";
  {
    // As start-up leaves the editor, before the main loop does anything.
    EditorRun run;
    std::string doc_name;
    int doc_named = -1;
    run.run_instead_of_main_loop({name, "second.txt"}, [&](Editor& ed) {
      doc_name = ed.text.doc.doc_name.data();
      doc_named = ed.text.doc.doc_named;
    });
    EXPECT_EQ(doc_named, a.taken ? 1 : 0) << a.length;
    EXPECT_EQ(doc_name, a.taken ? name : "") << a.length;
  }
  // And the whole way: a document named by a full DOS path of that length
  // is loaded, or the editor starts empty. (The editor keeps the full path
  // in the same 80 bytes, so a relative name only fits when its directory
  // is short.)
  EditorRun run;
  std::string path = "C:" + run.docs().path() + "\\";
  for (char& c : path)
    if (c == '/') c = '\\';
  ASSERT_LT(path.size() + 5, a.length) << "the temporary directory's name is too long for this test";
  const std::string file = std::string(a.length - path.size() - 4, 'n') + ".txt";
  run.docs().write(file, "from disk\r\n\x1a");
  run.key(KW_ESC);
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines, {path + file});
  EXPECT_EQ(lines, std::vector<std::string>{a.taken ? "from disk" : ""}) << a.length;
}

INSTANTIATE_TEST_SUITE_P(Lengths, CommandLineTest,
                         ::testing::Values(Argument{40, true}, Argument{79, true}, Argument{80, false},
                                           Argument{120, false}),
                         [](const ::testing::TestParamInfo<Argument>& info) {
                           return "Characters" + std::to_string(info.param.length);
                         });

TEST(CommandLineDocumentTest, LoadsAndSavesWithF2) {
  EditorRun run;
  const std::string hangul = std::string("한글"_j.view());
  run.docs().write("letter.txt", "Dear " + hangul + ",\r\nsecond line\r\n\x1a");
  type_latin(run, "My ");
  run.key(KW_DOWN);
  run.key(KW_END);
  type_hangul(run, "rmf");  // 글
  run.key(KW_F2);
  run.key(KW_ALT_X);  // saved: no question
  std::uint16_t modified = 1;
  const int status = run.run({"letter.txt"}, [&](Editor& ed) { modified = ed.text.doc.modified; });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(modified, 0);
  EXPECT_EQ(run.mem().hang_ups(), 0u);
  EXPECT_EQ(run.docs().read("letter.txt"), "My Dear " + hangul + ",\r\nsecond line" + std::string("글"_j.view()) + "\r\n\x1a");
}

TEST(CommandLineDocumentTest, AMissingDocumentStartsEmptyUnderItsNameAndF2CreatesIt) {
  EditorRun run;
  run.key(KW_ESC);  // the message that a new document begins
  type_latin(run, "new");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  const int status = run.run({"fresh.txt"});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.mem().hang_ups(), 0u);
  // DOS names carry no case: the new file may be created as FRESH.TXT.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(run.docs().path()))
    files.push_back(entry.path().filename().string());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(strcasecmp(files[0].c_str(), "fresh.txt"), 0) << files[0];
  EXPECT_EQ(run.docs().read(files[0]), "new\r\n\x1a");
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

TEST(CommandLineNames, AHostNameWithBlanksOpensAsItStands) {
  EditorRun run;
  run.docs().write("my letter.txt", "dear\r\n\x1a");
  run.key(KW_ALT_X);
  std::string line;
  run.run({"my letter.txt"}, [&](Editor& ed) { line = std::string(ed.text.store.line_text(1)); });
  EXPECT_EQ(line, "dear");
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

TEST(CommandLineNames, AHostNameWithBlanksIsSavedUnderItsOwnName) {
  EditorRun run;
  run.docs().write("my letter.txt", "dear\r\n\x1a");
  run.text("x");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  run.run({"my letter.txt"});
  EXPECT_EQ(run.docs().read("my letter.txt"), "xdear\r\n\x1a");
  EXPECT_FALSE(run.docs().exists("MYLETTER.TXT"));
  EXPECT_FALSE(run.docs().exists("myletter.txt"));
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

TEST(CommandLineNames, ANameThatBeginsWithADashOpensAfterTwoDashes) {
  EditorRun run;
  run.docs().write("-draft.txt", "dashed\r\n\x1a");
  run.key(KW_ALT_X);
  std::string line;
  run.run({"--", "-draft.txt", "ignored.txt"}, [&](Editor& ed) { line = std::string(ed.text.store.line_text(1)); });
  EXPECT_EQ(line, "dashed");
}

}  // namespace
}  // namespace bom::test
