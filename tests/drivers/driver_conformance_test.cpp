// The same checks of the drawing entries, run against every driver file.
// The screen is observed through save_area of the whole screen, which every
// driver supports; the pixel drivers are also checked against the glyph
// layout itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chars/glyph_rule.h"
#include "chars/korean_literal.h"
#include "pty_terminal.h"
#include "screen/crt_driver.h"
#include "test_fonts.h"

namespace bom {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixture that loads the driver file named by the parameter, opens it on a test host and leaves it
// in graphics mode with normal video. Tests draw through the drv_ entries and compare snapshots
// taken with drv_save_area before and after. A snapshot holds 16 bytes a cell, row by row, so
// single cells can be cut out of it. Tests that compare bytes with glyphs, pictures or fixed
// patterns ask draws_pixels() first, because term shows characters.
class DriverConformance : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    name_ = GetParam();
    if (name_ == "sdl") {
      // Never a real window or sound from a test. SDL's dummy video with its
      // software renderer draws the same pixels without loading the host's
      // OpenGL libraries (which the offscreen video driver does, and which
      // leak on every start).
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_RENDER_DRIVER", "software", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (name_ == "term") {
      // The terminal exists before the driver is loaded and opened; a failure to make one ends the
      // test here.
      pty_ = std::make_unique<test::PtyTerminal>();
      ASSERT_TRUE(pty_->ok()) << pty_->error();
    }
    CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + name_ + ".drv");
    // Only a missing term.drv skips the test. A missing mem or sdl file, or a term.drv that is
    // there but does not load, fails at the assertion below.
    if (!load.driver && name_ == "term" && load.error == CrtLoadError::kFileMissing)
      GTEST_SKIP() << "term.drv is not built";
    ASSERT_TRUE(load.driver) << load.detail;
    driver_ = std::move(load.driver);
    // The driver gets raw pointers into fonts_, a member of the fixture, which outlives the
    // driver.
    driver_->set_fonts(fonts_.hangul.data(), fonts_.single.data(), fonts_.symbol.data());
    driver_->set_hanja_glyph_hook(test::TestFonts::hanja_hook, &fonts_);
    host_ = test_host_.host();
    if (!driver_->open(host_)) {
      // A machine without a usable display is no fault of the sdl driver, so that case skips; the
      // others must open.
      if (name_ == "sdl") GTEST_SKIP() << "SDL cannot open a display here";
      FAIL() << name_ << " driver did not open";
    }
    driver_->set_reverse_video(0);
    driver_->drv_graphics_on();
    // Both limits are inclusive and read once the driver is open: 80 columns give last_col_ 79.
    last_col_ = driver_->last_col();
    last_row_ = driver_->last_row();
  }

  void TearDown() override {
    // The driver goes first, so the terminal still exists while the driver shuts down.
    driver_.reset();
    pty_.reset();
  }

  bool draws_pixels() const { return name_ != "term"; }

  // Size of a rectangle whose corners are both inside it: columns 10..11 of one row give 2 * 1 *
  // 16 = 32 bytes. The corners must not be reversed, since a negative width would turn into a huge
  // size.
  static std::size_t area_bytes(int x1, int y1, int x2, int y2) {
    return static_cast<std::size_t>(x2 - x1 + 1) * (y2 - y1 + 1) * 16;
  }
  Bytes save(int x1, int y1, int x2, int y2) {
    Bytes b(area_bytes(x1, y1, x2, y2));
    driver_->drv_save_area(x1, y1, x2, y2, b.data());
    return b;
  }
  Bytes screen() { return save(0, 0, last_col_, last_row_); }
  Bytes cell(int x, int y) { return save(x, y, x, y); }
  // Cuts one cell out of a snapshot made by screen(). With last_col_ 79, cell (2, 1) starts at (1
  // * 80 + 2) * 16 = 1312. The position must be on the screen, or the iterators leave the buffer.
  Bytes cell_of(const Bytes& screen, int x, int y) const {
    const auto at = screen.begin() + (static_cast<std::ptrdiff_t>(y) * (last_col_ + 1) + x) * 16;
    return Bytes(at, at + 16);
  }

  // Text in both colours and two-byte characters over the whole screen.
  void draw_sample() {
    // Rows 0, 3, 6 and so on are reversed. Neighbouring columns differ by 7 and neighbouring rows
    // by 1 in a cycle of 90 characters, so a cell moved by one column or row shows up in a
    // comparison.
    for (int y = 0; y <= last_row_; ++y) {
      driver_->set_reverse_video(y % 3 == 0);
      for (int x = 0; x <= last_col_; ++x)
        driver_->drv_put_char(x, y, static_cast<std::uint8_t>('!' + (x * 7 + y) % 90));
    }
    driver_->set_reverse_video(0);
    const auto hangul = "한글 봄"_j;
    // Two bytes make one code, the first in the low half and the second in the high half, and it
    // covers two columns, so x steps by 2. Testing x + 1 keeps the second byte inside the string.
    for (int x = 0; x + 1 < static_cast<int>(hangul.size()); x += 2)
      driver_->drv_put_wide_char(4 + x, 2, static_cast<std::uint16_t>(
                                              static_cast<std::uint8_t>(hangul.data()[x]) |
                                              static_cast<std::uint8_t>(hangul.data()[x + 1]) << 8));
  }

  std::string name_;
  std::unique_ptr<test::PtyTerminal> pty_;
  test::TestFonts fonts_;
  test::TestHost test_host_;
  BomHost host_{};
  // Declared after the fonts and the host it is given, so it would be destroyed before them even
  // without the reset in TearDown.
  std::unique_ptr<CrtDriver> driver_;
  int last_col_ = 0;
  int last_row_ = 0;
};

