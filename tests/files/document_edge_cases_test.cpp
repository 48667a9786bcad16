// Loading and saving: a file without an extension, a load cut short by a
// scattered heap, save-as over a partly read file, a directory named at
// start, and typing that cannot be stored before a load or a save-all.
#include <cstring>
#include <filesystem>
#include <vector>

#include "chars/korean_literal.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

class DocumentEdgeCases : public FilesFixture {
 protected:
  // Loads C:\name by name (as the recent list does), answering every notice
  // with Enter; the number of notices shown goes to *notices.
  int load_named(const std::string& name, int* notices) {
    name_document("C:\\" + name);
    ed->text.doc_files.load_from_pick = 1;
    for (int i = 0; i < 8; ++i) keys({K_ENTER});
    const std::size_t before = keys_left();
    const int result =
        load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
    *notices = static_cast<int>(before - keys_left());
    return result;
  }

  // Uses up the far heap but for `holes` blocks of 16 bytes that lie apart.
  void scatter_heap(int holes) {
    FarHeap& heap = pc->far_heap();
    for (std::size_t size : {std::size_t{1} << 20, std::size_t{1} << 16, std::size_t{4096}, std::size_t{256}})
      while (heap.largest_free_block() > size + 40000 && heap.allocate(size) != nullptr) {
      }
    std::vector<std::uint8_t*> kept_apart;
    for (int i = 0; i < holes; ++i) {
      kept_apart.push_back(heap.allocate(16));
      heap.allocate(16);
    }
    while (heap.allocate(16) != nullptr) {
    }
    for (std::uint8_t* hole : kept_apart) heap.free(hole);
  }

  // Typing on line 1 that has not reached its record.
  void type_on_current_line(const std::string& text) {
    std::memcpy(ed->text.store.edit_line.text.data() + 1, text.data(), text.size());
  }
};

TEST_F(DocumentEdgeCases, AFileWithoutAnExtensionIsSavedBackToItself) {
  set_text(ed->settings().default_extensions, "TXT;DOC");
  ed->settings().backup_on_save = 0;
  dir.write("LETTER", "old\r\n\x1A");
  int notices = 0;
  ASSERT_EQ(load_named("LETTER", &notices), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"old"});
  set_lines({"new"});
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("LETTER"), "new\r\n\x1A");
  EXPECT_FALSE(dir.exists("LETTER.TXT"));

  // A name typed without an extension still takes the default one.
  set_lines({"memo"});
  name_document("C:\\MEMO");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(doc_name(), "C:\\MEMO.TXT");
  EXPECT_EQ(dir.read("MEMO.TXT"), "memo\r\n\x1A");
}

TEST_F(DocumentEdgeCases, ALineWithoutRoomIsReportedAndTheSaveAsksFirst) {
  // Many small holes and nothing bigger: plenty free in all, but no room
  // for a line of 100 bytes.
  FarHeap& heap = pc->far_heap();
  scatter_heap(400);
  ASSERT_GT(heap.free_bytes(), LOAD_MEMORY_RESERVE);
  ASSERT_LT(heap.largest_free_block(), 100u);

  const std::string file = "short\r\n" + std::string(100, 'x') + "\r\n";
  dir.write("CUT.TXT", file);
  int notices = 0;
  ASSERT_EQ(load_named("CUT.TXT", &notices), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"short"});
  EXPECT_EQ(notices, 1);  // the workspace notice
  EXPECT_EQ(ed->text.doc_files.partial, 1);

  // Saving over the file asks; No keeps the file whole.
  ed->settings().backup_on_save = 0;
  ed->text.doc.modified = 1;
  keys({K_N});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(dir.read("CUT.TXT"), file);
}

TEST_F(DocumentEdgeCases, SaveAsOverThePartlyReadFileAsksFirst) {
  start(FilesOptions{4u << 20, 3});
  ed->settings().backup_on_save = 0;
  const std::string file = "1\r\n2\r\n3\r\n4\r\n5\r\n";
  dir.write("MANY.TXT", file);
  int notices = 0;
  ASSERT_EQ(load_named("MANY.TXT", &notices), 1);
  ASSERT_EQ(lines(), (std::vector<std::string>{"1", "2", "3"}));
  mem->reset();
  ed->text.doc.modified = 1;

  // The same file under the name typed again: No keeps it whole.
  type("many.txt");
  keys({K_ENTER, K_N});
  EXPECT_EQ(save_document_as(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(dir.read("MANY.TXT"), file);
  EXPECT_EQ(ed->text.doc.modified, 1);

  // A file that is not there yet is written without a question.
  type("part.txt");
  keys({K_ENTER});
  ASSERT_EQ(save_document_as(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(dir.read("part.txt"), "1\r\n2\r\n3\r\n");
  EXPECT_EQ(dir.read("MANY.TXT"), file);
}

TEST_F(DocumentEdgeCases, ADirectoryNamedAtStartIsNotReadAsAFile) {
  set_text(ed->settings().default_extensions, "TXT;DOC");
  std::filesystem::create_directory(host("DOCS"));
  name_document("C:\\DOCS");
  ed->text.doc_files.load_at_start = 1;
  keys({K_ENTER, K_ENTER});  // "it is a directory", then the new-document notice
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(lines(), std::vector<std::string>{""});
  EXPECT_EQ(ed->text.doc.doc_named, 0);
}

TEST_F(DocumentEdgeCases, ALoadStopsWhenTheLineUnderTheCursorCannotBeStored) {
  dir.write("NEXT.TXT", "next\r\n");
  set_lines({"old"});
  name_document("C:\\OLD.TXT");
  ed->text.doc.modified = 1;
  const std::string typed(100, 't');
  type_on_current_line(typed);
  // Little free memory, in holes too small for the typed line.
  FarHeap& heap = pc->far_heap();
  scatter_heap(40);
  ASSERT_GE(heap.free_bytes(), 512u);
  ASSERT_LE(heap.free_bytes(), 1023u);

  prepare_load_pattern(ed->settings(), ed->text);
  keys({K_ENTER, K_ENTER});  // the memory warnings: no room, and the allocation failed
  type("next.txt");
  keys({K_ENTER, K_N});
  EXPECT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(doc_name(), "C:\\OLD.TXT");
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ed->text.store.edit_line.text.data() + 1), typed.size()), typed);
}

TEST_F(DocumentEdgeCases, SaveAllDoesNotSwitchAwayFromTypingThatCannotBeStored) {
  ed->settings().backup_on_save = 0;
  set_lines({"old"});
  name_document("C:\\A.TXT");
  ed->text.doc.modified = 1;
  const std::string typed(100, 't');
  type_on_current_line(typed);
  scatter_heap(40);
  for (int i = 0; i < 4; ++i) keys({K_ENTER});  // the memory warnings
  EXPECT_EQ(
      save_all_documents(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 0);
  EXPECT_FALSE(dir.exists("A.TXT"));
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ed->text.store.edit_line.text.data() + 1), typed.size()), typed);
}

}  // namespace
}  // namespace bom::test
