#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "files/browser.h"
#include "files/file_commands.h"
#include "files/paths.h"

namespace bom::test {
namespace {

class RevPaths : public BrowserFixture {};

TEST_F(RevPaths, ProbeBlankNameHighlight) {
  dir.write("A B.TXT", "x");
  dir.write("C.TXT", "x");
  set_name_text(ed->doc.doc_name, "C:\\A B.TXT");
  ed->doc.doc_named = 1;
  keys({K_ENTER});
  std::string path = "*.TXT";
  ASSERT_EQ(browse_directory(*ed, path), 1);
  EXPECT_EQ(path, "C:\\C.TXT");
}

TEST_F(RevPaths, ProbeChangeDirectory) {
  dir.make_dir("a/b");
  ASSERT_TRUE(pc->paths().change_directory("C:\\A\\B").ok());
  mem->queue_text("..\r");
  EXPECT_EQ(change_directory(*ed), 1);
  EXPECT_EQ(pc->paths().current_directory('C').value, "a");
  mem->queue_text("\\\r");
  EXPECT_EQ(change_directory(*ed), 1);
  EXPECT_EQ(pc->paths().current_directory('C').value, "");
}

}  // namespace
}  // namespace bom::test
