// Writing documents: the format, the name, the backup, Wansung.
#include <filesystem>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

class SaveTest : public FilesFixture {
 protected:
  // The files of drive C:, sorted.
  std::vector<std::string> files_on_c() const {
    // Every entry counts, so backups and leftover temporary files are seen as well.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void set_default_extensions(const std::string& text) { set_text(ed->settings().default_extensions, text); }
};

// Each line is followed by a line end, the last one too, and the file closes with 0x1A. An empty
// document is therefore three bytes, and an empty last line adds a line end of its own.
TEST_F(SaveTest, FormatOfTheWrittenFile) {
  struct Case {
    std::vector<std::string> lines;
    std::string bytes;
  };
  const Case cases[] = {
      {{""}, "\r\n\x1A"},
      {{"AB", "C"}, "AB\r\nC\r\n\x1A"},
      {{std::string(254, 'x'), ""}, std::string(254, 'x') + "\r\n\r\n\x1A"},
  };
  // Off, because each round after the first overwrites the same file and would leave a backup.
  ed->settings().backup_on_save = 0;
  for (const Case& c : cases) {
    set_lines(c.lines);
    name_document("C:\\OUT.TXT");
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(dir.read("OUT.TXT"), c.bytes);
    EXPECT_EQ(ed->text.doc.modified, 0);
  }
}

TEST_F(SaveTest, ManyLinesGoOutInSeveralWrites) {
  std::vector<std::string> text;
  std::string expected;
  for (int i = 0; i < 400; ++i) {
    // Lengths run from 100 to 149 and the letters change from line to line, so line ends fall at
    // shifting places in the buffer. A piece lost, doubled or swapped between two writes of the
    // roughly 50,600 bytes would show.
    text.push_back(std::string(100 + i % 50, static_cast<char>('a' + i % 26)));
    expected += text.back() + "\r\n";
  }
  expected += '\x1A';
  set_lines(text);
  name_document("C:\\BIG.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("BIG.TXT"), expected);
}

TEST_F(SaveTest, LoadingWhatWasSavedGivesTheSameLines) {
  const std::vector<std::string> text = {"plain", std::string("한글 text"_j.view()), "", std::string(254, 'q')};
  for (int code : {0, 1}) {
    ed->settings().file_code = static_cast<std::uint16_t>(code);
    set_lines(text);
    name_document("C:\\ROUND.TXT");
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    // Other text goes into the area first, so the comparison passes only if the load really brings
    // the lines back. The document's name stays in place for that load.
    set_lines({"other"});
    ed->text.doc_files.load_from_pick = 1;
    ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(lines(), text) << "file_code " << code;
  }
}

// The conversion must work on what is written and not on the records. Turning the text itself into
// Wansung would spoil it for further editing.
TEST_F(SaveTest, WansungGoesToTheFileAndMemoryStaysJohab) {
  ed->settings().file_code = 1;
  const std::string ga(" 가"_j.view());
  set_lines({ga});
  name_document("C:\\KS.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("KS.TXT"), " \xB0\xA1\r\n\x1A");
  EXPECT_EQ(lines(), std::vector<std::string>{ga});
}

TEST_F(SaveTest, WansungKeepsLoneLettersAndSyllablesBeyondTheKsSet) {
  ed->settings().file_code = 1;
  // ㅋㅋㅋ as typed (Johab lone letters), 햏 (not among the 2350), and a
  // line of 40 such syllables, longer in the file than a line holds.
  const std::string kkk(std::string("ㅋㅋㅋ"_j.view()));
  const std::string haeng(std::string("햏"_j.view()));
  std::string many;
  // In memory the line takes 40 times 2 = 80 bytes. In the file each syllable becomes a sequence
  // of 8, so the line grows to 320 bytes.
  for (int i = 0; i < 40; ++i) many += haeng;
  const std::vector<std::string> text = {kkk + " " + haeng, many};
  set_lines(text);
  name_document("C:\\KK.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);  // nothing to ask: every character has a form
  std::string second;
  for (int i = 0; i < 40; ++i) second += "\xA4\xD4\xA4\xBE\xA4\xC0\xA4\xBE";
  // A lone letter has a two-byte code of its own. The syllable is spelled out as a filler code
  // followed by its initial, vowel and final.
  EXPECT_EQ(dir.read("KK.TXT"), "\xA4\xBB\xA4\xBB\xA4\xBB \xA4\xD4\xA4\xBE\xA4\xC0\xA4\xBE\r\n" + second + "\r\n\x1A");
  set_lines({"other"});
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  // Reading must join each sequence of 8 bytes into one syllable again, also where the line in the
  // file is longer than a line in memory.
  EXPECT_EQ(lines(), text);
}

TEST_F(SaveTest, WansungAsksBeforeACharacterWithoutAFormBecomesABlank) {
  ed->settings().file_code = 1;
  // 0x88 0x45: an initial and a final without a vowel, no character at all.
  const std::vector<std::string> text = {"a\x88\x45" "b\x88\x45", "c"};
  // The refusal goes first; the file and the modified mark are set anew in each round, so neither
  // round depends on the other.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    dir.write("NOFORM.TXT", "old\r\n\x1A");
    set_lines(text);
    name_document("C:\\NOFORM.TXT");
    ed->text.doc.modified = 1;
    // One key is enough for two such characters: the question is put once for the whole save, not
    // once for each place.
    keys({yes ? K_Y : K_ENTER});  // No is preselected
    EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              yes ? 1 : 0);
    EXPECT_EQ(keys_left(), 0u);
    // Each character gives way to the two-byte blank A1 A1. The literal is split before the b,
    // which would otherwise be read as one more hex digit of \xA1.
    EXPECT_EQ(dir.read("NOFORM.TXT"), yes ? "a\xA1\xA1" "b\xA1\xA1\r\nc\r\n\x1A" : "old\r\n\x1A");
    EXPECT_EQ(ed->text.doc.modified, yes ? 0 : 1);
  }
}

TEST_F(SaveTest, ANewDocumentSavedAsCp949KeepsItsSyllablesInTwoBytes) {
  // 햏 is outside the 2350: a new document saved under the Wansung setting
  // writes its make-up sequence, under CP949 its own code (C1 64), and
  // reading that back gives the same text in the same code.
  const std::string text = std::string("햏 가"_j.view());
  for (const std::uint16_t code : {FILE_CODE_WANSUNG, FILE_CODE_CP949}) {
    ed->settings().file_code = code;
    set_lines({text});
    // The document's own code is set as well as the setting, as for a new document; it is this
    // field that the load fills and the last check reads.
    ed->text.doc_files.file_code = new_document_code(code);
    const std::string name = code == FILE_CODE_CP949 ? "HAENG949.TXT" : "HAENG.TXT";
    name_document("C:\\" + name);
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(keys_left(), 0u);
    // Under CP949 the syllable takes 2 bytes and under Wansung 8, while the second syllable is B0
    // A1 in both.
    EXPECT_EQ(dir.read(name), code == FILE_CODE_CP949 ? "\xC1\x64 \xB0\xA1\r\n\x1A"
                                                       : "\xA4\xD4\xA4\xBE\xA4\xC0\xA4\xBE \xB0\xA1\r\n\x1A");
    set_lines({"other"});
    ed->text.doc_files.load_from_pick = 1;
    ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(lines(), std::vector<std::string>{text});
    EXPECT_EQ(ed->text.doc_files.file_code.code, code);
  }
}

TEST_F(SaveTest, Cp949AsksBeforeACharacterWithoutAFormBecomesABlank) {
  ed->settings().file_code = FILE_CODE_CP949;
  dir.write("NOFORM.TXT", "old\r\n\x1A");
  set_lines({"a\x88\x45"});
  name_document("C:\\NOFORM.TXT");
  ed->text.doc.modified = 1;
  keys({K_ENTER});  // No is preselected
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(dir.read("NOFORM.TXT"), "old\r\n\x1A");
  // The refused save changed nothing, so the same document asks again and this time is written.
  keys({K_Y});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("NOFORM.TXT"), "a\xA1\xA1\r\n\x1A");
}

// 0x88 opens a two-byte character, but the line ends there. Pairing it with the following carriage
// return would damage the line end and run A and B together, so it goes out as it is.
TEST_F(SaveTest, ALoneLeadByteAtALineEndNeverSwallowsTheLineEnd) {
  ed->settings().file_code = 1;
  set_lines({"A\x88", "B"});
  name_document("C:\\LONE.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("LONE.TXT"), "A\x88\r\nB\r\n\x1A");
}

TEST_F(SaveTest, TheDefaultExtensionCompletesTheName) {
  // The first extension of the list is the one added when saving; the name also receives the
  // current drive and directory.
  set_default_extensions("TXT;DOC");
  set_lines({"x"});
  name_document("letter");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(doc_name(), "C:\\letter.TXT");
  EXPECT_EQ(dir.read("letter.TXT"), "x\r\n\x1A");
}

// One backup is kept: the former LETTER.TXT replaces the older LETTER.BAK. The name is given
// without its extension, so the backup must follow the completed name.
TEST_F(SaveTest, BackupRules) {
  set_default_extensions("TXT;DOC");
  ed->settings().backup_on_save = 1;
  dir.write("LETTER.TXT", "old\r\n\x1A");
  dir.write("LETTER.BAK", "older\r\n\x1A");
  set_lines({"new"});
  name_document("C:\\LETTER");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("LETTER.TXT"), "new\r\n\x1A");
  EXPECT_EQ(dir.read("LETTER.BAK"), "old\r\n\x1A");

  // A document that is itself a .BAK gets no backup.
  dir.write("X.BAK", "before\r\n\x1A");
  // The setting is still on here. The backup's name would be the document's own, so the save has
  // to leave it out.
  name_document("C:\\X.BAK");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("X.BAK"), "new\r\n\x1A");
  EXPECT_FALSE(dir.exists("X.BAK.BAK"));
  EXPECT_EQ(files_on_c(), (std::vector<std::string>{"LETTER.BAK", "LETTER.TXT", "X.BAK"}));

