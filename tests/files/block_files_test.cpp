// Block files: the bytes a block gives, writing and appending safely, and
// reading a file in, in Johab and in Wansung.
#include "files/block_files.h"

#include <filesystem>

#include "chars/korean_literal.h"
#include "chars/ks_makeup.h"
#include "chars/utf8_johab.h"
#include "config/file_codes.h"
#include "edit/blocks/block_file_commands.h"
#include "edit/editor/editor.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

// Starts each test with backups off and file_code 0 (Johab), so that a write leaves no extra file
// and the expected bytes hold unless a test picks another code. The prompts read queued keys, so
// answers are queued before the call that asks.
class BlockFilesTest : public FilesFixture {
 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    ed->settings().backup_on_save = 0;
    ed->settings().file_code = 0;
  }
  // Lines and columns count from 1 and both ends belong to the block: 1,2 to 1,3 of ABCDEF is BC.
  // Line blocks are marked with columns 0. The state is set directly, without going through the
  // editor's marking keys.
  void mark(int kind, int sl, int sc, int el, int ec) {
    BlockState& b = ed->text.block;
    b.block_kind = static_cast<std::uint16_t>(kind);
    b.block_start_line = static_cast<std::uint16_t>(sl);
    b.block_start_col = static_cast<std::uint16_t>(sc);
    b.block_end_line = static_cast<std::uint16_t>(el);
    b.block_end_col = static_cast<std::uint16_t>(ec);
    b.block_shown = 1;
  }
  // Answers the name prompt.
  void answer(const std::string& name) {
    type(name);
    keys({K_ENTER});
  }
  // Writing over a file asks first: answered Yes here.
  int write(const std::string& name) {
    // Looked up before the write, because the question comes only for a file already there; a Y
    // queued without a question would be left for the next prompt.
    const bool exists = pc->files().exists(name);
    answer(name);
    if (exists) keys({K_Y});
    return write_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer);
  }
  // Appending asks no question about an existing file, so the name is the only answer queued.
  int append(const std::string& name) {
    answer(name);
    return append_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer);
  }
};

// substr(1) drops the leading blank and leaves the two bytes of 가.
const std::string GA(" 가"_j.view().substr(1));
const std::string HAN(std::string("한"_j.view()));

TEST_F(BlockFilesTest, EachKindGivesItsBytes) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int kind, sl, sc, el, ec;
    std::string bytes;
  };
  // Columns count bytes, and a two-byte character touched by an edge is taken whole. In "pairs at
  // the edges" 가 is at 2-3, B at 4 and 한 at 5-6, so 3 to 5 begins in the middle of 가 and ends in
  // the middle of 한, yet both are written complete. A column block pads a short line with blanks:
  // columns 3-4 of XY give two. In a character block an end column of 254 reaches the end of a
  // shorter line.
  const Case cases[] = {
      {"lines", {"AB", "C"}, BLOCK_LINE, 1, 0, 2, 0, "AB\r\nC\r\n\x1A"},
      {"columns padded", {"ABCDEF", "XY"}, BLOCK_COLUMN, 1, 3, 2, 4, "CD\r\n  \r\n\x1A"},
      {"chars over lines", {"ABCDEF", "XYZ"}, BLOCK_CHAR, 1, 3, 2, 2, "CDEF\r\nXY\r\n\x1A"},
      {"chars in a line", {"ABCDEF"}, BLOCK_CHAR, 1, 2, 1, 3, "BC\r\n\x1A"},
      {"chars to the line end", {"ABCDEF"}, BLOCK_CHAR, 1, 2, 1, 254, "BCDEF\r\n\x1A"},
      {"pairs at the edges", {"A" + GA + "B" + HAN}, BLOCK_CHAR, 1, 3, 1, 5, GA + "B" + HAN + "\r\n\x1A"},
      {"column cutting pairs", {"A" + GA + "B", "WXYZ"}, BLOCK_COLUMN, 1, 3, 2, 3, GA + "\r\nY\r\n\x1A"},
  };
  for (const Case& c : cases) {
    set_lines(c.lines);
    mark(c.kind, c.sl, c.sc, c.el, c.ec);
    // The first case creates OUT.TXT; the later ones write over it, so a leftover of a longer
    // earlier block would show in the comparison.
    ASSERT_EQ(write("C:\\OUT.TXT"), 1) << c.name;
    EXPECT_EQ(dir.read("OUT.TXT"), c.bytes) << c.name;
    // Writing a block must not change the document it is taken from.
    EXPECT_EQ(lines(), c.lines) << c.name;
  }
}

