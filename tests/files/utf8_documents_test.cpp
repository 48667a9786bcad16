// UTF-8 documents: detection at load, byte-exact round trips, characters
// without a Johab form, decomposed jamo.
#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

class Utf8Documents : public FilesFixture {
 protected:
  // Loads C:\name; the count of notices shown (each takes an Enter).
  int load_named(const std::string& name, int* notices = nullptr) {
    name_document("C:\\" + name);
    ed->doc_files.load_from_pick = 1;
    for (int i = 0; i < 8; ++i) keys({K_ENTER});
    const std::size_t before = keys_left();
    const int result = load_document(*ed);
    if (notices) *notices = static_cast<int>(before - keys_left());
    mem->reset();
    return result;
  }
};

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
    EXPECT_EQ(ed->doc_files.file_code.code, FILE_CODE_UTF8);
    EXPECT_EQ(ed->doc_files.partial, 0);
    ed->doc.modified = 1;
    ASSERT_EQ(save_document(*ed), 1);
    EXPECT_EQ(dir.read("U.TXT"), file);
  }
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
  EXPECT_EQ(ed->doc_files.file_code.code, FILE_CODE_WANSUNG);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("가"_j.view())});
  // Plain ASCII is valid UTF-8 but holds no multi-byte sequence.
  dir.write("A.TXT", "abc\r\n");
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->doc_files.file_code.code, FILE_CODE_WANSUNG);
  // Under the UTF-8 setting it is UTF-8 and keeps its line ends.
  ed->settings().file_code = FILE_CODE_UTF8;
  ASSERT_EQ(load_named("A.TXT"), 1);
  EXPECT_EQ(ed->doc_files.file_code.code, FILE_CODE_UTF8);
  ed->doc.modified = 1;
  ASSERT_EQ(save_document(*ed), 1);
  EXPECT_EQ(dir.read("A.TXT"), "abc\r\n");
}

TEST_F(Utf8Documents, AMultiByteSequenceLateInTheFileIsFound) {
  std::string file;
  for (int i = 0; i < 400; ++i) file += std::string(100, 'a') + "\n";  // past the first buffer
  file += "한\n";
  dir.write("L.TXT", file);
  ASSERT_EQ(load_named("L.TXT"), 1);
  EXPECT_EQ(ed->doc_files.file_code.code, FILE_CODE_UTF8);
  EXPECT_EQ(lines().back(), std::string("한"_j.view()));
}

TEST_F(Utf8Documents, CharactersWithoutAJohabFormAreCountedAndGuarded) {
  ed->settings().backup_on_save = 0;
  const std::string file = "웃음 \xF0\x9F\x98\x80 caf\xC3\xA9 \xE4\xB8\x82\n";  // emoji, e acute, a Hanja outside KS
  dir.write("E.TXT", file);
  int notices = 0;
  ASSERT_EQ(load_named("E.TXT", &notices), 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(ed->doc_files.partial, 1);
  const std::string mark = "\xD9\x7B";  // 〓 in Johab
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], std::string("웃음 "_j.view()) + mark + " caf" + mark + " " + mark);
  // Saving over the file asks first; No keeps it whole.
  ed->doc.modified = 1;
  keys({K_N});
  EXPECT_EQ(save_document(*ed), 0);
  EXPECT_EQ(dir.read("E.TXT"), file);
}

TEST_F(Utf8Documents, DecomposedJamoAreComposed) {
  // 한 as U+1112 U+1161 U+11AB, then 가 as U+1100 U+1161.
  dir.write("J.TXT", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xA1\n");
  ASSERT_EQ(load_named("J.TXT"), 1);
  EXPECT_EQ(ed->doc_files.partial, 0);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("한가"_j.view())});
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
  ASSERT_EQ(save_document(*ed), 1);
  EXPECT_EQ(dir.read("NEW.TXT"), "새 문서\nx\n");
}

}  // namespace
}  // namespace bom::test
