/*
 * Runs the directory browser, the change-directory prompt and the recent-documents pick against a
 * temporary directory seen as drive C:. Keys are queued before the call that reads them, so a test
 * gives its whole input first and then checks the return value, the path and the editor state.
 */
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "files/browser.h"
#include "files/file_commands.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/recent_pick.h"
#include "files/work_area_switch.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

class RevPaths : public BrowserFixture {};

// With the three work areas, as a load needs them.
class RevRecent : public BrowserFixture {
 protected:
  // The tables get 201 entries, one more than the 200 lines allowed. They are in place before the
  // areas are initialised and the first is activated.
  void SetUp() override {
    BrowserFixture::SetUp();
    for (int i = 0; i < WORK_AREAS; ++i) {
      ed->settings().area_max_lines[i] = 200;
      ed->area_tables[i] = LineTable::allocate(pc->far_heap(), 201);
    }
    ed->store.line_count = 0;
    init_work_areas(*ed);
    activate_first_area(*ed);
  }
};

TEST_F(RevPaths, ProbeBlankNameHighlight) {
  dir.write("A B.TXT", "x");
  dir.write("C.TXT", "x");
  set_name_text(ed->doc.doc_name, "C:\\A B.TXT");
  ed->doc.doc_named = 1;
  keys({K_ENTER});
  // The path goes in as a pattern and comes back as the full name of the chosen file.
  std::string path = "*.TXT";
  ASSERT_EQ(browse_directory(*ed, path), 1);
  EXPECT_EQ(path, "C:\\C.TXT");
}

TEST_F(RevPaths, ProbeChangeDirectory) {
  dir.make_dir("a/b");
  ASSERT_TRUE(pc->paths().change_directory("C:\\A\\B").ok());
  mem->queue_text("..\r");
  EXPECT_EQ(change_directory(*ed), 1);
  // The directory comes back in the host's spelling, "a", though it was entered as "A".
  EXPECT_EQ(pc->paths().current_directory('C').value, "a");
  mem->queue_text("\\\r");
  EXPECT_EQ(change_directory(*ed), 1);
  EXPECT_EQ(pc->paths().current_directory('C').value, "");
}

TEST_F(RevPaths, AMenuHotKeyAtTheFullTableMessageEndsTheBrowser) {
  for (int i = 0; i < 515; ++i) dir.write("F" + std::to_string(1000 + i) + ".TXT", "");
  keys({K_F2});
  std::string path = "*.TXT";
  // A return of 0 leaves the caller's pattern as it was.
  EXPECT_EQ(browse_directory(*ed, path), 0);
  EXPECT_EQ(path, "*.TXT");
  EXPECT_EQ(ed->keyboard.menu_active, 1);
}

TEST_F(RevRecent, ProbeLoadFileEntry) {
  dir.write("A.TXT", "hello\r\n");
  keys({K_ENTER});
  // The name is queued behind the Enter, so it is left for whatever reads keys next.
  mem->queue_text("a.txt\r");
  EXPECT_EQ(pick_recent_document(*ed), 1);
  printf("pending %zu\n%s\n", mem->pending_keys(), screen_text().c_str());
  EXPECT_EQ(std::string(name_text(ed->doc.doc_name)), "C:\\A.TXT");
  EXPECT_EQ(std::string(name_text(ed->doc.doc_name)), read_recent_entry(ed->recent_buffer, 0).path);
}

}  // namespace
}  // namespace bom::test
