// A Wansung line longer than a line holds is cut into full lines, however
// its parts read from the file shrink in the conversion: no short line is
// left in the middle of it.
#include "config/file_codes.h"
#include "files/document_load.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

class WansungLongLines : public FilesFixture {};

TEST_F(WansungLongLines, ALongLineIsCutIntoFullLinesOnly) {
  ed->settings().file_code = FILE_CODE_WANSUNG;
  // 햏 as the eight bytes of its make-up sequence (two in Johab), then 600 가.
  std::string line = "\xA4\xD4\xA4\xBE\xA4\xC0\xA4\xB7";
  for (int i = 0; i < 600; ++i) line += "\xB0\xA1";
  dir.write("LONG.TXT", line + "\r\nnext\r\n\x1A");
  name_document("C:\\LONG.TXT");
  ed->text.doc_files.load_from_pick = 1;
  for (int i = 0; i < 6; ++i) keys({K_ENTER});  // the notice of cut lines
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  const std::vector<std::string> got = lines();
  ASSERT_GE(got.size(), 3u);
  std::size_t total = 0;
  for (std::size_t i = 0; i + 2 < got.size(); ++i) {
    EXPECT_EQ(got[i].size(), 254u) << "line " << i + 1;
    total += got[i].size();
  }
  total += got[got.size() - 2].size();
  EXPECT_EQ(total, 2u + 1200u);  // 햏 and 600 가 in Johab
  EXPECT_EQ(got.back(), "next");
}

}  // namespace
}  // namespace bom::test