TEST_P(DriverConformance, ReportsAScreenOfCells) {
  EXPECT_EQ(std::string(driver_->name()), name_);
  // Last indexes, so at least 80 columns by 25 rows. The fixed positions in the tests below, up to
  // column 54 and row 16, rely on this.
  EXPECT_GE(last_col_, 79);
  EXPECT_GE(last_row_, 24);
}

TEST_P(DriverConformance, RestoringASavedAreaLeavesTheScreenAsItWas) {
  draw_sample();
  const Bytes before = screen();
  // A framed window image: its frame, shadow columns and row, here reaching
  // past the right edge of the screen as a wide message window may.
  const int x1 = last_col_ - 20, y1 = 5, x2 = last_col_ + 2, y2 = 12;
  // The buffer covers the columns off the screen too: 23 columns by 8 rows, 2944 bytes. The
  // restore below must be given the same rectangle, or the cells would not line up.
  const Bytes image = save(x1, y1, x2, y2);
  driver_->set_reverse_video(1);
  driver_->drv_clear_area(x1 + 1, y1 + 1, last_col_, y2 - 1);
  driver_->drv_put_char(x1 + 2, y1 + 2, 'X');
  driver_->drv_shadow_right(last_col_ - 1, y1 + 1, last_col_ - 1, y2);
  driver_->drv_invert_area(x1, y1, last_col_, y1 + 1);
  driver_->set_reverse_video(0);
  // Without this the test would also pass for a driver that draws nothing.
  EXPECT_NE(screen(), before);
  driver_->drv_restore_area(x1, y1, x2, y2, image.data());
  EXPECT_EQ(screen(), before);
}

TEST_P(DriverConformance, WindowsClosedInReverseOrderLeaveTheScreenAsItWas) {
  draw_sample();
  const Bytes before = screen();
  const Bytes outer = save(10, 4, 50, 16);
  driver_->set_reverse_video(1);
  driver_->drv_clear_area(11, 5, 47, 14);
  // This image contains part of the cleared outer window. It must go back first; restored after
  // the outer image, it would put those blank cells on top of the sample.
  const Bytes inner = save(20, 8, 40, 12);
  driver_->drv_clear_area(21, 9, 37, 10);
  driver_->drv_put_wide_char(22, 9, 0x61 << 8 | 0xD0);
  driver_->set_reverse_video(0);
  driver_->drv_restore_area(20, 8, 40, 12, inner.data());
  driver_->drv_restore_area(10, 4, 50, 16, outer.data());
  EXPECT_EQ(screen(), before);
}

