// A document's code and form are its own: the line ends, the last line's
// end and the closing 0x1A it was read with are what a save writes, whatever
// the setting; only a file that shows no form takes the DOS form.
#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "files/area_status.h"
#include "files/document_load.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "load_fixture.h"

namespace bom::test {
namespace {

using DocumentForm = LoadFixture;

const std::string GA = std::string("가"_j.view());
const std::string WANSUNG_GA = "\xB0\xA1";

TEST_F(DocumentForm, EveryFileIsWrittenBackInTheFormItWasReadIn) {
  ed->settings().backup_on_save = 0;
  struct Case {
    const char* name;
    std::uint16_t setting;
    std::string file;
    std::string saved;  // empty: the file as it was
  };
  const Case cases[] = {
      {"dos", FILE_CODE_JOHAB, GA + "\r\nx\r\n\x1A", ""},
      {"lf script", FILE_CODE_JOHAB, "#!/bin/sh\necho " + GA + "\n", ""},
      {"lf script, wansung setting", FILE_CODE_WANSUNG, "#!/bin/sh\necho " + WANSUNG_GA + "\n", ""},
      {"lf without the last line end", FILE_CODE_JOHAB, GA + "\nx", ""},
      {"cr lf without 0x1A", FILE_CODE_WANSUNG, WANSUNG_GA + "\r\nx\r\n", ""},
      {"0x1A right after the text", FILE_CODE_JOHAB, "a\r\nb\x1A", ""},
      {"lf and 0x1A", FILE_CODE_JOHAB, "a\nb\n\x1A", ""},
      {"plain lf under the utf8 setting", FILE_CODE_UTF8, "a\nb\n", ""},
      // No line end and no 0x1A: nothing to go by but the DOS form.
      {"empty", FILE_CODE_JOHAB, "", "\r\n\x1A"},
      {"one line without an end", FILE_CODE_WANSUNG, "abc", "abc\r\n\x1A"},
  };
  for (const Case& c : cases) {
    ed->settings().file_code = c.setting;
    dir.write("F.TXT", c.file);
    ASSERT_EQ(load_named("F.TXT"), 1) << c.name;
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1)
        << c.name;
    EXPECT_EQ(dir.read("F.TXT"), c.saved.empty() ? c.file : c.saved) << c.name;
  }
}

TEST_F(DocumentForm, AnEditedLfFileStaysLf) {
  ed->settings().backup_on_save = 0;
  ed->settings().file_code = FILE_CODE_JOHAB;
  dir.write("RUN.SH", "#!/bin/sh\necho a\n");
  ASSERT_EQ(load_named("RUN.SH"), 1);
  ASSERT_EQ(ed->text.store.set_line_text(2, "echo " + GA), 1);
  ed->text.store.load_edit_line();
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("RUN.SH"), "#!/bin/sh\necho " + GA + "\n");
}

TEST_F(DocumentForm, TheSettingChangesOnlyWhatNewDocumentsGet) {
  ed->settings().backup_on_save = 0;
  ed->settings().file_code = FILE_CODE_WANSUNG;
  dir.write("W.TXT", WANSUNG_GA + "\r\n\x1A");
  ASSERT_EQ(load_named("W.TXT"), 1);
  for (const std::uint16_t setting : {FILE_CODE_JOHAB, FILE_CODE_UTF8}) {
    ed->settings().file_code = setting;
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(dir.read("W.TXT"), WANSUNG_GA + "\r\n\x1A") << setting;
  }
  // A new document takes the setting as it stands at its first save, and
  // keeps that code from then on.
  ed->text.doc.modified = 0;
  ASSERT_EQ(new_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
  mem->reset();
  ASSERT_EQ(ed->text.store.set_line_text(1, GA), 1);
  ed->text.store.load_edit_line();
  ed->settings().file_code = FILE_CODE_JOHAB;
  name_document("C:\\N.TXT");
  ed->text.doc.doc_named = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("N.TXT"), GA + "\r\n\x1A");
  ed->settings().file_code = FILE_CODE_UTF8;
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("N.TXT"), GA + "\r\n\x1A");
}

