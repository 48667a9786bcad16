// The work area's status window names the document's code.
#include "files/area_status.h"

#include "config/file_codes.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

class AreaStatusTest : public FilesFixture {
 protected:
  // The screen while the window waits for its key (the idle hang-up ends the wait).
  std::string shown_status() {
    std::string seen;
    pc->set_hang_up_handler([&] { seen = screen_text(); });
    show_area_status(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files);
    return seen;
  }
};

TEST_F(AreaStatusTest, TheWindowSaysTheDocumentsCode) {
  struct Case {
    std::uint16_t setting;
    DocumentCode code;
    const char* shown;
  };
  DocumentCode utf8_crlf_bom;
  utf8_crlf_bom.code = FILE_CODE_UTF8;
  utf8_crlf_bom.bom = 1;
  utf8_crlf_bom.end_marker = 0;
  utf8_crlf_bom.decided = 1;
  DocumentCode johab_lf;
  johab_lf.crlf = johab_lf.end_marker = 0;
  johab_lf.decided = 1;
  // Each label followed by the window's blanks: nothing more is said.
  const Case cases[] = {
      {FILE_CODE_JOHAB, new_document_code(FILE_CODE_JOHAB), "문서 코드 : 조합 CR LF 1A  "},
      // A new document is written as the setting says.
      {FILE_CODE_WANSUNG, new_document_code(FILE_CODE_JOHAB), "문서 코드 : 완성 CR LF 1A  "},
      {FILE_CODE_UTF8, new_document_code(FILE_CODE_UTF8), "문서 코드 : UTF-8 LF  "},
      {FILE_CODE_JOHAB, utf8_crlf_bom, "문서 코드 : UTF-8 CR LF BOM  "},
      // A document read from a file keeps its code and form whatever the setting.
      {FILE_CODE_UTF8, johab_lf, "문서 코드 : 조합 LF  "},
  };
  for (const Case& c : cases) {
    start(FilesOptions());
    ed->settings().file_code = c.setting;
    ed->text.doc_files.file_code = c.code;
    const std::string screen = shown_status();
    EXPECT_NE(screen.find(c.shown), std::string::npos) << c.shown << "\n" << screen;
  }
}

}  // namespace
}  // namespace bom::test
