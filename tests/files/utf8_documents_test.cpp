// UTF-8 documents: detection at load, byte-exact round trips, characters
// without a Johab form, decomposed jamo.
#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/recent_list.h"
#include "files/rescue.h"
#include "files/work_area_switch.h"
#include "load_fixture.h"

namespace bom::test {
namespace {

using Utf8Documents = LoadFixture;

TEST_F(Utf8Documents, RoundTripsAreByteExact) {
  ed->settings().backup_on_save = 0;
  const std::string body = "한글 문서\n기호 ※★○ 한자 漢字\n\nplain ascii\n";
  std::string crlf;
  for (char c : body) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const std::string bom = "\xEF\xBB\xBF";
  const std::string cases[] = {body, crlf, bom + body, bom + crlf, "끝에 줄바꿈 없음", "a\n가"};
  for (const std::string& file : cases) {
    dir.write("U.TXT", file);
    ASSERT_EQ(load_named("U.TXT"), 1);
    EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
    EXPECT_EQ(ed->text.doc_files.partial, 0);
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(dir.read("U.TXT"), file);
  }
}

// A 0x1A is a character of a UTF-8 line; only a closing one is the DOS end
// marker, and it stays with the last line end before it.
TEST_F(Utf8Documents, EndMarkerBytesAreKept) {
  ed->settings().backup_on_save = 0;
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  };
  const std::string ga(std::string("가"_j.view()));
  const Case cases[] = {
      {"가\x1A나\n", {ga + "\x1A" + std::string("나"_j.view())}},
      {"가\r\nx\r\n\x1A", {ga, "x"}},
      {"가\nx\x1A", {ga, "x"}},
      {"가\n\x1A\x1A", {ga, "\x1A"}},
  };
  for (const Case& c : cases) {
    dir.write("Z.TXT", c.file);
    ASSERT_EQ(load_named("Z.TXT"), 1);
    EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
    EXPECT_EQ(ed->text.doc_files.partial, 0);
    EXPECT_EQ(lines(), c.lines);
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(dir.read("Z.TXT"), c.file);
  }
  // An edit elsewhere keeps the closing line end and 0x1A.
  dir.write("Z.TXT", "가\r\nx\r\n\x1A");
  ASSERT_EQ(load_named("Z.TXT"), 1);
  ASSERT_EQ(ed->text.store.set_line_text(1, ga + "!"), 1);
  ed->text.store.load_edit_line();
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("Z.TXT"), "가!\r\nx\r\n\x1A");
}

TEST_F(Utf8Documents, TextIsHeldInJohab) {
  dir.write("U.TXT", "가 A\n");
  ASSERT_EQ(load_named("U.TXT"), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("가 A"_j.view())});
}

