// Block files: the bytes a block gives, writing and appending safely, and
// reading a file in, in Johab and in Wansung.
#include "files/block_files.h"

#include <filesystem>

#include "chars/korean_literal.h"
#include "edit/block_file_commands.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

class BlockFilesTest : public FilesFixture {
 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    ed->settings().backup_on_save = 0;
    ed->settings().file_code = 0;
  }
  void mark(int kind, int sl, int sc, int el, int ec) {
    BlockState& b = ed->block;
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
  int write(const std::string& name) {
    answer(name);
    return write_block_file(*ed);
  }
  int append(const std::string& name) {
    answer(name);
    return append_block_file(*ed);
  }
};

const std::string GA(" 가"_j.view().substr(1));
const std::string HAN(std::string("한"_j.view()));

TEST_F(BlockFilesTest, EachKindGivesItsBytes) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int kind, sl, sc, el, ec;
    std::string bytes;
  };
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
    ASSERT_EQ(write("C:\\OUT.TXT"), 1) << c.name;
    EXPECT_EQ(dir.read("OUT.TXT"), c.bytes) << c.name;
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
      EXPECT_EQ(dir.read("ROUND.TXT").find(HAN), std::string::npos) << "still Johab";
    }
    EXPECT_EQ(lines(), text);
    set_lines({"top", "bottom"});
    ed->block = BlockState{};
    answer("C:\\ROUND.TXT");
    ASSERT_EQ(read_block_file(*ed), 1);
    std::vector<std::string> want = {"top"};
    want.insert(want.end(), text.begin(), text.end());
    want.push_back("bottom");
    EXPECT_EQ(lines(), want) << "file_code " << code;
    EXPECT_EQ(ed->block.block_kind, BLOCK_LINE);
    EXPECT_EQ(ed->block.block_start_line, 2);
    EXPECT_EQ(ed->block.block_end_line, 5);
    EXPECT_EQ(ed->block.block_shown, 1);
  }
}

TEST_F(BlockFilesTest, AppendingToMissingEmptyAndWansungFiles) {
  set_lines({"AB", HAN});
  mark(BLOCK_LINE, 1, 0, 2, 0);
  ASSERT_EQ(append("C:\\NEW.TXT"), 1);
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
  pc->faults().set_free_space('C', 5000);
  EXPECT_EQ(write("C:\\OLD.TXT"), 0);
  EXPECT_EQ(dir.read("OLD.TXT"), "old contents\r\n\x1A");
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
  EXPECT_EQ(dir.read("B.BAK"), "before\r\n\x1A");
}

TEST_F(BlockFilesTest, ANameWithBlanksAndLowerCaseIsWrittenAsTyped) {
  dir.write("my notes", "x\r\n\x1A");
  set_lines({"new"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(write("C:\\my notes"), 1);
  EXPECT_EQ(dir.read("my notes"), "new\r\n\x1A");
}

TEST_F(BlockFilesTest, AFileWithANulByteIsNotRead) {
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
  EXPECT_EQ(read_block_file(*ed), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"keep"});
}

TEST_F(BlockFilesTest, EscapeAtThePromptDoesNothing) {
  set_lines({"AB"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  keys({K_ESC});
  EXPECT_EQ(write_block_file(*ed), 0);
  keys({K_ESC});
  EXPECT_EQ(read_block_file(*ed), 0);
  EXPECT_EQ(lines(), std::vector<std::string>{"AB"});
}

TEST_F(BlockFilesTest, ThePromptsOfferTheLastName) {
  set_lines({"AB"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  ASSERT_EQ(write("C:\\LAST.TXT"), 1);
  keys({K_ENTER});  // take the offered name
  ASSERT_EQ(append_block_file(*ed), 1);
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
  EXPECT_TRUE(std::filesystem::is_symlink(host("LINK.TXT")));
  EXPECT_EQ(dir.read("TARGET.TXT"), "old\r\n\x1A" "new\r\n\x1A");
}

}  // namespace
}  // namespace bom::test