TEST_F(BlockFilesTest, RoundTripInBothCodes) {
  const std::vector<std::string> text = {"plain", HAN + " text " + GA, "", std::string(254, 'q')};
  for (int code : {0, 1}) {
    ed->settings().file_code = static_cast<std::uint16_t>(code);
    set_lines(text);
    mark(BLOCK_LINE, 1, 0, 4, 0);
    ASSERT_EQ(write("C:\\ROUND.TXT"), 1);
    if (code == 1) {
      // The Johab bytes of 한 must be gone from the file, or a write that ignored the setting would
      // still pass the round trip.
      EXPECT_EQ(dir.read("ROUND.TXT").find(HAN), std::string::npos) << "still Johab";
    }
    EXPECT_EQ(lines(), text);
    set_lines({"top", "bottom"});
    ed->text.block = BlockState{};
    answer("C:\\ROUND.TXT");
    ASSERT_EQ(read_block_file(*ed), 1);
    std::vector<std::string> want = {"top"};
    want.insert(want.end(), text.begin(), text.end());
    want.push_back("bottom");
    EXPECT_EQ(lines(), want) << "file_code " << code;
    EXPECT_EQ(ed->text.block.block_kind, BLOCK_LINE);
    EXPECT_EQ(ed->text.block.block_start_line, 2);
    EXPECT_EQ(ed->text.block.block_end_line, 5);
    EXPECT_EQ(ed->text.block.block_shown, 1);
  }
}

TEST_F(BlockFilesTest, AppendingToMissingEmptyAndWansungFiles) {
  set_lines({"AB", HAN});
  mark(BLOCK_LINE, 1, 0, 2, 0);
  ASSERT_EQ(append("C:\\NEW.TXT"), 1);
  // The first append creates the file and the second adds to it. The 0x1A that ended the old
  // contents stays where it is, so it stands between the two copies.
  ASSERT_EQ(append("C:\\NEW.TXT"), 1);
  const std::string once = "AB\r\n" + HAN + "\r\n\x1A";
  EXPECT_EQ(dir.read("NEW.TXT"), once + once);

  dir.write("EMPTY.TXT", "");
  ASSERT_EQ(append("C:\\EMPTY.TXT"), 1);
  EXPECT_EQ(dir.read("EMPTY.TXT"), once);

  ed->settings().file_code = 1;
  const std::string ks_text = "\xC7\xD1\r\n\x1A";  // 한 in KS C 5601
  dir.write("KS.TXT", ks_text);
  ASSERT_EQ(append("C:\\KS.TXT"), 1);
  EXPECT_EQ(dir.read("KS.TXT"), ks_text + "AB\r\n\xC7\xD1\r\n\x1A");
}

TEST_F(BlockFilesTest, AFailedWriteLeavesTheOldFile) {
  dir.write("OLD.TXT", "old contents\r\n\x1A");
  set_lines(std::vector<std::string>(300, std::string(100, 'n')));
  mark(BLOCK_LINE, 1, 0, 300, 0);
  // The block needs 300 * 102 + 1 = 30601 bytes and the drive has 5000, so the write cannot
  // finish; the old contents must still be there under the old name.
  pc->faults().set_free_space('C', 5000);
  EXPECT_EQ(write("C:\\OLD.TXT"), 0);
  EXPECT_EQ(dir.read("OLD.TXT"), "old contents\r\n\x1A");
  // Appending gets a write error instead, and must leave no part of the block behind the old text.
  pc->faults().fail_next(FaultOperation::kWrite, EIO);
  EXPECT_EQ(append("C:\\OLD.TXT"), 0);
  EXPECT_EQ(dir.read("OLD.TXT"), "old contents\r\n\x1A");
}