TEST_P(DriverConformance, RestoringAnAreaWhoseEdgesCutPairsGivesBackBothHalves) {
  draw_sample();
  // Hangul over columns 10..21; the area's left edge cuts the pair at 12-13
  // (only its second half is inside), its right edge the pair at 18-19.
  const auto text = "저작권과사용"_j;
  for (int i = 0; i + 1 < static_cast<int>(text.size()); i += 2)
    driver_->drv_put_wide_char(10 + i, 7, static_cast<std::uint16_t>(static_cast<std::uint8_t>(text.data()[i]) |
                                                                     static_cast<std::uint8_t>(text.data()[i + 1]) << 8));
  const Bytes before = screen();
  // Both passes start from the same screen, as each ends by restoring it. The second also puts a
  // pair on columns 13 and 14 of row 8, where the sample has single characters, so the restore
  // must turn a pair back into singles right at the edge.
  for (const bool pair_inside : {false, true}) {
    SCOPED_TRACE(pair_inside ? "a pair drawn inside" : "blanked");
    const int x1 = 13, y1 = 6, x2 = 18, y2 = 9;
    const Bytes image = save(x1, y1, x2, y2);
    driver_->set_reverse_video(1);
    driver_->drv_clear_area(x1, y1, x2, y2);
    if (pair_inside) driver_->drv_put_wide_char(x1, 8, 0x61 << 8 | 0xD0);  // a pair inside, at the left edge
    driver_->set_reverse_video(0);
    EXPECT_NE(screen(), before);
    driver_->drv_restore_area(x1, y1, x2, y2, image.data());
    EXPECT_EQ(screen(), before);
  }
}

TEST_P(DriverConformance, InvertingTwiceRestores) {
  draw_sample();
  const Bytes before = screen();
  // The corners are inside the area, so (21, 8), checked below, is the first cell past its right
  // edge.
  driver_->drv_invert_area(3, 3, 20, 8);
  const Bytes inverted = screen();
  EXPECT_NE(inverted, before);
  EXPECT_EQ(cell_of(inverted, 0, 0), cell_of(before, 0, 0));   // outside
  EXPECT_EQ(cell_of(inverted, 21, 8), cell_of(before, 21, 8));  // outside
  driver_->drv_invert_area(3, 3, 20, 8);
  EXPECT_EQ(screen(), before);
}

TEST_P(DriverConformance, CursorsShowOnTheFirstCallAndGoOnTheSecond) {
  draw_sample();
  const Bytes before = screen();
  driver_->drv_cursor_latin(5, 6);
  EXPECT_NE(screen(), before);
  driver_->drv_cursor_latin(5, 6);
  EXPECT_EQ(screen(), before);
  // The Hangul cursor covers two columns with one call for each. Each column must be called twice
  // for the cursor to be gone.
  driver_->drv_cursor_hangul(5, 6);
  driver_->drv_cursor_hangul(6, 6);
  EXPECT_NE(screen(), before);
  driver_->drv_cursor_hangul(5, 6);
  driver_->drv_cursor_hangul(6, 6);
  EXPECT_EQ(screen(), before);
}

TEST_P(DriverConformance, ClearingWithLeftBeyondRightDrawsNothing) {
  draw_sample();
  const Bytes before = screen();
  driver_->set_reverse_video(1);
  // Every rectangle here is reversed by exactly one: left 10 with right 9, left one past the last
  // column, top 5 with bottom 4. Reverse video makes a cell cleared by mistake stand out, and the
  // last call repeats the first in normal video.
  driver_->drv_clear_area(10, 3, 9, 3);
  driver_->drv_clear_area(last_col_ + 1, 0, last_col_, last_row_);
  driver_->drv_clear_area(0, 5, last_col_, 4);
  driver_->set_reverse_video(0);
  driver_->drv_clear_area(10, 3, 9, 3);
  EXPECT_EQ(screen(), before);
}

