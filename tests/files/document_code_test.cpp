// The code a document is read in, decided from its file's bytes: a small
// corpus of real files, each in its own code, under each of the four
// settings; each is read in its code and saved back byte for byte.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "../chars/iconv_codec.h"
#include "chars/korean_literal.h"
#include "chars/utf8_johab.h"
#include "config/file_codes.h"
#include "files/document_lines.h"
#include "files/document_load.h"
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

const char* iconv_name(std::uint16_t code) {
  return code == FILE_CODE_WANSUNG ? "EUC-KR" : code == FILE_CODE_UTF8 ? "UTF-8" : code == FILE_CODE_CP949 ? "CP949" : "JOHAB";
}

// The file's text as iconv reads it in `code`, lines joined by LF, without
// CRs, a UTF-8 byte order mark, the closing 0x1A and the last line end;
// nothing when iconv finds a byte that is not of the code.
std::optional<std::string> iconv_reading(std::string bytes, std::uint16_t code) {
  if (code == FILE_CODE_UTF8 && bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  IconvCodec codec("UTF-8", iconv_name(code));
  EXPECT_TRUE(codec.ok()) << iconv_name(code);
  std::optional<std::string> text = codec.convert(bytes);
  if (!text) return text;
  std::string lines;
  for (std::size_t i = 0; i < text->size(); ++i)
    if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')) lines += (*text)[i];
  return lines;
}

// The re-read command, by hand, for every file under every setting: each
// of the four codes gives that code's reading of the bytes (iconv's, where
// the bytes are of that code, the characters the document cannot hold
// shown as 〓; where they are not, the document is marked partly read, so
// that saving over the file asks first; Johab and UTF-8 hold any bytes as
// they are). Read again in its own code the file saves back as it was.
TEST_F(DocumentCodeCorpus, ReadingAgainInEachCodeGivesThatCodesReading) {
  ed->settings().backup_on_save = 0;
  // With the files of the editing tests: a shell script, UTF-8 with a 0x1A
  // inside a line, the FAQ in DOS form.
  std::vector<CorpusCase> corpus(std::begin(CORPUS), std::end(CORPUS));
  for (const char* other : {"../../e2e/corpus/run.sh", "../../e2e/corpus/end-marker-utf8.txt",
                            "../../e2e/corpus/faq-johab.txt", "../../e2e/corpus/faq-utf8-bom.txt"})
    corpus.push_back({other, 0});
  for (const CorpusCase& c : corpus) {
    const std::string bytes = corpus_file(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    for (std::uint16_t setting : FILE_CODES) {
      ed->settings().file_code = setting;
      const std::string name = "R" + std::to_string(&c - corpus.data()) + "-" + std::to_string(setting) + ".TXT";
      dir.write(name, bytes);
      ASSERT_EQ(load_named(name), 1);
      const std::uint16_t own = ed->text.doc_files.file_code.code;
      for (std::uint16_t code : FILE_CODES) {
        const std::string where = std::string(c.file) + " under " + std::to_string(setting) + " in " + iconv_name(code);
        for (int i = 0; i < 8; ++i) keys({K_ENTER});
        ASSERT_EQ(read_document_in_code(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                        ed->io_buffer, code),
                  1)
            << where;
        mem->reset();
        EXPECT_EQ(ed->text.doc_files.file_code.code, code) << where;
        EXPECT_EQ(ed->text.doc.modified, 0) << where;
        std::string shown;
        for (std::uint16_t i = 1; i <= ed->text.store.line_count; ++i) {
          if (i > 1) shown += '\n';
          johab_to_utf8(ed->text.store.line_text(i), shown, &ed->text.doc_files.foreign_chars);
        }
        const std::optional<std::string> reading = iconv_reading(bytes, code);
        if (reading && ed->text.doc_files.partial == 0)
          EXPECT_EQ(shown, *reading) << where;
        else if (reading) EXPECT_NE(shown.find("\u3013"), std::string::npos) << where << ": only stand-ins differ";
        else if (code != FILE_CODE_JOHAB && code != FILE_CODE_UTF8)
          EXPECT_EQ(ed->text.doc_files.partial, 1) << where;
        else EXPECT_EQ(ed->text.doc_files.partial, 0) << where;
      }
      ASSERT_EQ(read_document_in_code(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                      ed->io_buffer, own),
                1);
      ed->text.doc.modified = 1;
      ASSERT_EQ(
          save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
      EXPECT_EQ(dir.read(name), bytes) << c.file << " under " << setting;
    }
  }
}

// A code picked by hand is the document's from then on: the recent list
// keeps it, and the file opens in it again while it is valid there, though
// the bytes look more like another code ("째 침" in EUC-KR is also Johab).
TEST_F(DocumentCodeCorpus, ACodePickedByHandComesBackWithTheRecentList) {
  ed->settings().file_code = FILE_CODE_WANSUNG;
  dir.write("H.TXT", corpus_file("jjae_wansung.txt"));
  ASSERT_EQ(load_named("H.TXT"), 1);
  ASSERT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  ASSERT_EQ(read_document_in_code(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                  ed->io_buffer, FILE_CODE_JOHAB),
            1);
  ASSERT_EQ(load_named("H.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
  // Changed by another program into a code the kept one cannot read, the
  // file is decided again.
  dir.write("H.TXT", corpus_file("faq_cp949.txt"));
  ASSERT_EQ(load_named("H.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_CP949);
}

// An unnamed document has no file to read again; a file gone since leaves
// the text as it is.
TEST_F(DocumentCodeCorpus, ReadingAgainNeedsTheFile) {
  EXPECT_EQ(read_document_in_code(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                  ed->io_buffer, FILE_CODE_WANSUNG),
            0);
  dir.write("G.TXT", corpus_file("kopi_johab.txt"));
  ASSERT_EQ(load_named("G.TXT"), 1);
  std::filesystem::remove(dir / "G.TXT");
  for (int i = 0; i < 4; ++i) keys({K_ENTER});
  EXPECT_EQ(read_document_in_code(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                  ed->io_buffer, FILE_CODE_WANSUNG),
            0);
  mem->reset();
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("코피"_j.view())});
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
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

// Lines that end with the first `before` bytes of `end` (CR LF or LF) as the
// last bytes of the file's first read through the I/O buffer and the rest as
// the first bytes of the next.
std::string lines_across_the_read_buffer(const std::string& first_line, const std::string& end, std::size_t before) {
  std::string text = first_line + end;
  while (text.size() + 100 + end.size() + 100 < IO_BUFFER_SIZE) text += std::string(100, 'a') + end;
  text += std::string(IO_BUFFER_SIZE - before - text.size(), 'b') + end;
  return text + "last" + end;
}

TEST_F(DocumentCodeCorpus, TheLineEndsAreFoundAcrossTheReadBuffer) {
  const std::string utf8_ga = "\xEA\xB0\x80";
  struct Case {
    const char* name;
    std::uint16_t setting;
    std::string file;
    std::uint16_t code;
    int crlf;
  };
  const Case cases[] = {
      {"CR LF parted by the buffer", FILE_CODE_UTF8, lines_across_the_read_buffer(utf8_ga, "\r\n", 1), FILE_CODE_UTF8, 1},
      {"a lone LF first in the next read", FILE_CODE_UTF8, lines_across_the_read_buffer(utf8_ga, "\n", 0), FILE_CODE_UTF8, 0},
      {"a lone LF in a DOS file", FILE_CODE_JOHAB, lines_across_the_read_buffer("a", "\n", 0) + "\x1A", FILE_CODE_JOHAB, 0},
  };
  for (const Case& c : cases) {
    ed->settings().file_code = c.setting;
    const std::string name = std::to_string(&c - cases) + "-LINES.TXT";
    dir.write(name, c.file);
    ASSERT_EQ(load_named(name), 1) << c.name;
    EXPECT_EQ(ed->text.doc_files.file_code.code, c.code) << c.name;
    EXPECT_EQ(ed->text.doc_files.file_code.crlf, c.crlf) << c.name;
  }
}

// A DOS file whose closing 0x1A is the next read's only byte: the LF before
// it, the last of the first read, still ends the last line.
TEST_F(DocumentCodeCorpus, AnEndMarkerAloneInTheLastReadKeepsTheLastLineEnded) {
  for (const std::uint16_t setting : {FILE_CODE_JOHAB, FILE_CODE_WANSUNG}) {
    ed->settings().file_code = setting;
    std::string file = "a\r\n";
    while (file.size() + 102 <= IO_BUFFER_SIZE) file += std::string(100, 'a') + "\r\n";
    file += std::string(IO_BUFFER_SIZE - 2 - file.size(), 'b') + "\r\n\x1A";
    ASSERT_EQ(file.size(), IO_BUFFER_SIZE + 1);
    dir.write("MARK.TXT", file);
    ASSERT_EQ(load_named("MARK.TXT"), 1) << setting;
    EXPECT_EQ(ed->text.doc_files.file_code.end_marker, 1) << setting;
    EXPECT_EQ(ed->text.doc_files.file_code.final_eol, 1) << setting;
  }
}

}  // namespace
}  // namespace bom::test
