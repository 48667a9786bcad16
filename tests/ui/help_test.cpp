// The help text: loading bom.hlp within its limits, and the page viewer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "pc/bios_keyboard.h"
#include "screen_fixture.h"
#include "ui/help.h"

namespace bom::test {
namespace {

// Runs load_help and show_help against a bom.hlp that the tests write into prog_dir. load_help
// turns the file into a count and an array of strings in ed->screen.help; show_help draws those
// entries from row 2 down and moves help_top as queued key words arrive. Both share that state, so
// a load has to come before a view, and a view starts where the one before it stopped.
const std::string HAN(reinterpret_cast<const char*>("한"_j.data()), 2);

// A BIOS key word has the scan code in its high byte and the character in its low byte: Esc is
// scan 0x01, character 0x1B. Arrow, paging and Alt keys have a low byte of 0.
constexpr std::uint16_t KEY_WORD_ESC = 0x011B;
constexpr std::uint16_t KEY_WORD_ENTER = 0x1C0D;
constexpr std::uint16_t KEY_WORD_UP = 0x4800;
constexpr std::uint16_t KEY_WORD_DOWN = 0x5000;
constexpr std::uint16_t KEY_WORD_PGUP = 0x4900;
constexpr std::uint16_t KEY_WORD_PGDN = 0x5100;
constexpr std::uint16_t KEY_WORD_CTRL_C = 0x2E03;
constexpr std::uint16_t KEY_WORD_CTRL_R = 0x1312;
constexpr std::uint16_t KEY_WORD_CTRL_E = 0x1205;
constexpr std::uint16_t KEY_WORD_CTRL_X = 0x2D18;
constexpr std::uint16_t KEY_WORD_ALT_F = 0x2100;

class Help : public ScreenFixture {
 protected:
  void write_help(const std::string& bytes) {
    // Binary mode keeps CR LF pairs as given. The temporary stream closes at the end of the
    // statement, so the bytes are written before load_help opens the file.
    std::ofstream(prog_dir / "bom.hlp", std::ios::binary) << bytes;
  }
  void write_numbered(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "help line " + std::to_string(i) + "\n";
    write_help(text);
  }
  std::vector<std::string> loaded() const {
    std::vector<std::string> out;
    for (int i = 0; i < ed->screen.help.help_count; ++i)
      out.emplace_back(reinterpret_cast<const char*>(ed->screen.help.help_lines[i]));
    return out;
  }
  std::string row(int y) {
    std::string s = cells(y);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which yields an empty
    // string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  void view(const std::vector<std::uint16_t>& keys) {
    for (std::uint16_t key : keys) mem->queue_key(key, 0);
    show_help(ed->pc, ed->settings(), ed->text, ed->screen, ed->input);
    EXPECT_EQ(mem->pending_keys(), 0u);
  }
};

struct LoadCase {
  const char* name;
  std::string file;
  std::vector<std::string> lines;
};

TEST_F(Help, LoadSplitsLongLinesAndDropsTheEndOfFile) {
  const std::string a80(80, 'a');
  // An entry holds at most 80 bytes. In the last case 79 letters and a two-byte character make 81,
  // so the entry closes at 79 and the character opens the next one whole.
  const std::vector<LoadCase> cases = {
      {"plain lines", "one\ntwo\n", {"one", "two"}},
      {"no newline after the last line", "one\ntwo", {"one", "two"}},
      {"blank lines inside are kept", "one\n\n\nfour\n", {"one", "", "", "four"}},
      {"CR LF reads as a newline", "one\r\ntwo\r\n", {"one", "two"}},
      {"a longer line goes on in the next entry", a80 + "bbbb\nnext\n", {a80, "bbbb", "next"}},
      {"a line of exactly 80 bytes is one entry", a80 + "\nnext\n", {a80, "next"}},
      {"exactly 80 bytes with CR LF", a80 + "\r\nnext\r\n", {a80, "next"}},
      {"an empty file gives no lines", "", {}},
      {"a two-byte character is not cut between entries", std::string(79, 'a') + HAN + "z\n",
       {std::string(79, 'a'), HAN + "z"}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_help(c.file);
    // Each pass must replace the lines of the pass before. An empty file still returns 1, unlike a
    // missing one.
    ASSERT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 1);
    EXPECT_EQ(loaded(), c.lines);
  }
}

TEST_F(Help, KeepsTheFirst200Lines) {
  write_numbered(250);
  ASSERT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 1);
  ASSERT_EQ(ed->screen.help.help_count, 200);
  EXPECT_STREQ(reinterpret_cast<const char*>(ed->screen.help.help_lines[199]), "help line 199");
}

TEST_F(Help, MissingFileFails) {
  EXPECT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 0);
  EXPECT_EQ(ed->screen.help.help_count, 0);
}