TEST_P(DriverConformance, ClearUsesTheReverseVideoBackground) {
  draw_sample();
  driver_->set_reverse_video(0);
  // The two clears meet between columns 4 and 5, in the middle of the first two-byte character
  // that draw_sample puts on row 2. Neither may leave a trace of the half it did not cover.
  driver_->drv_clear_area(2, 2, 4, 2);
  driver_->set_reverse_video(1);
  driver_->drv_clear_area(5, 2, 7, 2);
  EXPECT_EQ(cell(2, 2), cell(4, 2));
  EXPECT_EQ(cell(5, 2), cell(7, 2));
  EXPECT_NE(cell(2, 2), cell(5, 2));
  if (draws_pixels()) {
    // A saved cell has one byte for each of its 16 pixel rows, and a set bit is a lit pixel.
    EXPECT_EQ(cell(2, 2), Bytes(16, 0x00));
    EXPECT_EQ(cell(5, 2), Bytes(16, 0xFF));
  }
}

TEST_P(DriverConformance, ShadowsStayWithinTheirWindowImage) {
  draw_sample();
  const int l = 10, t = 5, r = 30, b = 12;
  driver_->set_reverse_video(1);
  driver_->drv_clear_area(l, t, r, b);
  driver_->set_reverse_video(0);
  const Bytes before = screen();
  // For the window at columns 10..30 and rows 5..12, the right shadow is column 31 from row 6 to
  // 12, the bottom one is row 13 from column 11 to 31, and the corner is the cell (31, 5).
  driver_->drv_shadow_right(r + 1, t + 1, r + 1, b);
  driver_->drv_shadow_bottom(l + 1, b + 1, r + 1, b + 1);
  driver_->drv_shadow_corner(r + 1, t, r + 1, t);
  const Bytes after = screen();
  for (int y = 0; y <= last_row_; ++y)
    for (int x = 0; x <= last_col_; ++x) {
      // The limit is column 32 although the shadows are asked for up to column 31: a driver may
      // spill one column further, but not beyond the image a window saves.
      const bool inside = x >= l && x <= r + 2 && y >= t && y <= b + 1;
      if (!inside) {
        EXPECT_EQ(cell_of(after, x, y), cell_of(before, x, y)) << x << "," << y;
      }
    }
  // The window itself is not shaded.
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x) EXPECT_EQ(cell_of(after, x, y), cell_of(before, x, y));
  // Term is held only to the limits above; the pixel drivers must also have shaded something,
  // checked at (31, 8) and (13, 13).
  if (draws_pixels()) {
    EXPECT_NE(cell_of(after, r + 1, t + 3), cell_of(before, r + 1, t + 3));
    EXPECT_NE(cell_of(after, l + 3, b + 1), cell_of(before, l + 3, b + 1));
  }
}

TEST_P(DriverConformance, ReverseVideoIsHonouredWhenDrawing) {
  driver_->set_reverse_video(0);
  driver_->drv_put_char(5, 5, 'A');
  const Bytes normal = cell(5, 5);
  driver_->set_reverse_video(1);
  driver_->drv_put_char(5, 5, 'A');
  const Bytes reversed = cell(5, 5);
  EXPECT_NE(normal, reversed);
  if (draws_pixels()) {
    // A single-byte glyph is 16 bytes, one for each pixel row, which is the layout of a saved
    // cell, so the two compare directly.
    const Bytes glyph(fonts_.single_glyph('A'), fonts_.single_glyph('A') + 16);
    EXPECT_EQ(normal, glyph);
    for (int row = 0; row < 16; ++row) EXPECT_EQ(reversed[row], glyph[row] ^ 0xFF);
  }
}