  // Without the setting there is none.
  ed->settings().backup_on_save = 0;
  dir.write("PLAIN.TXT", "before");
  name_document("C:\\PLAIN.TXT");
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_FALSE(dir.exists("PLAIN.BAK"));
}

// Drive names are matched without regard to case, so C:\LETTER.TXT finds letter.txt on the host.
// The save must write back under that spelling and not put a second file beside it.
TEST_F(SaveTest, TheHostSpellingOfTheNameIsKept) {
  for (int backup : {1, 0}) {
    ed->settings().backup_on_save = static_cast<std::uint16_t>(backup);
    dir.write("letter.txt", "old");
    set_lines({"new"});
    name_document("C:\\LETTER.TXT");
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(dir.read("letter.txt"), "new\r\n\x1A");
    // The backup of the first round stays through the second.
    const std::vector<std::string> expected = {"LETTER.BAK", "letter.txt"};
    // The document keeps its lower case, while the backup is a new file and is spelled after the
    // name in the editor.
    EXPECT_EQ(files_on_c(), expected);
  }
}

TEST_F(SaveTest, AnUnnamedDocumentAsksForItsName) {
  set_lines({"abc"});
  ed->text.doc.modified = 1;
  type("memo.txt");
  keys({K_ENTER});
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  // The typed name is completed with the directory but keeps its case and its own extension.
  EXPECT_EQ(doc_name(), "C:\\memo.txt");
  EXPECT_EQ(ed->text.doc.doc_named, 1);
  EXPECT_EQ(dir.read("memo.txt"), "abc\r\n\x1A");

  // Clearing doc_named makes the document unnamed again, though its name has just been set. Esc at
  // the question must then end the save with 0 and leave the text marked as modified.
  ed->text.doc.doc_named = 0;
  ed->text.doc.modified = 1;
  keys({K_ESC});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(ed->text.doc.modified, 1);
}

// The first round ends with Esc and must leave the old name; the second takes the new one.
// FIRST.TXT is never written, as saving under another name does not touch the document's former
// file.
TEST_F(SaveTest, SaveAsTakesTheNewNameAndEscChangesNothing) {
  set_lines({"abc"});
  name_document("C:\\FIRST.TXT");
  keys({K_ESC});
  EXPECT_EQ(save_document_as(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(doc_name(), "C:\\FIRST.TXT");
  type("second.txt");
  keys({K_ENTER});
  ASSERT_EQ(save_document_as(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(doc_name(), "C:\\second.txt");
  EXPECT_TRUE(dir.exists("second.txt"));
  EXPECT_FALSE(dir.exists("FIRST.TXT"));
}

}  // namespace
}  // namespace bom::test
