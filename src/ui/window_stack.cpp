/*
 * Keeps pop-up windows as a stack that grows from the start of one buffer, each record linked to
 * the one below it. Opening saves the cells and then draws; closing copies them back and lowers
 * used to where the record began, so windows have to close in reverse order. When the buffer
 * cannot take another image, windows go on the unsaved list, and closing one of those asks for a
 * redraw of the document. Opening and closing both end the stack change by telling the keyboard
 * which rectangle is now on top.
 */
#include "ui/window_stack.h"

#include <algorithm>

#include "input/input.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/ui.h"

namespace bom {

namespace {

constexpr std::size_t CELL_BYTES = 16;

// Goes byte by byte, lowest first, because a record can begin at an offset that is not a multiple
// of 4: 0x1234 is stored as 34 12 00 00.
void put_u32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t get_u32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{p[i]} << (8 * i);
  return v;
}

// Both edges count, so columns 10 to 32 by rows 5 to 13 are 23 * 9 = 207 cells, 3312 bytes. A
// rectangle turned inside out gives 0.
std::size_t image_bytes(const CellArea& a) {
  int cells = std::max(0, a.right - a.left + 1) * std::max(0, a.bottom - a.top + 1);
  return static_cast<std::size_t>(cells) * CELL_BYTES;
}

// The area a window's image covers: with its shadow when framed.
CellArea saved_area(int left, int top, int right, int bottom, bool framed) {
  if (framed) return {left, top, right + 2, bottom + 1};
  return {left, top, right, bottom};
}

// A press outside the top window closes it as Esc would: the keyboard
// knows its rectangle (none while no window is open).
void tell_keyboard_top_window(Input& input, Ui& ui) {
  const WindowStack& w = ui.windows;
  std::optional<CellRect> rect;
  // Unsaved windows lie above the saved ones, so the last of them is the top window whenever there
  // is one.
  if (!w.unsaved.empty()) {
    const CellArea& a = w.unsaved.back();
    rect = CellRect{a.left, a.top, a.right, a.bottom};
  } else if (w.top != NO_WINDOW) {
    const std::uint8_t* record = w.buffer + w.top;
    rect = CellRect{static_cast<std::int8_t>(record[8]), static_cast<std::int8_t>(record[9]),
                    static_cast<std::int8_t>(record[10]), static_cast<std::int8_t>(record[11])};
  }
  input.keyboard.open_window = rect;
}

// Saves the area under a new window. Without room in the buffer (or above an
// unsaved window) only its area is remembered, as an unsaved window.
void push_window(Screen& screen, Input& input, Ui& ui, int left, int top, int right, int bottom, bool framed) {
  WindowStack& w = ui.windows;
  const CellArea area = saved_area(left, top, right, bottom, framed);
  const std::size_t need = WINDOW_RECORD_BYTES + image_bytes(area);
  // A window above an unsaved one stays unsaved even if it would fit; otherwise pop_window, which
  // empties the unsaved list first, would close them in the wrong order.
  if (!w.unsaved.empty() || need > w.free_bytes()) {
    w.unsaved.push_back(area);
    tell_keyboard_top_window(input, ui);
    return;
  }
  const auto at = static_cast<std::uint32_t>(w.used);
  std::uint8_t* record = w.buffer + at;
  // If the first window needs 14 + 3312 = 3326 bytes, the second record starts at 3326, links to 0
  // and has its image at 3340.
  put_u32(record, w.top);
  put_u32(record + 4, at + static_cast<std::uint32_t>(WINDOW_RECORD_BYTES));
  record[8] = static_cast<std::uint8_t>(left);
  record[9] = static_cast<std::uint8_t>(top);
  record[10] = static_cast<std::uint8_t>(right);
  record[11] = static_cast<std::uint8_t>(bottom);
  record[12] = 0;
  record[13] = 0;
  screen.crt().drv_save_area(area.left, area.top, area.right, area.bottom, record + WINDOW_RECORD_BYTES);
  w.used += need;
  w.top = at;
  tell_keyboard_top_window(input, ui);
}

void pop_window(Text& text, Screen& screen, Input& input, Ui& ui, bool framed) {
  WindowStack& w = ui.windows;
  if (!w.unsaved.empty()) {
    const CellArea a = w.unsaved.back();
    w.unsaved.pop_back();
    const std::uint16_t reverse = screen.crt().reverse_video();
    screen.crt().set_reverse_video(0);
    screen.crt().drv_clear_area(a.left, a.top, a.right, a.bottom);
    screen.crt().set_reverse_video(reverse);
    text.redraw_all = true;
    tell_keyboard_top_window(input, ui);
    return;
  }
  if (w.top == NO_WINDOW) return;
  const std::uint8_t* record = w.buffer + w.top;
  // The rectangle was stored as signed bytes.
  const int left = static_cast<std::int8_t>(record[8]);
  const int top = static_cast<std::int8_t>(record[9]);
  const int right = static_cast<std::int8_t>(record[10]);
  const int bottom = static_cast<std::int8_t>(record[11]);
  // framed has to be what the window was opened with: the image is read back by this area's width,
  // and another width would shift its rows.
  const CellArea area = saved_area(left, top, right, bottom, framed);
  screen.crt().drv_restore_area(area.left, area.top, area.right, area.bottom, w.buffer + get_u32(record + 4));
  // The record sat at the first free byte when it was opened.
  w.used = w.top;
  // Must follow the line above, which needs the old top. The link is still readable, as lowering
  // used erases nothing.
  w.top = get_u32(record);
  tell_keyboard_top_window(input, ui);
}

}  // namespace

int WindowStack::open_count() const {
  int count = static_cast<int>(unsaved.size());
  // The bottom record's link is NO_WINDOW, which ends the walk.
  for (std::uint32_t at = top; at != NO_WINDOW; at = get_u32(buffer + at)) ++count;
  return count;
}

int allocate_window_buffer(Pc& pc, Ui& ui) {
  // Starts from an empty stack. If the allocation fails the buffer is null and free_bytes gives 0,
  // so windows still open, unsaved.
  ui.windows = WindowStack{};
  ui.windows.buffer = pc.far_heap().allocate(WINDOW_BUFFER_SIZE);
  return ui.windows.buffer != nullptr ? 1 : 0;
}

void open_window(Screen& screen, Input& input, Ui& ui, int left, int top, int right, int bottom) {
  // The save comes before any drawing, or the frame itself would be saved as the background.
  push_window(screen, input, ui, left, top, right, bottom, true);
  CrtDriver& crt = screen.crt();
  draw_frame(screen, left, top, right, bottom);
  crt.drv_clear_area(left + 1, top + 1, right - 1, bottom - 1);
  crt.drv_shadow_right(right + 1, top + 1, right + 1, bottom);
  crt.drv_shadow_bottom(left + 1, bottom + 1, right + 1, bottom + 1);
  crt.drv_shadow_corner(right + 1, top, right + 1, top);
}

void open_plain_window(Screen& screen, Input& input, Ui& ui, int left, int top, int right, int bottom) {
  push_window(screen, input, ui, left, top, right, bottom, false);
  screen.crt().drv_clear_area(left, top, right, bottom);
}

void close_window(Text& text, Screen& screen, Input& input, Ui& ui) { pop_window(text, screen, input, ui, true); }

void close_plain_window(Text& text, Screen& screen, Input& input, Ui& ui) {
  pop_window(text, screen, input, ui, false);
}

}  // namespace bom
