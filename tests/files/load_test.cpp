// Reading documents: the text-stream rules, long lines, odd bytes.
#include <random>

#include "chars/korean_literal.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "load_fixture.h"

namespace bom::test {
namespace {

using LoadTest = LoadFixture;

// Writes files to the test directory, loads them and compares the resulting lines, notice count,
// document name and flags with what the bytes should give. A table of LoadCase entries runs
// through one parameterised test; the other tests build their own bytes for buffer edges, binary
// data, NUL bytes, Wansung codes, the line limit and read errors. Except for the command-line case
// they load through load_named, which answers notices with Enter and returns the loader's result.
// Where a load marks the document as partial, save_document follows, to show that the disk file is
// replaced only after a yes.
struct LoadCase {
  const char* title;
  std::string bytes;
  std::vector<std::string> lines;
  bool notice;  // the long-line notice
};

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

const std::string HAN = std::string("한"_j.view());

// googletest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as a dump of the struct's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.title; }

class LoadCases : public LoadTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCases, LinesAsTheStreamRulesGiveThem) {
  const LoadCase& c = GetParam();
  dir.write("DOC.TXT", c.bytes);
  int notices = 0;
  // A long-line notice does not make the load fail: the result is 1 with or without it.
  ASSERT_EQ(load_named("DOC.TXT", &notices), 1);
  EXPECT_EQ(lines(), c.lines);
  EXPECT_EQ(notices, c.notice ? 1 : 0);
  EXPECT_EQ(ed->text.doc.modified, 0);
  EXPECT_EQ(ed->text.doc.doc_named, 1);
  EXPECT_EQ(doc_name(), "C:\\DOC.TXT");
}

// Each title becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores. A line keeps at most 254 bytes: 300 gives 254 + 46, and 1000 gives 3 * 254 + 238,
// with one notice for the whole load however many cuts there were. Literals such as "\x1A" "CD"
// are split because a hex escape takes in every hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadCases,
    testing::Values(
        LoadCase{"empty", "", {""}, false}, LoadCase{"crlf", "AB\r\nC", {"AB", "C"}, false},
        LoadCase{"final_line_end", "AB\r\nC\r\n", {"AB", "C"}, false},
        LoadCase{"as_saved", "AB\r\nC\r\n\x1A", {"AB", "C"}, false},
        LoadCase{"bare_lf", "AB\nC\n", {"AB", "C"}, false},
        LoadCase{"every_cr_dropped", "A\rB\r\r\nC", {"AB", "C"}, false},
        LoadCase{"empty_lines", "\r\n\r\nX\r\n", {"", "", "X"}, false},
        LoadCase{"eof_marker_inside", std::string("AB\x1A" "CD\r\nEF"), {"AB", "CD", "EF"}, false},
        LoadCase{"two_markers", std::string("A\r\n\x1A\x1A" "B"), {"A", "B"}, false},
        LoadCase{"marker_first", std::string("\x1A" "B"), {"", "B"}, false},
        LoadCase{"line_of_254", repeat('a', 254) + "\r\nb", {repeat('a', 254), "b"}, false},
        LoadCase{"line_of_300", repeat('a', 300) + "\r\n", {repeat('a', 254), repeat('a', 46)}, true},
        LoadCase{"no_line_end_at_all", repeat('z', 1000), {repeat('z', 254), repeat('z', 254), repeat('z', 254),
                                                             repeat('z', 238)}, true},
        // The cut never parts a two-byte character: it moves to the next piece.
        LoadCase{"cut_keeps_pairs", repeat('a', 253) + HAN + "x", {repeat('a', 253), HAN + "x"}, true},
        LoadCase{"lone_lead_at_line_end", "A\x88\r\nB", {"A\x88", "B"}, false},
        LoadCase{"lone_lead_at_file_end", "A\x88", {"A\x88"}, false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.title); });