TEST_P(DriverConformance, PutWideCharDrawsTheGlyphOfTheCode) {
  if (!draws_pixels()) GTEST_SKIP() << "shows characters, not glyphs";
  // The same fonts and Hanja hook the driver got in SetUp, so glyph_of_code gives the expected
  // picture for each code.
  const GlyphSources sources{fonts_.hangul.data(), fonts_.symbol.data(),
                             test::TestFonts::hanja_hook, &fonts_};
  // Syllables with and without a final, a lone initial, graphic characters,
  // a symbol, a code with no glyph, a Hanja.
  const std::uint16_t codes[][2] = {{0xB4, 0x61}, {0xD0, 0x65}, {0x88, 0x41}, {0xD4, 0x81},
                                    {0xD9, 0x32}, {0xD9, 0x31}, {0xE0, 0x31}};
  for (int reverse = 0; reverse <= 1; ++reverse) {
    driver_->set_reverse_video(reverse);
    for (const auto& code : codes) {
      driver_->drv_put_wide_char(10, 7, static_cast<std::uint16_t>(code[0] | code[1] << 8));
      // The glyph alternates left and right bytes row by row, while a saved area holds all 16 rows
      // of the left cell and then those of the right. Row 3 of the right half is glyph[7] here and
      // shown[19] in the snapshot.
      std::uint8_t glyph[32];
      glyph_of_code(sources, static_cast<std::uint8_t>(code[0]), static_cast<std::uint8_t>(code[1]),
                    glyph);
      const Bytes shown = save(10, 7, 11, 7);
      for (int row = 0; row < 16; ++row) {
        const std::uint8_t mask = reverse ? 0xFF : 0x00;
        EXPECT_EQ(shown[row], glyph[2 * row] ^ mask) << std::hex << code[0] << " row " << row;
        EXPECT_EQ(shown[16 + row], glyph[2 * row + 1] ^ mask) << std::hex << code[0] << " row " << row;
      }
    }
  }
}

// A code on a foreign lead byte is drawn with the glyph the editor's hook
// gives; one the hook does not know, by the glyph rule as before.
TEST_P(DriverConformance, PutWideCharDrawsAForeignCharacterWithTheHooksGlyph) {
  if (!draws_pixels()) GTEST_SKIP() << "shows characters, not glyphs";
  // Stands in for the editor's hook: 0 means the code is unknown, and the glyph is written only
  // when a buffer is given. The lambda captures nothing, so it converts to the plain function
  // pointer the table needs.
  const auto hook = [](void*, std::uint16_t code, std::uint8_t* glyph) -> std::uint32_t {
    if (code != (0x80 | 0x41 << 8)) return 0;
    if (glyph)
      for (int i = 0; i < 32; ++i) glyph[i] = static_cast<std::uint8_t>(0xA5 ^ i);
    return 0xE9;
  };
  BomDriver& table = driver_->table();
  table.foreign_char_hook = hook;
  table.foreign_char_context = nullptr;
  driver_->drv_put_wide_char(10, 7, 0x80 | 0x41 << 8);
  const Bytes shown = save(10, 7, 11, 7);
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(shown[row], (0xA5 ^ (2 * row)) & 0xFF) << row;
    EXPECT_EQ(shown[16 + row], (0xA5 ^ (2 * row + 1)) & 0xFF) << row;
  }
  // The hook is still set and answers 0 for second byte 0x42, so the driver must fall back to the
  // picture glyph_of_code makes.
  const GlyphSources sources{fonts_.hangul.data(), fonts_.symbol.data()};
  std::uint8_t glyph[32];
  glyph_of_code(sources, 0x80, 0x42, glyph);
  driver_->drv_put_wide_char(10, 7, 0x80 | 0x42 << 8);
  const Bytes plain = save(10, 7, 11, 7);
  for (int row = 0; row < 16; ++row) EXPECT_EQ(plain[row], glyph[2 * row]) << row;
  table.foreign_char_hook = nullptr;
}

TEST_P(DriverConformance, PictureInTheSavedLayoutIsShownAsItStands) {
  if (!draws_pixels()) GTEST_SKIP() << "shows characters, not pictures";
  // Only the size matters here: 35 columns by 8 rows, 4480 bytes, the same as the area at 20..54
  // and 8..15 used below.
  Bytes picture(area_bytes(0, 0, 34, 7));
  // The byte pattern repeats after 256 bytes, or 16 cells. A row has 35 cells, so swapped
  // neighbours or shifted rows would be noticed.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 13 + 7);
  driver_->drv_restore_area(20, 8, 54, 15, picture.data());
  EXPECT_EQ(save(20, 8, 54, 15), picture);
}