TEST_F(BlockFilesTest, BackupOnSaveKeepsTheOldBlockFile) {
  ed->settings().backup_on_save = 1;
  dir.write("B.TXT", "before\r\n\x1A");
  set_lines({"after"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(write("C:\\B.TXT"), 1);
  EXPECT_EQ(dir.read("B.TXT"), "after\r\n\x1A");
  // The backup takes the file's name with the extension BAK in place of TXT.
  EXPECT_EQ(dir.read("B.BAK"), "before\r\n\x1A");
}

TEST_F(BlockFilesTest, ANameWithBlanksAndLowerCaseIsWrittenAsTyped) {
  // The file exists under this very name, so the write must find it and replace its contents
  // rather than make a second file with a changed name.
  dir.write("my notes", "x\r\n\x1A");
  set_lines({"new"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(write("C:\\my notes"), 1);
  EXPECT_EQ(dir.read("my notes"), "new\r\n\x1A");
}

// A new block file gets the spelling typed, as a new document does; the
// host never sees an upper-cased twin of it.
TEST_F(BlockFilesTest, ANewBlockFileKeepsTheSpellingTyped) {
  set_lines({"new"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(write("C:\\Out.txt"), 1);
  ASSERT_EQ(append("C:\\Joined.txt"), 1);
  EXPECT_EQ(dir.read("Out.txt"), "new\r\n\x1A");
  EXPECT_EQ(dir.read("Joined.txt"), "new\r\n\x1A");
  // exists asks the host directly, so these two checks need a host file system that tells upper
  // from lower case.
  EXPECT_FALSE(std::filesystem::exists(host("OUT.TXT")));
  EXPECT_FALSE(std::filesystem::exists(host("JOINED.TXT")));
}

TEST_F(BlockFilesTest, AFileWithANulByteIsNotRead) {
  // The length 9 is needed: without it the string would end at the NUL and the file would hold
  // only AB and C.
  dir.write("NUL.TXT", std::string("AB\r\nC\0D\r\n", 9));
  set_lines({"keep"});
  answer("C:\\NUL.TXT");
  keys({K_ENTER});  // the message
  EXPECT_EQ(read_block_file(*ed), 0);
  EXPECT_EQ(lines(), std::vector<std::string>{"keep"});
}

TEST_F(BlockFilesTest, ReadingAnEmptyFileAddsNothing) {
  dir.write("E.TXT", "");
  set_lines({"keep"});
  answer("C:\\E.TXT");
  // An empty file counts as read, with result 1, though no line is added and no block is expected.
  EXPECT_EQ(read_block_file(*ed), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"keep"});
}

TEST_F(BlockFilesTest, EscapeAtThePromptDoesNothing) {
  set_lines({"AB"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  // Escape ends each call with 0, the same result as a failed write or read.
  keys({K_ESC});
  EXPECT_EQ(write_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer), 0);
  keys({K_ESC});
  EXPECT_EQ(read_block_file(*ed), 0);
  EXPECT_EQ(lines(), std::vector<std::string>{"AB"});
}

TEST_F(BlockFilesTest, ThePromptsOfferTheLastName) {
  set_lines({"AB"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(write("C:\\LAST.TXT"), 1);
  keys({K_ENTER});  // take the offered name
  ASSERT_EQ(append_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer), 1);
  // The literal is split because a hex escape takes every hex digit after it: \x1AAB would be one
  // escape, not 0x1A followed by AB.
  EXPECT_EQ(dir.read("LAST.TXT"), "AB\r\n\x1A" "AB\r\n\x1A");
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

TEST_F(BlockFilesTest, AppendingThroughASymbolicLinkKeepsTheLink) {
  dir.write("TARGET.TXT", "old\r\n\x1A");
  std::filesystem::create_symlink(host("TARGET.TXT"), host("LINK.TXT"));
  set_lines({"new"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(append("C:\\LINK.TXT"), 1);
  // Renaming a new file over LINK.TXT would replace the link with a plain file and leave
  // TARGET.TXT as it was; both checks together rule that out.
  EXPECT_TRUE(std::filesystem::is_symlink(host("LINK.TXT")));
  EXPECT_EQ(dir.read("TARGET.TXT"), "old\r\n\x1A" "new\r\n\x1A");
}

}  // namespace
}  // namespace bom::test

// Block files in UTF-8: a file read in is decided as a document load
// decides it, a block is written in the document's code, and one added to
// a file goes in that file's own code.
namespace bom::test {
namespace {

// decided = 1 makes this the document's own code, which the file_code setting does not override; a
// block from it is written as UTF-8 under setting 0 and setting 1 alike.
DocumentCode utf8_document(bool crlf, bool bom = false) {
  DocumentCode c;
  c.code = FILE_CODE_UTF8;
  c.crlf = crlf ? 1 : 0;
  c.bom = bom ? 1 : 0;
  c.end_marker = 0;
  c.decided = 1;
  return c;
}

// A Johab document read from a file of LF line ends without 0x1A.
DocumentCode johab_lf_document() {
  // code keeps its default, which is Johab; only the form of the lines differs from a new
  // document.
  DocumentCode c;
  c.crlf = c.end_marker = 0;
  c.decided = 1;
  return c;
}

// Johab of a UTF-8 text (the literal _j takes Hangul and ASCII only).
std::string johab(const std::string& utf8) {
  // Sized before the conversion, which writes through a bare pointer, and cut to the converted
  // length after it.
  std::string out(utf8.size() * 2, '\0');
  const Utf8Converted c = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                        reinterpret_cast<std::uint8_t*>(out.data()), false);
  out.resize(c.length);
  return out;
}

const std::string JOHAB_HAN(std::string("한"_j.view()));
const std::string JOHAB_GA(std::string("가"_j.view()));
const std::string MARK = "\xD9\x7B";  // 〓 in Johab

// Makes Wansung test bytes from Johab. A syllable outside KS C 5601 is spelt as a make-up sequence
// of four two-byte codes, so 2 bytes can become 8: hence the room of four times the input.
std::string wansung_of(const std::string& johab) {
  std::string out(johab.size() * 4, '\0');
  unsigned blanks = 0;
  out.resize(line_to_wansung(reinterpret_cast<const std::uint8_t*>(johab.data()), johab.size(),
                             reinterpret_cast<std::uint8_t*>(out.data()), blanks));
  return out;
}

// One file to read in: the setting in force, the file's bytes, the lines expected after "top", and
// how many Enter keys the read takes for messages beyond the name prompt.
struct ReadCase {
  const char* title;
  std::uint16_t setting;
  std::string bytes;
  std::vector<std::string> lines;
  int notices;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase; a failure then prints the title instead of the raw bytes of the object.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.title; }

// Adds the parameter to the block file fixture, so the cases share its SetUp and its answer
// helper.
class BlockReadCases : public BlockFilesTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(BlockReadCases, TheFileIsReadInItsOwnCode) {
  const ReadCase& c = GetParam();
  ed->settings().file_code = c.setting;
  const DocumentCode before = ed->text.doc_files.file_code;
  dir.write("IN.TXT", c.bytes);
  set_lines({"top"});
  answer("C:\\IN.TXT");
  const std::size_t typed = keys_left();
  // Four spare Enters let a message be dismissed without the test knowing in advance how many
  // come; those taken are counted below.
  for (int i = 0; i < 4; ++i) keys({K_ENTER});
  ASSERT_EQ(read_block_file(*ed), 1);
  // With 10 keys queued for the prompt and 3 left at the end, 10 + 4 - 3 = 11 were read, less the
  // 10 for the prompt: one message.
  EXPECT_EQ(static_cast<int>(typed + 4 - keys_left()) - static_cast<int>(typed), c.notices) << screen_text();
  std::vector<std::string> want = {"top"};
  want.insert(want.end(), c.lines.begin(), c.lines.end());
  EXPECT_EQ(lines(), want);
  // The document keeps its own code.
  EXPECT_EQ(ed->text.doc_files.file_code.code, before.code);
  EXPECT_EQ(ed->text.doc_files.partial, 0);
  EXPECT_EQ(ed->ui.windows.open_count(), 0);
}

const std::string HAENG = std::string("햏"_j.view());  // a make-up sequence in Wansung

// The titles become test names, so they must be unique and hold only letters, digits and
// underscores. The bytes decide the code before the setting does: UTF-8 text is read as such under
// settings 0 and 1, and Johab text under setting 2. In "stand_ins_counted" the emoji and the é
// each turn into the mark, but one message covers both.
INSTANTIATE_TEST_SUITE_P(
    Files, BlockReadCases,
    testing::Values(
        ReadCase{"utf8_into_johab", 0, "한글 漢字\n※ x\n", {johab("한글 漢字"), johab("※ x")}, 0},
        ReadCase{"utf8_crlf", 0, "한\r\n가\r\n", {JOHAB_HAN, JOHAB_GA}, 0},
        ReadCase{"utf8_no_final_line_end", 1, "한\n가", {JOHAB_HAN, JOHAB_GA}, 0},
        // A byte order mark only starts a file; it is no text in the middle of a document.
        ReadCase{"utf8_bom_skipped", 0, "\xEF\xBB\xBF한\n", {JOHAB_HAN}, 0},
        ReadCase{"stand_ins_counted", 0, "웃음 \xF0\x9F\x98\x80 caf\xC3\xA9\n",
                 {std::string("웃음 "_j.view()) + MARK + " caf" + MARK}, 1},
        ReadCase{"jamo_composed", 0, "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\n", {JOHAB_HAN}, 0},
        ReadCase{"wansung_with_makeup", 1, wansung_of(JOHAB_HAN + HAENG) + "\r\n\x1A", {JOHAB_HAN + HAENG}, 0},
        ReadCase{"johab_under_utf8_setting", 2, JOHAB_HAN + "\r\n\x1A", {JOHAB_HAN}, 0},
        ReadCase{"ascii_under_utf8_setting", 2, "ab\ncd\n", {"ab", "cd"}, 0},
        // 한 햏 in CP949 (C7 D1, C1 64): not Wansung, not Johab, not UTF-8.
        ReadCase{"cp949_under_johab_setting", 0, "\xC7\xD1\xC1\x64\r\n\x1A", {JOHAB_HAN + HAENG}, 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.title); });

TEST_F(BlockFilesTest, ABlockIsWrittenInTheDocumentsCode) {
  struct Case {
    const char* name;
    DocumentCode code;
    std::uint16_t setting;
    std::string bytes;
  };
  // Setting 2 shows the difference between the two Johab documents: the new one follows the
  // setting and is written as UTF-8 with LF, while the one read from a file stays Johab with its
  // LF line ends. The 0x1A is written only where the code's form has an end marker.
  const Case cases[] = {
      {"utf8 lf", utf8_document(false), 0, "한\nx\n"},
      {"utf8 crlf with bom", utf8_document(true, true), 1, "한\r\nx\r\n"},
      {"johab", new_document_code(0), 0, JOHAB_HAN + "\r\nx\r\n\x1A"},
      {"johab document, wansung setting", new_document_code(0), 1, "\xC7\xD1\r\nx\r\n\x1A"},
      {"johab document, utf8 setting", new_document_code(0), 2, "한\nx\n"},
      {"johab lf document read from its file", johab_lf_document(), 2, JOHAB_HAN + "\nx\n"},
  };
  for (const Case& c : cases) {
    ed->settings().file_code = c.setting;
    // The third line lies outside the block and must not reach the file.
    set_lines({JOHAB_HAN, "x", "not in the block"});
    ed->text.doc_files.file_code = c.code;
    mark(BLOCK_LINE, 1, 0, 2, 0);
    ASSERT_EQ(write("C:\\OUT.TXT"), 1) << c.name;
    EXPECT_EQ(dir.read("OUT.TXT"), c.bytes) << c.name;
  }
}

TEST_F(BlockFilesTest, ABlockIsAddedInTheCodeOfTheFileItJoins) {
  const std::string block_utf8_lf = "한\nx\n";
  const std::string block_johab = JOHAB_HAN + "\r\nx\r\n\x1A";
  // This string and the next must outlive the table below, which keeps c_str() pointers into them.
  const std::string johab_file = JOHAB_GA + "\r\n\x1A";
  const std::string wansung_file = "\xB0\xA1\r\n\x1A";
  struct Case {
    const char* name;
    DocumentCode code;
    std::uint16_t setting;
    const char* before;  // nullptr: no file
    std::string after;
  };
  const Case cases[] = {
      {"johab doc to utf8 file", new_document_code(0), 0, "하나\n", "하나\n" + block_utf8_lf},
      {"to utf8 crlf file without last line end", new_document_code(0), 0, "둘\r\n하나", "둘\r\n하나\r\n한\r\nx\r\n"},
      {"to utf8 file with bom", new_document_code(0), 1, "\xEF\xBB\xBF하나\n", "\xEF\xBB\xBF하나\n" + block_utf8_lf},
      {"utf8 doc to johab file", utf8_document(false), 0, johab_file.c_str(), johab_file + block_johab},
      {"utf8 doc to wansung file", utf8_document(false), 1, wansung_file.c_str(),
       wansung_file + "\xC7\xD1\r\nx\r\n\x1A"},
      {"utf8 doc to ascii lf file", utf8_document(true), 0, "todo\n", "todo\n" + block_utf8_lf},
      {"utf8 doc to ascii without line end", utf8_document(true), 0, "todo", "todo\r\n한\r\nx\r\n"},
      {"utf8 doc to ascii dos file", utf8_document(false), 0, "todo\r\n\x1A", "todo\r\n\x1A" + block_johab},
      // A file of LF line ends keeps them, without a 0x1A.
      {"johab doc to ascii lf file", new_document_code(0), 0, "todo\n", "todo\n" + JOHAB_HAN + "\nx\n"},
      {"utf8 doc to empty file", utf8_document(false), 0, "", block_utf8_lf},
      {"utf8 doc to new file", utf8_document(false), 0, nullptr, block_utf8_lf},
      {"johab doc to new file, utf8 setting", new_document_code(0), 2, nullptr, block_utf8_lf},
  };
  for (const Case& c : cases) {
    ed->settings().file_code = c.setting;
    set_lines({JOHAB_HAN, "x"});
    ed->text.doc_files.file_code = c.code;
    mark(BLOCK_LINE, 1, 0, 2, 0);
    // Each case needs its own starting file, and the last one's result is still there. remove
    // returns false for a missing file, so the first pass is no error.
    std::filesystem::remove(host("ADD.TXT"));
    // An empty string still creates a file, of no bytes; only nullptr leaves it missing.
    if (c.before) dir.write("ADD.TXT", c.before);
    ASSERT_EQ(append("C:\\ADD.TXT"), 1) << c.name;
    EXPECT_EQ(dir.read("ADD.TXT"), c.after) << c.name;
    EXPECT_EQ(ed->ui.windows.open_count(), 0) << c.name;
  }
}

TEST_F(BlockFilesTest, WhatIsWrittenInEveryCodeReadsBackTheSame) {
  // 햏 is the hard line: it has no code of its own in KS C 5601, so Wansung must write and read it
  // as a make-up sequence.
  const std::vector<std::string> text = {johab("한 漢字 ※"), "", "plain", HAENG};
  struct Case {
    const char* name;
    DocumentCode code;
    std::uint16_t setting;
  };
  const Case cases[] = {{"utf8 lf", utf8_document(false), 0},
                        {"utf8 crlf", utf8_document(true), 1},
                        {"johab", new_document_code(0), 0},
                        {"wansung", new_document_code(1), 1},
                        {"cp949", new_document_code(FILE_CODE_CP949), FILE_CODE_CP949}};
  for (const Case& c : cases) {
    ed->settings().file_code = c.setting;
    set_lines(text);
    ed->text.doc_files.file_code = c.code;
    mark(BLOCK_LINE, 1, 0, 4, 0);
    ASSERT_EQ(write("C:\\BACK.TXT"), 1) << c.name;
    // Read into a document of the other kind.
    ed->text.doc_files.file_code = c.code.code == FILE_CODE_UTF8 ? new_document_code(0) : utf8_document(false);
    set_lines({"top"});
    ed->text.block = BlockState{};
    answer("C:\\BACK.TXT");
    ASSERT_EQ(read_block_file(*ed), 1) << c.name;
    std::vector<std::string> want = {"top"};
    want.insert(want.end(), text.begin(), text.end());
    EXPECT_EQ(lines(), want) << c.name;
  }
}

TEST_F(BlockFilesTest, WritingOverAFileAsksFirstWithNoPreselected) {
  dir.write("OLD.TXT", "old\r\n\x1A");
  set_lines({"new"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  // Enter counts as No here because No is preselected. The calls go past the write helper, which
  // would queue a Y.
  for (const std::uint16_t key : {K_ENTER, K_ESC, K_N}) {
    answer("C:\\OLD.TXT");
    keys({key});
    EXPECT_EQ(write_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer), 0)
        << key;
    EXPECT_EQ(dir.read("OLD.TXT"), "old\r\n\x1A") << key;
  }
  answer("C:\\OLD.TXT");
  keys({K_Y});
  EXPECT_EQ(write_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer), 1);
  EXPECT_EQ(dir.read("OLD.TXT"), "new\r\n\x1A");
}

TEST_F(BlockFilesTest, CharactersWansungCannotHoldAreAskedAboutFirst) {
  ed->settings().file_code = 1;
  const std::string lost = "\x88\x45";  // an initial and a final without a medial
  set_lines({"a" + lost});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  answer("C:\\LOST.TXT");
  keys({K_ENTER});  // No is preselected
  EXPECT_EQ(write_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer), 0);
  // Refusing must not leave even an empty file; the second try then meets no existing file, so its
  // single Y answers the question about lost characters.
  EXPECT_FALSE(dir.exists("LOST.TXT"));
  answer("C:\\LOST.TXT");
  keys({K_Y});
  EXPECT_EQ(write_block_file(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer), 1);
  EXPECT_EQ(dir.read("LOST.TXT"), "a\xA1\xA1\r\n\x1A");  // the full-width space
}

}  // namespace
}  // namespace bom::test