// A line end, a marker or a cut that falls on the I/O buffer's edge, or a
// byte or two before or after it, reads as it does anywhere else.
TEST_F(LoadTest, LineEndsAtTheBufferEdgeReadAsAnywhere) {
  // 102 bytes with its line end, well under the 254 limit, so the filler itself is never cut.
  const std::string filler = repeat('a', 100) + "\r\n";
  for (const std::string ending : {"\r\n", "\n", "\x1A", "\r\r\n", "cut"}) {
    for (int shift = -2; shift <= 2; ++shift) {
      const bool cut = ending == "cut";
      SCOPED_TRACE((cut ? ending : testing::PrintToString(ending)) + " at the edge " + std::to_string(shift));
      // Where the ending starts; for a cut, where the line's byte 255 is.
      const int at = static_cast<int>(IO_BUFFER_SIZE) + shift;
      // For a cut, the long line starts 254 bytes earlier, which puts its byte 255, the first one
      // past the limit, exactly at `at`.
      const int line_start = cut ? at - 254 : at;
      // One filler line fewer than would fit, so that `rest` comes out between 102 and 203: enough
      // for the two bytes of a line end to be taken off, and too short to be cut itself.
      const int full = line_start / static_cast<int>(filler.size()) - 1;
      const int rest = line_start - full * static_cast<int>(filler.size());
      std::string bytes;
      std::vector<std::string> expected;
      for (int i = 0; i < full; ++i) {
        bytes += filler;
        expected.push_back(repeat('a', 100));
      }
      if (cut) {
        // The d line and its CR LF fill exactly `rest` bytes, so the c line begins at line_start.
        bytes += repeat('d', rest - 2) + "\r\n" + repeat('c', 300) + "\r\n";
        expected.insert(expected.end(), {repeat('d', rest - 2), repeat('c', 254), repeat('c', 46)});
      } else {
        bytes += repeat('c', rest) + ending;
        expected.push_back(repeat('c', rest));
      }
      // A line after the ending shows that reading goes on at the right byte, also after a 0x1A
      // marker.
      bytes += "z\r\n";
      expected.push_back("z");
      dir.write("EDGE.TXT", bytes);
      int notices = 0;
      ASSERT_EQ(load_named("EDGE.TXT", &notices), 1);
      EXPECT_EQ(lines(), expected);
      EXPECT_EQ(notices, cut ? 1 : 0);
    }
  }
}

TEST_F(LoadTest, BinaryInputKeepsEveryByteButTheLineEnds) {
  // A fixed seed: the standard defines the output of mt19937, so the same 30000 bytes come up on
  // every run and platform.
  std::mt19937 random(7);
  std::string bytes;
  for (int i = 0; i < 30000; ++i) {
    int b = static_cast<int>(random() % 255) + 1;  // no NUL
    bytes += static_cast<char>(b);
  }
  dir.write("BIN.DAT", bytes);
  ASSERT_EQ(load_named("BIN.DAT"), 1);
  // CR, LF and 0x1A are the only bytes the loader may take out. Where the lines are divided is
  // left out of the comparison, as long random runs are also cut at 254.
  std::string kept;
  for (char b : bytes)
    if (b != '\r' && b != '\n' && b != '\x1A') kept += b;
  std::string loaded;
  for (const std::string& line : lines()) {
    EXPECT_LE(line.size(), 254u);
    loaded += line;
  }
  EXPECT_EQ(loaded, kept);
}

TEST_F(LoadTest, AFileWithANulByteIsNotLoadedAndTheNameIsDropped) {
  set_lines({"old"});
  // The length 7 is given because a string built from the bare literal would end at the NUL.
  dir.write("NUL.DAT", std::string("AB\0CD\r\n", 7));
  int notices = 0;
  // A refusal gives 0, unlike the read error below, which gives 1; both leave an empty document
  // without a name.
  EXPECT_EQ(load_named("NUL.DAT", &notices), 0);
  EXPECT_EQ(notices, 2);  // the refusal, then the new document
  // The old text is gone too: a refused load does not bring back the document that was open
  // before.
  EXPECT_EQ(lines(), std::vector<std::string>{""});
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_EQ(dir.read("NUL.DAT"), std::string("AB\0CD\r\n", 7));
}

TEST_F(LoadTest, WansungIsReadAsJohab) {
  // With file_code 1 the loader converts two-byte codes from Wansung to Johab; the blank and the
  // line end are single bytes and pass between the pairs unchanged.
  ed->settings().file_code = 1;
  dir.write("KS.TXT", "\xB0\xA1 \xC8\xFE\r\n");
  ASSERT_EQ(load_named("KS.TXT"), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{std::string("가 힝"_j.view())});
}