TEST_F(Utf8Documents, WithoutMultiByteSequencesTheSettingDecides) {
  // Wansung 가 (B0 A1) is not valid UTF-8: read as Wansung under that setting.
  ed->settings().file_code = FILE_CODE_WANSUNG;
  dir.write("W.TXT", "\xB0\xA1\r\n\x1A");
  ASSERT_EQ(load_named("W.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("가"_j.view())});
  // Plain ASCII is valid UTF-8 but holds no multi-byte sequence.
  dir.write("A.TXT", "abc\r\n");
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  // Read again under the UTF-8 setting it stays the Wansung document it was
  // (the recent list keeps its code).
  ed->settings().file_code = FILE_CODE_UTF8;
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  // A file not read before is UTF-8 under that setting and keeps its line ends.
  dir.write("B.TXT", "abc\r\n");
  ASSERT_EQ(load_named("B.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("B.TXT"), "abc\r\n");
}

TEST_F(Utf8Documents, AMultiByteSequenceLateInTheFileIsFound) {
  std::string file;
  for (int i = 0; i < 400; ++i) file += std::string(100, 'a') + "\n";  // past the first buffer
  file += "한\n";
  dir.write("L.TXT", file);
  ASSERT_EQ(load_named("L.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
  EXPECT_EQ(lines().back(), std::string("한"_j.view()));
}

TEST_F(Utf8Documents, CharactersWithoutAJohabFormAreCountedAndGuarded) {
  ed->settings().backup_on_save = 0;
  const std::string file = "웃음 \xF0\x9F\x98\x80 caf\xC3\xA9 \xE4\xB8\x82\n";  // emoji, e acute, a Hanja outside KS
  dir.write("E.TXT", file);
  int notices = 0;
  ASSERT_EQ(load_named("E.TXT", &notices), 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(ed->text.doc_files.partial, 1);
  const std::string mark = "\xD9\x7B";  // 〓 in Johab
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], std::string("웃음 "_j.view()) + mark + " caf" + mark + " " + mark);
  // Saving over the file asks first; No keeps it whole.
  ed->text.doc.modified = 1;
  keys({K_N});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(dir.read("E.TXT"), file);
}

TEST_F(Utf8Documents, DecomposedJamoAreComposed) {
  // 한 as U+1112 U+1161 U+11AB, then 가 as U+1100 U+1161.
  dir.write("J.TXT", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xA1\n");
  ASSERT_EQ(load_named("J.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.partial, 0);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("한가"_j.view())});
}

// A syllable held without its vowel or leading consonant (a vowel typed
// first: the fill initial, ㅡ, ㅁ; ㄱ with final ㄴ) is written as its jamo
// in sequence, with Unicode's fillers, and read back as the same code.
TEST_F(Utf8Documents, SyllablesWithoutAVowelOrLeadingConsonantComeBack) {
  ed->settings().backup_on_save = 0;
  dir.write("P.TXT", "가\n");
  ASSERT_EQ(load_named("P.TXT"), 1);
  ASSERT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
  const std::string held = std::string("가"_j.view()) + "\x87\x71" + "\x88\x45" + "x";
  ASSERT_EQ(ed->text.store.set_line_text(1, held), 1);
  ed->text.store.load_edit_line();
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("P.TXT"), "가\u115F\u1173\u11B7\u1100\u1160\u11ABx\n");
  ASSERT_EQ(load_named("P.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.partial, 0);
  EXPECT_EQ(lines(), std::vector<std::string>{held});
}

TEST_F(Utf8Documents, ALongLineIsCutWithoutPartingACharacter) {
  std::string file;
  for (int i = 0; i < 300; ++i) file += "가";
  dir.write("G.TXT", file + "\n");
  ASSERT_EQ(load_named("G.TXT"), 1);
  std::string joined;
  for (const std::string& line : lines()) joined += line;
  std::string expected;
  for (int i = 0; i < 300; ++i) expected += std::string("가"_j.view());
  EXPECT_EQ(joined, expected);
}

TEST_F(Utf8Documents, ANewDocumentUnderTheUtf8SettingGetsLf) {
  ed->settings().file_code = FILE_CODE_UTF8;
  set_lines({std::string("새 문서"_j.view()), "x"});
  name_document("C:\\NEW.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("NEW.TXT"), "새 문서\nx\n");
}


// The recent list's record keeps the code of a UTF-8 document: one that
// holds plain ASCII now comes back as UTF-8 under another setting, and a
// save gives the same bytes back.
TEST_F(Utf8Documents, TheRecentListKeepsTheCodeOfAPlainAsciiUtf8Document) {
  ed->settings().backup_on_save = 0;
  ed->settings().file_code = FILE_CODE_UTF8;
  dir.write("A.TXT", "plain\nascii\n");
  ASSERT_EQ(load_named("A.TXT"), 1);
  ASSERT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
  const int entry = find_recent_entry(ed->files.recent_buffer, "C:\\A.TXT");
  ASSERT_GE(entry, 0);
  EXPECT_EQ(read_recent_entry(ed->files.recent_buffer, entry).code_mark, FILE_CODE_UTF8 + 1);
  // The mark lies in the path field, past any path a document can have.
  EXPECT_EQ(ed->files.recent_buffer[entry * RECENT_ENTRY_BYTES + 81], FILE_CODE_UTF8 + 1);

  // bom.pik written and read back, the setting changed: the code comes back.
  ASSERT_EQ(save_recent_list(ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->files), 1);
  ASSERT_EQ(load_recent_list(ed->places, ed->files), 1);
  ed->settings().file_code = FILE_CODE_JOHAB;
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_UTF8);
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("A.TXT"), "plain\nascii\n");

  // Without the mark (a list from an older version) the setting decides.
  std::fill(ed->files.recent_buffer, ed->files.recent_buffer + RECENT_IMAGE_BYTES, 0);
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
}

TEST_F(Utf8Documents, TheMarkGivesWayToAFileThatIsNoLongerUtf8) {
  ed->settings().file_code = FILE_CODE_UTF8;
  dir.write("A.TXT", "plain\n");
  ASSERT_EQ(load_named("A.TXT"), 1);
  ed->settings().file_code = FILE_CODE_WANSUNG;
  // Another program wrote it in Wansung, or as a DOS document.
  dir.write("A.TXT", "\xB0\xA1\r\n");
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("가"_j.view())});
  // Another file marked, then written as a DOS document of plain ASCII.
  ed->settings().file_code = FILE_CODE_UTF8;
  dir.write("B.TXT", "plain\n");
  ASSERT_EQ(load_named("B.TXT"), 1);
  ASSERT_EQ(recent_code_mark(ed->text, ed->files), FILE_CODE_UTF8 + 1);
  dir.write("B.TXT", "plain\r\n\x1A");
  ed->settings().file_code = FILE_CODE_JOHAB;
  ASSERT_EQ(load_named("B.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
}

// Plain ASCII that ends as a DOS document does is no UTF-8 document, even
// under the UTF-8 setting: its closing 0x1A is not taken for text.
TEST_F(Utf8Documents, PlainAsciiEndingInTheEndMarkerIsADosDocument) {
  ed->settings().file_code = FILE_CODE_UTF8;
  dir.write("D.TXT", "dos\r\n\x1A");
  ASSERT_EQ(load_named("D.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
  EXPECT_EQ(ed->text.doc_files.file_code.end_marker, 1);
}

struct CodeCase {
  const char* title;
  std::uint16_t setting;
  std::uint16_t read_under;  // the setting the document was read under
  std::string file;          // the lines 가 and x in the document's code and form
};

const std::string UTF8_GA_X = "가\nx\n";
const std::string JOHAB_GA_X = std::string("가"_j.view()) + "\r\nx\r\n\x1A";
const std::string JOHAB_LF_GA_X = std::string("가"_j.view()) + "\nx\n";
const std::string WANSUNG_GA_X = "\xB0\xA1\r\nx\r\n\x1A";

// Every way of writing a document: F2, save-as, save-all and the rescue.
class WriteCodes : public LoadFixture, public testing::WithParamInterface<CodeCase> {
 protected:
  void SetUp() override {
    LoadFixture::SetUp();
    ed->settings().backup_on_save = 0;
    const CodeCase& c = GetParam();
    ed->settings().file_code = c.read_under;
    dir.write("DOC.TXT", c.file);
    ASSERT_EQ(load_named("DOC.TXT"), 1);
    ASSERT_EQ(lines(), (std::vector<std::string>{std::string("가"_j.view()), "x"}));
    ed->settings().file_code = c.setting;
    ed->text.doc.modified = 1;
  }
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.title; }

TEST_P(WriteCodes, Save) {
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("DOC.TXT"), GetParam().file);
}

TEST_P(WriteCodes, SaveAs) {
  type("C:\\OTHER.TXT");
  keys({K_ENTER});
  ASSERT_EQ(save_document_as(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("OTHER.TXT"), GetParam().file);
}

TEST_P(WriteCodes, SaveAllFromAnotherArea) {
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  ASSERT_EQ(
      save_all_documents(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
  EXPECT_EQ(dir.read("DOC.TXT"), GetParam().file);
  EXPECT_EQ(ed->text.cur_area, 1);
}

TEST_P(WriteCodes, RescueFromAnotherArea) {
  for (const bool active : {true, false}) {
    if (!active) switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
    const std::vector<RescueOutcome> rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(dir.read(active ? "DOC.TXT.rescue" : "DOC.TXT.rescue2"), GetParam().file);
  }
}

// Every document is written in its own code and form whatever the setting
// has become since it was read: switching the setting converts nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, WriteCodes,
    testing::Values(CodeCase{"utf8_doc_johab_setting", FILE_CODE_JOHAB, FILE_CODE_JOHAB, UTF8_GA_X},
                    CodeCase{"utf8_doc_wansung_setting", FILE_CODE_WANSUNG, FILE_CODE_JOHAB, UTF8_GA_X},
                    CodeCase{"johab_doc_johab_setting", FILE_CODE_JOHAB, FILE_CODE_JOHAB, JOHAB_GA_X},
                    CodeCase{"johab_doc_wansung_setting", FILE_CODE_WANSUNG, FILE_CODE_JOHAB, JOHAB_GA_X},
                    CodeCase{"johab_doc_utf8_setting", FILE_CODE_UTF8, FILE_CODE_JOHAB, JOHAB_GA_X},
                    CodeCase{"johab_lf_doc_utf8_setting", FILE_CODE_UTF8, FILE_CODE_JOHAB, JOHAB_LF_GA_X},
                    CodeCase{"wansung_doc_johab_setting", FILE_CODE_JOHAB, FILE_CODE_WANSUNG, WANSUNG_GA_X},
                    CodeCase{"wansung_doc_utf8_setting", FILE_CODE_UTF8, FILE_CODE_WANSUNG, WANSUNG_GA_X}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace bom::test
