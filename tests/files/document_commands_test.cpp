// The load prompt, new documents and the first document at start.
#include "files/document_load.h"
#include "files/document_new.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

// Drives loading and starting documents through scripted keys and checks the text, name and flags
// left in the editor. A test puts files on the temporary C: drive, sets up the current document,
// queues the answers the prompts will read, then calls the command. Keys are read in the order
// queued, so they must be there before the call and follow the order of the questions. A return of
// 1 means the command was carried out, 0 that it was given up or had nothing to do.
class DocumentCommandsTest : public FilesFixture {};

TEST_F(DocumentCommandsTest, APromptedLoadAsksToSaveTheModifiedDocumentFirst) {
  dir.write("NEXT.TXT", "next\r\n");
  set_lines({"unsaved"});
  name_document("C:\\OLD.TXT");
  ed->text.doc.modified = 1;
  prepare_load_pattern(ed->settings(), ed->text);
  type("next.txt");  // the first key typed replaces the offered text
  // Enter accepts the typed name, then N declines saving, which is why OLD.TXT must not exist
  // afterwards.
  keys({K_ENTER, K_N});
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(lines(), std::vector<std::string>{"next"});
  // The file is NEXT.TXT; the pattern keeps the name as typed.
  EXPECT_EQ(doc_name(), "C:\\NEXT.TXT");
  EXPECT_EQ(std::string(ed->text.doc_files.last_load_pattern.data()), "C:\\next.txt");
  EXPECT_FALSE(dir.exists("OLD.TXT"));
  EXPECT_EQ(keys_left(), 0u);
}

TEST_F(DocumentCommandsTest, EscAtTheSaveQuestionKeepsTheDocument) {
  dir.write("NEXT.TXT", "next\r\n");
  set_lines({"unsaved"});
  ed->text.doc.modified = 1;
  type("next.txt");
  keys({K_ENTER, K_ESC});
  EXPECT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(lines(), std::vector<std::string>{"unsaved"});
  EXPECT_EQ(ed->text.doc.modified, 1);

  // The document is still marked modified, so the new-document command asks as well and needs an
  // Esc of its own.
  keys({K_ESC});
  EXPECT_EQ(new_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 0);
  EXPECT_EQ(lines(), std::vector<std::string>{"unsaved"});
}

TEST_F(DocumentCommandsTest, ANewDocumentIsEmptyUnnamedAndAtTheTop) {
  set_lines({"a", "b", "c"});
  name_document("C:\\A.TXT");
  // The cursor, view and block are moved off their starting values first, otherwise the checks
  // below would pass without any reset.
  ed->text.store.cur_line = 3;
  ed->text.cursor.view_top = 2;
  ed->text.block.block_shown = 1;
  ed->text.block.block_start_line = 1;
  keys({K_ENTER});  // the notice
  ASSERT_EQ(new_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{""});
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_EQ(doc_name(), "");
  EXPECT_EQ(ed->text.store.cur_line, 1);
  EXPECT_EQ(ed->text.cursor.view_top, 1);
  // cursor_y is a screen row, so the top is the window's first row, not 1 as for the line numbers.
  EXPECT_EQ(ed->text.cursor.cursor_y, ed->screen.geo.win_top);
  EXPECT_EQ(ed->text.block.block_shown, 0);
  EXPECT_EQ(ed->text.block.block_start_line, 0);
}

TEST_F(DocumentCommandsTest, TheLoadPromptsFirstOffer) {
  prepare_load_pattern(ed->settings(), ed->text);
  EXPECT_EQ(std::string(ed->text.doc_files.last_load_pattern.data()), "*.*");
  set_text(ed->settings().default_extensions, "TXT;DOC");
  prepare_load_pattern(ed->settings(), ed->text);
  EXPECT_EQ(std::string(ed->text.doc_files.last_load_pattern.data()), "*.TXT;DOC");
  // A document name wins over the extension list, which is still set here.
  name_document("C:\\X.TXT");
  prepare_load_pattern(ed->settings(), ed->text);
  EXPECT_EQ(std::string(ed->text.doc_files.last_load_pattern.data()), "C:\\X.TXT");
}

TEST_F(DocumentCommandsTest, TheMostRecentDocumentComesBackAtStart) {
  EXPECT_EQ(load_most_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                      ed->io_buffer),
            0);  // an empty list: nothing happens
  dir.write("LAST.TXT", "1\r\n2\r\n3\r\n");
  name_document("C:\\LAST.TXT");
  // With this flag set the load takes the document's present name without prompting, so no keys
  // are queued. It also puts LAST.TXT in the recent list.
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  keys({K_ENTER});
  // Clears the text and name, so what is checked below can only come from the recent list.
  ASSERT_EQ(new_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
  ASSERT_EQ(load_most_recent_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                      ed->io_buffer),
            1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(doc_name(), "C:\\LAST.TXT");
  EXPECT_EQ(ed->text.doc_files.load_from_pick, 0);
}

TEST_F(DocumentCommandsTest, TheCommandLineDocumentIsLoadedWithoutAsking) {
  dir.write("ARG.TXT", "from the command line\r\n");
  // A relative lower-case name, as it could be typed after the program's name.
  name_document("arg.txt");
  ASSERT_EQ(
      load_document_at_start(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      1);
  EXPECT_EQ(lines(), std::vector<std::string>{"from the command line"});
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(ed->text.doc_files.load_at_start, 0);
}

}  // namespace
}  // namespace bom::test