TEST_F(LoadTest, TooManyLinesStopsAtTheLimitWithANotice) {
  // The second option, 3, is the most lines the document may hold, so the file's fourth and fifth
  // lines have no room.
  start(FilesOptions{4u << 20, 3});
  dir.write("MANY.TXT", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  int notices = 0;
  ASSERT_EQ(load_named("MANY.TXT", &notices), 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(notices, 1);

  // Saving the first part over the whole file asks first, No preselected.
  mem->reset();
  ed->text.doc.modified = 1;
  // Enter takes the preselected No: the save returns 0, the file keeps its five lines and the
  // document stays modified.
  keys({K_ENTER});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(dir.read("MANY.TXT"), "1\r\n2\r\n3\r\n4\r\n5\r\n");
  EXPECT_EQ(ed->text.doc.modified, 1);
  keys({K_Y});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  // After a yes only the three loaded lines remain on disk. No 0x1A is added here, while THREE.TXT
  // below, which ends with one, keeps it.
  EXPECT_EQ(dir.read("MANY.TXT"), "1\r\n2\r\n3\r\n");
}

TEST_F(LoadTest, AFileOfExactlyTheLimitIsWholeAndSavesWithoutAsking) {
  start(FilesOptions{4u << 20, 3});
  // Only the end marker follows the third line, so nothing is lost at the limit. The notice still
  // comes, but the document does not count as partial and the save asks nothing.
  dir.write("THREE.TXT", "1\r\n2\r\n3\r\n\x1A");
  int notices = 0;
  ASSERT_EQ(load_named("THREE.TXT", &notices), 1);
  EXPECT_EQ(notices, 1);  // the line limit is reached all the same
  mem->reset();
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(dir.read("THREE.TXT"), "1\r\n2\r\n3\r\n\x1A");
}

TEST_F(LoadTest, InvalidWansungCodesBecomeTheFallbackAndKeepTheirLength) {
  ed->settings().file_code = 1;
  // Three bad pairs, AD A1, B0 41 and C9 41, then x and a lone lead byte before the line end. Each
  // pair becomes D9 31, while x and the lone B0 stay, so the 8 bytes remain 8. "A" stands in its
  // own literal, or it would be read as part of the escape before it.
  const std::string bad = "\xAD\xA1\xB0" "A\xC9\x41x\xB0\r\n";
  dir.write("BAD.TXT", bad);
  int notices = 0;
  ASSERT_EQ(load_named("BAD.TXT", &notices), 1);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], "\xD9\x31\xD9\x31\xD9\x31x\xB0");  // the full-width space
  // The user is told, and the file is not written over without a question:
  // a Johab file read as Wansung would lose every syllable.
  EXPECT_EQ(notices, 1);
  // The same question as for a file cut at the line limit guards the save, and Enter again means
  // No.
  EXPECT_EQ(ed->text.doc_files.partial, 1);
  mem->reset();
  ed->text.doc.modified = 1;
  keys({K_ENTER});
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_EQ(dir.read("BAD.TXT"), bad);
}

TEST_F(LoadTest, AMissingCommandLineFileBecomesANewDocumentUnderItsName) {
  name_document("c:\\new.txt");
  ed->text.doc_files.load_at_start = 1;
  keys({K_ENTER});
  EXPECT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(ed->text.doc.doc_named, 1);
  // Only the drive letter is put in upper case.
  EXPECT_EQ(doc_name(), "C:\\new.txt");  // the new file will get the spelling typed
  EXPECT_EQ(ed->text.doc_files.load_at_start, 0);
  // Loading creates nothing on disk; the file appears with the first save.
  EXPECT_FALSE(dir.exists("new.txt"));
}

TEST_F(LoadTest, AReadErrorStartsANewUnnamedDocument) {
  dir.write("DOC.TXT", "one\r\ntwo\r\n");
  // Makes the next read fail with an I/O error although the file exists and can be found.
  pc->faults().fail_next(FaultOperation::kRead, EIO);
  int notices = 0;
  // The result is 1 even though nothing was read, so a caller cannot take 1 to mean that the named
  // file is in the editor; doc_named tells the two apart.
  EXPECT_EQ(load_named("DOC.TXT", &notices), 1);
  EXPECT_EQ(notices, 2);  // the error, then the new document
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_EQ(lines(), std::vector<std::string>{""});
}

}  // namespace
}  // namespace bom::test