TEST_F(Help, FailsWhenTheFarHeapRunsLowAndGivesTheLinesBack) {
  FarHeap& heap = pc->far_heap();
  ASSERT_GT(heap.largest_free_block(), 3400u);
  ASSERT_NE(heap.allocate(heap.largest_free_block() - 3400), nullptr);
  const std::size_t free_before = heap.free_bytes();
  ASSERT_GT(free_before, 3072u + 64u);
  // 150 lines at 32 bytes need 4800 bytes, so the free space has to stay below 3072 + 4800 = 7872
  // for the load to fail.
  ASSERT_LT(free_before, 3072u + 150u * 32u);
  write_numbered(150);  // each line costs 32 bytes of far heap
  EXPECT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 0);
  EXPECT_EQ(ed->screen.help.help_count, 0);
  EXPECT_EQ(heap.free_bytes(), free_before);
}

TEST_F(Help, ViewerPagesAndRemembersWhereItWasLeft) {
  write_numbered(100);
  ASSERT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 1);
  const int page = 26;  // rows 2..27
  ed->text.redraw_all = false;

  // help_top goes 0, 26, 27, 28, 27: Ctrl+X is another Down.
  view({KEY_WORD_PGDN, KEY_WORD_DOWN, KEY_WORD_CTRL_X, KEY_WORD_UP, KEY_WORD_ESC});
  EXPECT_EQ(ed->screen.help.help_top, page + 1);
  EXPECT_TRUE(ed->text.redraw_all);
  EXPECT_NE(row(29).find("/"), std::string::npos);  // the status line is back

  // Opened again, it shows the page where it was left.
  fill_screen('X');
  mem->queue_key(KEY_WORD_ENTER, 0);
  show_help(ed->pc, ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(row(2), "help line 27");
  EXPECT_EQ(row(27), "help line 52");

  // 27 + 3 * 26 = 105 is past the last index, so help_top stops at 99.
  view({KEY_WORD_CTRL_C, KEY_WORD_CTRL_C, KEY_WORD_CTRL_C, KEY_WORD_ESC});
  EXPECT_EQ(ed->screen.help.help_top, 99);  // past the end: the last line
  EXPECT_EQ(row(2), "help line 99");
  EXPECT_EQ(row(3), "");
  view({KEY_WORD_DOWN, KEY_WORD_ESC});
  EXPECT_EQ(ed->screen.help.help_top, 99);

  view({KEY_WORD_PGUP, KEY_WORD_CTRL_E, KEY_WORD_ESC});
  EXPECT_EQ(ed->screen.help.help_top, 99 - page - 1);
  // From 72 the pages go to 46 and 20, then the third stops at 0, where Up changes nothing.
  view({KEY_WORD_CTRL_R, KEY_WORD_CTRL_R, KEY_WORD_PGUP, KEY_WORD_UP, KEY_WORD_ESC});
  EXPECT_EQ(ed->screen.help.help_top, 0);
}

TEST_F(Help, MenuHotKeyEndsTheViewerWithTheMenuActive) {
  write_numbered(10);
  ASSERT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 1);
  // All ten lines fit on one page, yet Down still scrolls by one.
  view({KEY_WORD_DOWN, KEY_WORD_ALT_F});
  EXPECT_EQ(ed->input.keyboard.menu_active, 1);
  EXPECT_EQ(ed->screen.help.help_top, 1);
}

TEST_F(Help, ViewerShowsItsHintAndBlanksShortLines) {
  write_help("short\n" + std::string(90, 'x') + "\n");
  ASSERT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 1);
  fill_screen('X');
  std::string bottom, first, second, third;
  // The rows are copied while the viewer still waits, because leaving it puts the status line back
  // on the bottom row.
  pc->set_hang_up_handler([&] {
    bottom = text_row(29);
    first = row(2);
    second = row(3);
    third = row(4);
  });
  mem->set_idle_limit(200);  // the viewer waits with no key: the test's look
  show_help(ed->pc, ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(bottom, "도움말");
  EXPECT_EQ(first, "short");
  EXPECT_EQ(second, std::string(80, 'x'));
  EXPECT_EQ(third, std::string(10, 'x'));
}

}  // namespace
}  // namespace bom::test
