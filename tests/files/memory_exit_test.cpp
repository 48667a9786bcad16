// When far memory runs out: the warnings, the emergency exit that offers to
// save each modified area, and save-all with almost nothing free.
#include "edit/editor/memory_exhausted.h"
#include "files/document_save.h"
#include "files/work_area_switch.h"
#include "files_fixture.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

class MemoryExitTest : public FilesFixture {
 protected:
  void SetUp() override { start(FilesOptions{96u << 10, 100}); }

  // Takes far heap until about `left` bytes are free.
  void use_memory_until(std::size_t left) {
    FarHeap& heap = pc->far_heap();
    while (heap.free_bytes() > left + 64) {
      const std::size_t take = std::min<std::size_t>(heap.largest_free_block(), heap.free_bytes() - left - 32);
      if (take < 16 || heap.allocate(take - 16) == nullptr) break;
    }
  }

  // Area i: a document of the lines, named when a name is given, modified.
  void fill_area(int i, const std::vector<std::string>& text, const std::string& name) {
    if (ed->text.cur_area != i) {
      ASSERT_EQ(ed->text.store.store_edit_line(), 1);
      switch_area(ed->settings(), ed->text, ed->screen, ed->input, i);
    }
    set_lines(text);
    if (!name.empty()) name_document(name);
    ed->text.doc.modified = 1;
  }
};

TEST_F(MemoryExitTest, WarningsLetTheOperationGoOnUntilTheFifth) {
  set_lines({"a"});
  use_memory_until(900);
  ASSERT_LE(pc->far_heap().free_bytes(), 1023u);
  ASSERT_GE(pc->far_heap().free_bytes(), 512u);
  for (int i = 1; i <= 5; ++i) {
    keys({K_ENTER});
    EXPECT_EQ(ed->text.store.memory_guard(), 1);
    EXPECT_EQ(keys_left(), 0u) << "warning " << i;
  }
  EXPECT_EQ(ed->oom_strikes, 5);
  // The sixth warning leads to the exit; with nothing modified it asks nothing.
  keys({K_ENTER, K_ENTER});
  EXPECT_EXIT(ed->text.store.memory_guard(), testing::ExitedWithCode(0), "");
}

TEST_F(MemoryExitTest, TheEmergencyExitSavesWhatTheUserKeepsAndEndsTheProgram) {
  fill_area(0, {"kept one", "kept two"}, "C:\\ONE.TXT");
  fill_area(1, {"not wanted"}, "C:\\TWO.TXT");
  fill_area(2, {"unnamed"}, "");
  // The line under the cursor holds typing that never reached its record.
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);
  ed->text.store.edit_line.text[1] = 'K';
  use_memory_until(300);

  keys({K_ENTER,             // the warning
        K_ENTER,             // the exit's own notice
        K_ENTER,             // area 1: yes
        K_N,                 // area 2: no
        K_ENTER});           // area 3: yes, then its name
  type("three.txt");
  keys({K_ENTER});
  EXPECT_EXIT(ed->text.store.memory_guard(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(dir.read("ONE.TXT"), "Kept one\r\nkept two\r\n\x1A");
  EXPECT_FALSE(dir.exists("TWO.TXT"));
  EXPECT_EQ(dir.read("three.txt"), "unnamed\r\n\x1A");
}

TEST_F(MemoryExitTest, SaveAllWorksWithAlmostNoMemoryLeft) {
  fill_area(0, {"alpha"}, "C:\\A.TXT");
  fill_area(1, {"beta"}, "");
  fill_area(2, {"gamma"}, "C:\\G.TXT");
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  ed->text.doc.modified = 0;  // area 2 needs nothing
  ASSERT_EQ(ed->text.store.store_edit_line(), 1);
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);
  use_memory_until(100);
  ASSERT_EQ(
      save_all_documents(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(ed->oom_strikes, 0);  // no warning: saving takes no far memory
  EXPECT_EQ(dir.read("A.TXT"), "alpha\r\n\x1A");
  EXPECT_EQ(dir.read("G.TXT"), "gamma\r\n\x1A");
  EXPECT_EQ(ed->text.cur_area, 0);
  EXPECT_FALSE(any_area_modified(ed->text));
}

TEST_F(MemoryExitTest, SaveAllStopsAtTheFirstFailureAndGoesBackToTheActiveArea) {
  fill_area(0, {"alpha"}, "C:\\A.TXT");
  fill_area(1, {"beta"}, "C:\\NO\\B.TXT");  // no such directory
  fill_area(2, {"gamma"}, "C:\\G.TXT");
  keys({K_ENTER});  // the error
  EXPECT_EQ(
      save_all_documents(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 0);
  EXPECT_EQ(ed->text.cur_area, 2);
  EXPECT_TRUE(dir.exists("A.TXT"));
  EXPECT_FALSE(dir.exists("G.TXT"));
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(ed->text.work_areas[1].doc.modified, 1);
  EXPECT_EQ(ed->text.work_areas[0].doc.modified, 0);
}

}  // namespace
}  // namespace bom::test
