// The browser and the pick window: a current document whose host name holds
// blanks, a menu hot key at the full-table message, and the empty entry of
// the pick window.
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "files/browser.h"
#include "files/document_load.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/recent_pick.h"
#include "files/work_area_switch.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

class BrowserEdgeCases : public BrowserFixture {};

TEST_F(BrowserEdgeCases, TheHighlightFollowsACurrentDocumentSpeltWithBlanks) {
  dir.write("A B.TXT", "x");
  dir.write("C.TXT", "x");
  ASSERT_TRUE(set_name_text(ed->text.doc.doc_name, "C:\\A B.TXT"));
  ed->text.doc.doc_named = 1;
  keys({K_ENTER});  // the entry after the current document's
  std::string path = "*.TXT";
  ASSERT_EQ(browse_directory(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, path), 1);
  EXPECT_EQ(path, "C:\\C.TXT");
}

TEST_F(BrowserEdgeCases, AMenuHotKeyAtTheFullTableMessageEndsTheBrowser) {
  for (int i = 0; i < 515; ++i) dir.write("F" + std::to_string(1000 + i) + ".TXT", "");
  keys({K_F2});  // the message's key; no list is shown after it
  std::string path = "*.TXT";
  EXPECT_EQ(browse_directory(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, path), 0);
  EXPECT_EQ(path, "*.TXT");
  EXPECT_EQ(ed->input.keyboard.menu_active, 1);
}

// With the three work areas, as a load needs them.
class PickWindow : public BrowserFixture {
 protected:
  void SetUp() override {
    BrowserFixture::SetUp();
    use_work_areas();
    clear_load_at_start(ed->text);  // as the main loop does before its first key
  }
};

TEST_F(PickWindow, EnterOnAnEmptyEntryAsksForTheNameAndListsTheLoad) {
  dir.write("A.TXT", "hello\r\n");
  keys({K_ENTER});  // entry 1: " Load File"
  mem->queue_text("a.txt\r");
  EXPECT_EQ(
      pick_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      1);
  EXPECT_EQ(name_text(ed->text.doc.doc_name), "C:\\A.TXT");
  EXPECT_EQ(read_recent_entry(ed->files.recent_buffer, 0).path, "C:\\A.TXT");
  EXPECT_EQ(ed->text.doc_files.load_from_pick, 0);
}

}  // namespace
}  // namespace bom::test