// Storing the edit line over a line no key changed leaves the file's bytes;
// an edited line loses its trailing blanks as before.
TEST_F(DocumentForm, ALineTheCursorPassesKeepsItsTrailingBlanks) {
  ed->settings().backup_on_save = 0;
  const std::string file = "a  \r\n" + GA + " \r\nc\r\n\x1A";
  dir.write("T.TXT", file);
  ASSERT_EQ(load_named("T.TXT"), 1);
  LineStore& store = ed->text.store;
  for (std::uint16_t line : {1, 2, 3, 2, 1}) {
    ASSERT_EQ(store.store_edit_line(), 1);
    store.cur_line = line;
    store.load_edit_line();
  }
  ASSERT_EQ(store.store_edit_line(), 1);
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("T.TXT"), file);

  store.cur_line = 1;
  store.load_edit_line();
  store.edit_line.text[2] = 'x';
  ASSERT_EQ(store.store_edit_line(), 1);
  store.cur_line = 2;
  store.load_edit_line();
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("T.TXT"), "ax\r\n" + GA + " \r\nc\r\n\x1A");
}

// Compacting the work area moves the records; the lines read from the file
// keep their trailing blanks all the same.
TEST_F(DocumentForm, CompactingKeepsTheLinesAsRead) {
  ed->settings().backup_on_save = 0;
  std::string file;
  for (int i = 0; i < 10; ++i) file += std::string(40, static_cast<char>('0' + i)) + "\r\n";
  file += "a  \r\nb \r\n\x1A";
  dir.write("T.TXT", file);
  ASSERT_EQ(load_named("T.TXT"), 1);
  LineStore& store = ed->text.store;
  // The first ten lines go: their records leave holes below the others.
  store.cur_line = 12;
  store.load_edit_line();
  for (int i = 0; i < 10; ++i) ASSERT_EQ(store.delete_line(1), 1);
  store.cur_line = 2;
  const std::uint8_t* before = store.line_record(2);
  keys({K_ENTER});
  compact_area(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files);
  mem->reset();
  ASSERT_NE(store.line_record(2), before);
  for (std::uint16_t line : {1, 2}) {
    store.cur_line = line;
    store.load_edit_line();
    ASSERT_EQ(store.store_edit_line(), 1);
  }
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("T.TXT"), "a  \r\nb \r\n\x1A");
}

// A Wansung file with first bytes outside the KS rows is read with them
// counted as blanks, and saving over it asks first (No preselected).
TEST_F(DocumentForm, CodesOutsideTheKsRowsMakeTheDocumentPartlyRead) {
  ed->settings().file_code = FILE_CODE_WANSUNG;
  // 0xFE is no KS row and no lead byte of CP949 or Johab: the file is valid
  // in no code and is read in the setting's.
  const std::string file = "\xFE\xA1 \xFE\xB0 " + WANSUNG_GA + "\r\n\x1A";
  dir.write("K.TXT", file);
  int notices = 0;
  ASSERT_EQ(load_named("K.TXT", &notices), 1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(ed->text.doc_files.partial, 1);
  ed->text.doc.modified = 1;
  keys({K_ENTER});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(dir.read("K.TXT"), file);
}

// The recent list keeps each document's code: a file of plain ASCII read
// as a Wansung document is Wansung again when read under another setting.
TEST_F(DocumentForm, TheRecentListKeepsTheDocumentsCode) {
  ed->settings().file_code = FILE_CODE_WANSUNG;
  dir.write("P.TXT", "plain\r\n\x1A");
  ASSERT_EQ(load_named("P.TXT"), 1);
  ASSERT_EQ(load_named("OTHER.TXT"), 1);
  ed->settings().file_code = FILE_CODE_JOHAB;
  ASSERT_EQ(load_named("P.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  // A code that could not hold the file is not kept: a file valid in no
  // code, read in Wansung with its pair counted as a blank, takes the Johab
  // setting when it is read again.
  ed->settings().file_code = FILE_CODE_WANSUNG;
  dir.write("J.TXT", "\xFE\xA1\r\n\x1A");
  ASSERT_EQ(load_named("J.TXT"), 1);
  ASSERT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_WANSUNG);
  ASSERT_EQ(ed->text.doc_files.partial, 1);
  ASSERT_EQ(load_named("OTHER.TXT"), 1);
  ed->settings().file_code = FILE_CODE_JOHAB;
  ASSERT_EQ(load_named("J.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
  // A file never read takes the setting.
  dir.write("Q.TXT", "plain\r\n\x1A");
  ASSERT_EQ(load_named("Q.TXT"), 1);
  EXPECT_EQ(ed->text.doc_files.file_code.code, FILE_CODE_JOHAB);
}

}  // namespace
}  // namespace bom::test
