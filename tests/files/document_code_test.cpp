// The code a document is read in, decided from its file's bytes: a small
// corpus of real files, each in its own code, under each of the four
// settings; each is read in its code and saved back byte for byte.
#include <fstream>
#include <sstream>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "files/document_lines.h"
#include "files/document_save.h"
#include "load_fixture.h"

namespace bom::test {
namespace {

using DocumentCodeCorpus = LoadFixture;

std::string corpus_file(const std::string& name) {
  std::ifstream in(std::string(BOM_SOURCE_DIR) + "tests/files/code_corpus/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct CorpusCase {
  const char* file;
  std::uint16_t code;
};

// The first lines of the Korean Debian FAQ in each code (the CP949 one with
// 똠 햏 뷁 added), a Johab file of only 코피 (C5 A1 CF A1, also valid UTF-8)
// and a Wansung file of 째 침 (C2 B0 20 C4 A7, also valid Johab and UTF-8).
constexpr CorpusCase CORPUS[] = {
    {"faq_euckr.txt", FILE_CODE_WANSUNG}, {"faq_cp949.txt", FILE_CODE_CP949},
    {"faq_johab.txt", FILE_CODE_JOHAB},   {"faq_utf8.txt", FILE_CODE_UTF8},
    {"faq_utf8_bom.txt", FILE_CODE_UTF8}, {"kopi_johab.txt", FILE_CODE_JOHAB},
    {"jjae_wansung.txt", FILE_CODE_WANSUNG},
};

TEST_F(DocumentCodeCorpus, EachFileIsReadInItsCodeUnderEverySettingAndSavedBack) {
  ed->settings().backup_on_save = 0;
  for (const CorpusCase& c : CORPUS) {
    const std::string bytes = corpus_file(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    for (std::uint16_t setting : FILE_CODES) {
      ed->settings().file_code = setting;
      // A name of its own for each setting: the recent list would give a
      // name read before the code it was read in.
      const std::string name = std::to_string(&c - CORPUS) + "-" + std::to_string(setting) + ".TXT";
      dir.write(name, bytes);
      ASSERT_EQ(load_named(name), 1);
      // EUC-KR is CP949 without the extension: the setting decides between them.
      const std::uint16_t expected =
          c.code == FILE_CODE_WANSUNG && setting == FILE_CODE_CP949 ? FILE_CODE_CP949 : c.code;
      EXPECT_EQ(ed->text.doc_files.file_code.code, expected) << c.file << " under setting " << setting;
      EXPECT_EQ(ed->text.doc_files.partial, 0) << c.file;
      ed->text.doc.modified = 1;
      ASSERT_EQ(
          save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
      EXPECT_EQ(dir.read(name), bytes) << c.file << " under setting " << setting;
    }
  }
}

TEST_F(DocumentCodeCorpus, TheTextIsTheFilesInEachCode) {
  const std::string kopi = std::string("코피"_j.view());
  const std::string jjae = std::string("째 침"_j.view());
  dir.write("K.TXT", corpus_file("kopi_johab.txt"));
  ASSERT_EQ(load_named("K.TXT"), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{kopi});
  dir.write("J.TXT", corpus_file("jjae_wansung.txt"));
  ASSERT_EQ(load_named("J.TXT"), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{jjae});
  dir.write("P.TXT", corpus_file("faq_cp949.txt"));
  ASSERT_EQ(load_named("P.TXT"), 1);
  ASSERT_FALSE(lines().empty());
  EXPECT_EQ(lines().back(), std::string("똠 햏 뷁"_j.view()));
}

TEST_F(DocumentCodeCorpus, ACodeOtherThanTheSettingsIsToldAndKept) {
  ed->settings().backup_on_save = 0;
  ed->settings().file_code = FILE_CODE_JOHAB;
  dir.write("W.TXT", corpus_file("faq_euckr.txt"));
  int notices = 0;
  ASSERT_EQ(load_named("W.TXT", &notices), 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(other_code_notice(ed->text.doc_files.file_code, FILE_CODE_JOHAB),
            std::string("이 문서는 완성 코드로 읽었습니다."_j.view()));
  // The next save too writes the file's own code, not the setting's.
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("W.TXT"), corpus_file("faq_euckr.txt"));
  // In its own setting's code nothing is said.
  ed->settings().file_code = FILE_CODE_WANSUNG;
  ASSERT_EQ(load_named("W.TXT", &notices), 1);
  EXPECT_EQ(notices, 0);
}

TEST_F(DocumentCodeCorpus, AFileValidInNoCodeIsReadInTheSettingsCode) {
  // 0x80 leads no pair in any code, and is no UTF-8.
  for (std::uint16_t setting : {FILE_CODE_JOHAB, FILE_CODE_WANSUNG, FILE_CODE_CP949}) {
    ed->settings().file_code = setting;
    const std::string name = "N" + std::to_string(setting) + ".TXT";  // not in the recent list
    dir.write(name, "\x80\x41 \xB0\xA1\r\n");
    ASSERT_EQ(load_named(name), 1);
    EXPECT_EQ(ed->text.doc_files.file_code.code, setting);
  }
}

}  // namespace
}  // namespace bom::test