TEST_P(DriverConformance, ScrollUpMovesRowsUpOne) {
  draw_sample();
  const Bytes before = screen();
  driver_->drv_scroll_up(5, 3, 40, 9);
  const Bytes after = screen();
  // Stops before row 9, which has no row below it inside the rectangle to take over. Column 41 and
  // rows 2 and 10 lie just outside and must stay.
  for (int y = 3; y < 9; ++y) {
    EXPECT_EQ(cell_of(after, 5, y), cell_of(before, 5, y + 1));
    EXPECT_EQ(cell_of(after, 40, y), cell_of(before, 40, y + 1));
    EXPECT_EQ(cell_of(after, 41, y), cell_of(before, 41, y));  // outside the rectangle
  }
  EXPECT_EQ(cell_of(after, 5, 2), cell_of(before, 5, 2));
  EXPECT_EQ(cell_of(after, 5, 10), cell_of(before, 5, 10));
}

TEST_P(DriverConformance, ClearScreenBlanksEverything) {
  // The screen as SetUp left it serves as the pattern for an empty one.
  const Bytes blank = screen();
  draw_sample();
  driver_->drv_clear_screen();
  EXPECT_EQ(screen(), blank);
}

// Any argument is clipped to the screen (the sanitizer build checks that
// nothing is written outside the driver's own memory).
TEST_P(DriverConformance, ArgumentsBeyondTheScreenAreClipped) {
  draw_sample();
  const int c = last_col_, r = last_row_;
  driver_->drv_put_char(-1, 0, 'A');
  driver_->drv_put_char(c + 1, 0, 'A');
  driver_->drv_put_char(0, -1, 'A');
  driver_->drv_put_char(0, r + 1, 'A');
  driver_->drv_put_char(-100000, 100000, 'A');
  driver_->drv_put_wide_char(-1, 3, 0x61 << 8 | 0xB4);
  driver_->drv_cursor_latin(c + 1, r + 1);
  driver_->drv_cursor_hangul(-1, -1);
  // Taken after the stray calls above, so the comparison below judges the two inversions alone.
  // Clipped to the whole screen, they must cancel out.
  const Bytes before = screen();
  driver_->drv_invert_area(-1000, -1000, 100000, 100000);
  driver_->drv_invert_area(-1000, -1000, 100000, 100000);
  EXPECT_EQ(screen(), before);

  driver_->drv_put_wide_char(c, 4, 0x61 << 8 | 0xB4);  // the right half falls off
  driver_->drv_scroll_up(-5, -5, c + 50, r + 50);
  driver_->drv_scroll_up(3, 3, 2, 2);
  driver_->drv_clear_area(c - 1, r - 1, c + 100, r + 100);
  driver_->drv_shadow_right(c + 1, 2, c + 1, r + 3);
  driver_->drv_shadow_bottom(-3, r + 1, c + 1, r + 1);
  driver_->drv_shadow_corner(c + 1, -1, c + 1, -1);
  driver_->drv_invert_area(5, 5, 4, 4);
  // A null buffer is allowed here because the rectangle is empty, leaving no cell to read.
  driver_->drv_restore_area(5, 5, 4, 4, nullptr);

  // An area wholly off the screen saves blanks and restores nothing.
  const Bytes changed = screen();
  // Both rectangles off the screen are 4 columns by 2 rows, so one buffer of 128 bytes fits the
  // save and the restore.
  Bytes off(area_bytes(c + 1, r + 1, c + 4, r + 2), 0xAB);
  driver_->drv_save_area(c + 1, r + 1, c + 4, r + 2, off.data());
  driver_->drv_restore_area(-10, -10, -7, -9, off.data());
  EXPECT_EQ(screen(), changed);
}

// The parameter doubles as the end of the test's name, where gtest accepts only letters, digits
// and underscores.
std::string driver_name(const testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(AllDrivers, DriverConformance, testing::Values("mem", "sdl", "term"),
                         driver_name);

}  // namespace
}  // namespace bom
