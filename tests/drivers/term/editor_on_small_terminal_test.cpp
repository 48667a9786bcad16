// The whole editor in an 80x24 terminal, as most terminals open, read back
// through libvterm: the menu bar, the document window, the status line and
// the Block menu in 24 rows; a resize to 30 rows and back; a click that
// places the cursor, a drag that marks a block, ^K F that hands it to the
// terminal's clipboard (OSC 52), and a click on the menu bar and on an item.
#include <vterm.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "frame/child_process.h"
#include "frame/program_dir.h"

namespace bom::test {
namespace {

class Screen {
 public:
  Screen(int columns, int rows) : vt_(vterm_new(rows, columns)), rows_(rows), columns_(columns) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Screen() { vterm_free(vt_); }
  void resize(int columns, int rows) {
    rows_ = rows;
    columns_ = columns;
    vterm_set_size(vt_, rows, columns);
  }
  void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }
  std::string row(int y) const {
    std::string out;
    for (int x = 0; x < columns_;) {
      VTermScreenCell c{};
      vterm_screen_get_cell(screen_, VTermPos{y, x}, &c);
      append_utf8(c.chars[0] ? c.chars[0] : U' ', out);
      x += c.width > 0 ? c.width : 1;
    }
    return out;
  }
  int rows() const { return rows_; }

 private:
  static void append_utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  VTerm* vt_;
  VTermScreen* screen_;
  int rows_;
  int columns_;
};

constexpr int kTimeoutMs = 8000;

// Feeds what the editor wrote into the screen until `shown` holds.
class Watch {
 public:
  Watch(ChildProcess& bom, Screen& screen) : bom_(bom), screen_(screen) {}
  bool until(const std::function<bool()>& shown) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    for (;;) {
      const std::string out = bom_.out();
      screen_.feed(out.substr(fed_));
      fed_ = out.size();
      if (shown()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  bool row_shows(int y, const std::string& text) {
    return until([&] { return screen_.row(y).find(text) != std::string::npos; });
  }
  bool output_shows(const std::string& text, std::size_t from) {
    return until([&] { return bom_.out().find(text, from) != std::string::npos; });
  }
  std::string dump() const {
    std::string all;
    for (int y = 0; y < screen_.rows(); ++y) all += screen_.row(y) + "\n";
    return all;
  }

 private:
  ChildProcess& bom_;
  Screen& screen_;
  std::size_t fed_ = 0;
};

// An SGR mouse report: 0-based cell, as the terminal sends it (1-based).
std::string sgr(int button, int x, int y, bool release = false) {
  return "\033[<" + std::to_string(button) + ";" + std::to_string(x + 1) + ";" + std::to_string(y + 1) +
         (release ? "m" : "M");
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(EditorOnSmallTerminal, WorksIn24RowsWithTheMouseAndTheClipboard) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch({"t.txt"});
  launch.on_pty = true;
  launch.pty_columns = 80;
  launch.pty_rows = 24;
  launch.env["TERM"] = "xterm-256color";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  Screen screen(80, 24);
  Watch watch(bom, screen);
  ASSERT_TRUE(watch.output_shows("\033[?1006h", 0)) << bom.out();
  bom.type("\033");  // past the new file's notice
  // The status line on the last of the 24 rows, the menu bar on the first.
  ASSERT_TRUE(watch.row_shows(23, "행")) << watch.dump();
  EXPECT_NE(screen.row(0).find("F)문서"), std::string::npos) << watch.dump();

  bom.type("xy\xed\x95\x9cz");  // xy한z, the syllable as an input method sends it
  ASSERT_TRUE(watch.row_shows(2, "xy한z")) << watch.dump();

  // A click on the right half of 한 puts the cursor on its lead byte.
  bom.type(sgr(0, 3, 2) + sgr(0, 3, 2, true) + "Q");
  ASSERT_TRUE(watch.row_shows(2, "xyQ한z")) << watch.dump();

  // A drag from x to Q marks xy (as Shift+Right twice would); ^K F copies it.
  std::size_t before = bom.out().size();
  bom.type(sgr(0, 0, 2) + sgr(32, 1, 2) + sgr(32, 2, 2) + sgr(0, 2, 2, true) + "\x0b" "f");
  EXPECT_TRUE(watch.output_shows("\033]52;c;eHk=\a", before)) << bom.out().substr(before);  // "xy"

  // A click on the bar's B)블럭 opens the Block menu, whole in 24 rows; a
  // click on its clipboard item runs it.
  bom.type(sgr(0, 33, 0) + sgr(0, 33, 0, true));
  ASSERT_TRUE(watch.row_shows(18, "클립보드")) << watch.dump();
  before = bom.out().size();
  bom.type(sgr(0, 36, 18) + sgr(0, 36, 18, true));
  EXPECT_TRUE(watch.output_shows("\033]52;c;eHk=\a", before)) << bom.out().substr(before);
  ASSERT_TRUE(watch.until([&] { return screen.row(18).find("클립보드") == std::string::npos; })) << watch.dump();

  // Resized to 30 rows the status line moves down, and back again.
  bom.resize_terminal(80, 30);
  screen.resize(80, 30);
  ASSERT_TRUE(watch.row_shows(29, "행")) << watch.dump();
  bom.resize_terminal(80, 24);
  screen.resize(80, 24);
  ASSERT_TRUE(watch.row_shows(23, "행")) << watch.dump();
  EXPECT_TRUE(watch.row_shows(2, "xyQ한z")) << watch.dump();
  EXPECT_TRUE(watch.row_shows(0, "F)문서")) << watch.dump();

  bom.type("\033OQ");  // F2
  bom.type("\033x");   // Alt+X
  const Ending end = bom.wait(5000);
  EXPECT_TRUE(end.exited) << bom.out();
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(read_file(dir.docs().path() + "/t.txt"), "xyQ\xD0\x65z\r\n\x1a");
}

// On a terminal the font pickers name the fonts (a preview would come out as
// braille dots) and the hint says where the font is seen.
TEST(EditorOnSmallTerminal, TheFontPickerNamesTheFonts) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch();
  launch.on_pty = true;
  launch.pty_columns = 80;
  launch.pty_rows = 24;
  launch.env["TERM"] = "xterm-256color";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  Screen screen(80, 24);
  Watch watch(bom, screen);
  ASSERT_TRUE(watch.output_shows("\033[?1006h", 0)) << bom.out();
  bom.type("\033");   // past the title
  bom.type("\033o");  // Alt+O
  bom.type("h");      // the Hangul font
  ASSERT_TRUE(watch.row_shows(23, "창 화면과 인쇄에")) << watch.dump();
  EXPECT_TRUE(watch.row_shows(2, "HANGUL")) << watch.dump();
  const std::string shown = watch.dump();
  for (const char* braille : {"\xe2\xa0", "\xe2\xa1", "\xe2\xa2", "\xe2\xa3"})  // U+2800..U+28FF
    EXPECT_EQ(shown.find(braille), std::string::npos) << shown;
  bom.type("\033\033\033x");
  const Ending end = bom.wait(5000);
  EXPECT_TRUE(end.exited) << bom.out();
}

}  // namespace
}  // namespace bom::test
