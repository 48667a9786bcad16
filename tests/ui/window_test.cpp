// The window stack in the save buffer and the reverse-video stack.

#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/messages.h"
#include "ui/window_stack.h"
#include "ui_fixture.h"

namespace bom {
namespace {

using test::ScreenSnapshot;
using WindowTest = test::UiTest;

// Reads a little-endian word: 34 12 00 00 gives 0x1234. The top byte is widened to unsigned first,
// since shifting a promoted int by 24 would reach the sign bit from 0x80 up.
std::uint32_t word_at(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24; }

TEST_F(WindowTest, WindowsClosedInReverseOrderLeaveTheScreenAsItWas) {
  draw_background();
  // Taken before push_reverse, so the last comparison covers the reverse-video state as well as
  // the windows.
  const ScreenSnapshot before = snapshot();

  push_reverse(ed.screen);
  open_window(ed.screen, ed.input, ed.ui, 10, 5, 40, 12);
  draw_text(ed.screen, 12, 7, "first");
  const ScreenSnapshot after_first = snapshot();
  // Overlaps the first window in columns 30..40, rows 10..12, so its saved image has to contain
  // part of that window.
  open_plain_window(ed.screen, ed.input, ed.ui, 30, 10, 60, 20);
  draw_text(ed.screen, 31, 11, "second");
  const ScreenSnapshot after_second = snapshot();
  open_message(ed.screen, ed.input, ed.ui, "third");
  EXPECT_EQ(ed.ui.windows.open_count(), 3);

  close_window(ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(snapshot(), after_second);
  close_plain_window(ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(snapshot(), after_first);
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  pop_reverse(ed.screen);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(ed.ui.windows.used, 0u);
  EXPECT_EQ(ed.ui.windows.top, NO_WINDOW);
  EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
}

TEST_F(WindowTest, RecordsAndImagesFollowEachOtherInTheBuffer) {
  open_window(ed.screen, ed.input, ed.ui, 10, 5, 30, 8);
  const std::uint8_t* first = ed.ui.windows.buffer;
  // A record starts with the offset of the record below it, then the offset of its own image, then
  // the corners. The lowest window has NO_WINDOW as its link, because 0 is a real offset: that of
  // the first record.
  EXPECT_EQ(word_at(first), NO_WINDOW);
  EXPECT_EQ(word_at(first + 4), WINDOW_RECORD_BYTES);
  EXPECT_EQ(first[8], 10);
  EXPECT_EQ(first[9], 5);
  EXPECT_EQ(first[10], 30);
  EXPECT_EQ(first[11], 8);
  EXPECT_EQ(first[12], 0);
  // With the shadow: columns 10..32, rows 5..9.
  const std::size_t framed = WINDOW_RECORD_BYTES + 23 * 5 * 16;
  // 23 columns by 5 rows at 16 bytes a cell make 1840 bytes of image after the record.
  EXPECT_EQ(ed.ui.windows.used, framed);

  open_plain_window(ed.screen, ed.input, ed.ui, 0, 29, 79, 29);
  const std::uint8_t* second = ed.ui.windows.buffer + framed;
  EXPECT_EQ(ed.ui.windows.top, framed);
  EXPECT_EQ(word_at(second), 0u);
  EXPECT_EQ(word_at(second + 4), framed + WINDOW_RECORD_BYTES);
  // A plain window has no shadow, so just its 80 cells on row 29 are saved: 1280 bytes.
  EXPECT_EQ(ed.ui.windows.used, framed + WINDOW_RECORD_BYTES + 80 * 16);

  close_plain_window(ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(ed.ui.windows.used, framed);
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(ed.ui.windows.used, 0u);
}

TEST_F(WindowTest, FrameSeparatorAndShadowCells) {
  open_window(ed.screen, ed.input, ed.ui, 10, 5, 20, 8);
  struct Expect {
    int x, y;
    std::uint8_t code;
  };
  // Corners are 0x80, 0x82, 0x86 and 0x88, with the edges between them; 0x84 is left for the
  // separator checked below.
  for (const Expect& e : {Expect{10, 5, 0x80}, {11, 5, 0x81}, {20, 5, 0x82}, {10, 6, 0x83}, {20, 7, 0x85},
                          {10, 8, 0x86}, {19, 8, 0x87}, {20, 8, 0x88}}) {
    EXPECT_EQ(cell(e.x, e.y).kind, BOM_MEM_CELL_SINGLE) << e.x << "," << e.y;
    EXPECT_EQ(cell(e.x, e.y).code, e.code) << e.x << "," << e.y;
  }
  EXPECT_EQ(cell(15, 6).kind, BOM_MEM_CELL_BLANK);
  EXPECT_TRUE(cell(21, 6).attributes & BOM_MEM_ATTR_SHADED);
  EXPECT_TRUE(cell(15, 9).attributes & BOM_MEM_ATTR_SHADED);
  // The shadow is shifted to the right, so the cell under the left edge stays unshaded.
  EXPECT_FALSE(cell(10, 9).attributes & BOM_MEM_ATTR_SHADED);
  EXPECT_FALSE(cell(15, 6).attributes & BOM_MEM_ATTR_SHADED);

  draw_separator(ed.screen, 11, 19, 7);
  EXPECT_EQ(cell(11, 7).code, 0x84);
  EXPECT_EQ(cell(19, 7).code, 0x84);
  close_window(ed.text, ed.screen, ed.input, ed.ui);
}

TEST_F(WindowTest, TextsAreDrawnByteOrPairAndCentred) {
  draw_text(ed.screen, 3, 2, "a한b"_j);
  EXPECT_EQ(cell(3, 2).code, 'a');
  EXPECT_EQ(cell(4, 2).kind, BOM_MEM_CELL_WIDE_LEFT);
  const auto han = "한"_j;
  // The cell's code holds the pair with its first byte low. The pair fills columns 4 and 5, which
  // puts b in column 6.
  EXPECT_EQ(cell(4, 2).code, han.data()[0] | han.data()[1] << 8);
  EXPECT_EQ(cell(6, 2).code, 'b');

  // "abc" starts at center_col - (3 + 1) / 2 + 1 and stops at the control byte.
  center_text(ed.screen, 4, "abc\rxyz");
  // (3 + 1) / 2 is 2, so the start is center_col - 2 + 1.
  const int start = ed.screen.geo.center_col - 1;
  EXPECT_EQ(cell(start, 4).code, 'a');
  EXPECT_EQ(cell(start + 2, 4).code, 'c');
  EXPECT_EQ(cell(start + 3, 4).kind, BOM_MEM_CELL_BLANK);

  show_hint(ed.screen, "hint");
  EXPECT_EQ(row_text(29), "hint");
}

TEST_F(WindowTest, AWindowThatDoesNotFitIsDrawnUnsavedAndClosingBlanksIt) {
  draw_background();
  const ScreenSnapshot before = snapshot();
  // 30 x 20 cells with shadow: 9600 bytes, fits.
  open_window(ed.screen, ed.input, ed.ui, 2, 2, 29, 20);
  const ScreenSnapshot under_second = snapshot();
  const std::size_t used = ed.ui.windows.used;
  // Nearly the whole screen: 80 x 29 cells is more than the rest.
  open_window(ed.screen, ed.input, ed.ui, 0, 0, 77, 27);
  // An unchanged fill level shows that no image was stored, though the window still counts as
  // open.
  EXPECT_EQ(ed.ui.windows.used, used);
  EXPECT_EQ(cell(0, 0).code, 0x80);
  // Small enough to fit, but above an unsaved window: also unsaved.
  open_plain_window(ed.screen, ed.input, ed.ui, 40, 3, 45, 4);
  EXPECT_EQ(ed.ui.windows.used, used);
  EXPECT_EQ(ed.ui.windows.open_count(), 3);

  // Cleared here so that the check below proves the closing set it.
  ed.text.redraw_all = false;
  close_plain_window(ed.text, ed.screen, ed.input, ed.ui);
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_TRUE(ed.text.redraw_all);
  EXPECT_EQ(cell(0, 0).kind, BOM_MEM_CELL_BLANK);
  // The far corner of the shadow: 77 + 2 and 27 + 1. Blanking has to reach the shadow too.
  EXPECT_EQ(cell(79, 28).kind, BOM_MEM_CELL_BLANK);
  EXPECT_NE(snapshot(), under_second);

  // The saved window underneath still gives back exactly what it covered.
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  const ScreenSnapshot after = snapshot();
  // Columns 2..31 and rows 2..21 are the first window with its shadow. The comparison stops there
  // because the unsaved window blanked the cells around it, and no image exists to bring those
  // back.
  for (int y = 2; y <= 21; ++y)
    for (int x = 2; x <= 31; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * 80 + static_cast<std::size_t>(x);
      EXPECT_EQ(after.cells[i], before.cells[i]) << x << "," << y;
    }
  EXPECT_EQ(ed.ui.windows.used, 0u);
  EXPECT_EQ(ed.ui.windows.open_count(), 0);

  // A close with nothing open changes nothing.
  const ScreenSnapshot now = snapshot();
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(snapshot(), now);
}

TEST_F(WindowTest, BottomMessageWithoutRoomInTheBufferStillEnds) {
  draw_background();
  draw_text(ed.screen, 0, 29, "status line");
  // Fill the buffer so the bottom row cannot be kept.
  ed.ui.windows.used = WINDOW_BUFFER_SIZE - 100;
  ed.text.redraw_all = false;
  // Queued before the call, so that bottom_message finds a key.
  type("x");
  EXPECT_EQ(bottom_message(ed.text, ed.screen, ed.input, ed.ui, "note"), 0);
  EXPECT_TRUE(ed.text.redraw_all);
  // With no image to restore, the row ends up blank and the old status line is gone; redraw_all
  // asks for it to be drawn again.
  EXPECT_EQ(row_text(29), "");
  // The fill level was set by hand with no window behind it, so it is put back by hand.
  ed.ui.windows.used = 0;
}

// Values 0..49 are stored; pushes 50..59 are only counted. Their pops return nothing but still
// lower the depth, so the pop after them meets value 49 and not one belonging to another level.
TEST(ReverseStack, DepthBeyondFiftyStaysPaired) {
  ReverseStack stack;
  for (int i = 0; i < 60; ++i) stack.push(static_cast<std::uint16_t>(i));
  EXPECT_EQ(stack.depth(), 60);
  for (int i = 59; i >= 50; --i) EXPECT_FALSE(stack.pop().has_value()) << i;
  for (int i = 49; i >= 0; --i) EXPECT_EQ(stack.pop(), std::optional<std::uint16_t>(i));
  EXPECT_TRUE(stack.empty());
  // Popping an empty stack must not take the depth below 0, or the next push would be miscounted.
  EXPECT_FALSE(stack.pop().has_value());
  EXPECT_EQ(stack.depth(), 0);
}

TEST_F(WindowTest, PushAndPopReverseRestoreTheCallersValue) {
  ed.screen.crt().set_reverse_video(0);
  push_reverse(ed.screen);
  EXPECT_EQ(ed.screen.crt().reverse_video(), 1);
  // Deep nesting: the levels beyond the fiftieth keep the value they find.
  for (int i = 0; i < 70; ++i) push_reverse(ed.screen);
  // With the push above there are 71 levels, 21 of them beyond the fiftieth. Those pops leave the
  // 1 they find, and the next 49 restore a saved 1; the 0 from the first push comes back last.
  for (int i = 0; i < 70; ++i) {
    pop_reverse(ed.screen);
    EXPECT_EQ(ed.screen.crt().reverse_video(), 1) << i;
  }
  pop_reverse(ed.screen);
  EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
  // An empty stack leaves normal drawing.
  ed.screen.crt().set_reverse_video(1);
  pop_reverse(ed.screen);
  EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
}

}  // namespace
}  // namespace bom
