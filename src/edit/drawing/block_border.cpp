/*
 * Draws a frame of two-byte characters round the marked column block. draw_block_border stores the
 * edit line, then draw_border checks memory, line lengths and room before it asks for a style, so
 * a refused border never gets as far as the question. The frame goes line by line through the work
 * line, using the columns and rows that border_geometry worked out once.
 */
#include "edit/drawing/block_border.h"

#include <string_view>

#include "chars/korean_literal.h"
#include "edit/drawing/line_kind_picker.h"
#include "edit/drawing/line_tables.h"
#include "edit/drawing/line_writing.h"
#include "edit/drawing/symbol_picker.h"
#include "edit/editor/editor.h"
#include "edit/editor/memory_exhausted.h"
#include "edit/typing/line_editing.h"
#include "text/cursor_motion.h"
#include "ui/key_codes.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto NO_ROOM_FOR_BORDER = "테두리를 그릴 여유가 없습니다."_j;
constexpr auto ASK_BORDER_KIND = "테두리 종류를 선택하세요 [L/1..8] [G/F4]"_j;

// Longest block line a border may be drawn round.
constexpr int LONGEST_BORDERED_LINE = 247;

// What the border is drawn with: a line kind, or one character everywhere.
struct BorderStyle {
  int kind = 0;
  // Nonzero takes precedence over kind in piece().
  std::uint16_t graphic = 0;
};

// Both columns are where a pair starts, so the right border covers right and right + 1.
struct Geometry {
  int left = 0, right = 0;    // columns of the border characters
  int top = 0, bottom = 0;    // lines above and below the block
};

bool enough_memory(Pc& pc, Text& text) {
  std::size_t sum = 0;
  // Each line counts as its size taken past the next multiple of 16: 20 bytes count as 32, and 32
  // bytes as 48.
  for (int i = text.block.block_start_line; i <= text.block.block_end_line; ++i)
    sum += (text.store.line_text(static_cast<std::uint16_t>(i)).size() / 16 + 1) * 16;
  if (pc.far_heap().free_bytes() >= 2 * sum + 1024) return true;
  text.store.memory_exhausted();
  return false;
}

bool has_long_line(const Text& text) {
  for (int i = text.block.block_start_line; i <= text.block.block_end_line; ++i)
    if (text.store.line_text(static_cast<std::uint16_t>(i)).size() > LONGEST_BORDERED_LINE) return true;
  return false;
}

// The columns of the border, or nothing when it has no room. An edge of the
// block that cuts a two-byte character moves out by one column.
std::optional<Geometry> border_geometry(Text& text) {
  const BlockState& b = text.block;
  // One cut character on a single line moves the edge for the whole block, which keeps the frame
  // straight.
  int cut_left = 0, cut_right = 0;
  for (int i = b.block_start_line; i <= b.block_end_line; ++i) {
    text.store.load_work_line(static_cast<std::uint16_t>(i));
    const EditLine& line = text.store.work_line;
    if (b.block_start_col >= 1 && b.block_start_col <= LINE_COLUMNS && line.kind[b.block_start_col] == kSecondByte)
      cut_left = 1;
    if (b.block_end_col >= 1 && b.block_end_col <= LINE_COLUMNS && line.kind[b.block_end_col] == kLeadByte)
      cut_right = 1;
  }
  if (b.block_start_col - cut_left < 3 || b.block_end_col + cut_right > 252 || b.block_start_line == 1)
    return std::nullopt;
  Geometry g;
  g.left = b.block_start_col - cut_left - 2;
  const int h = b.block_end_col + cut_right;
  // The horizontal edges are drawn in steps of two from left, so right must lie an even distance
  // away. With left 3, h 10 gives right 11, while h 11 makes the width 9 and pushes right out to
  // 13.
  g.right = h + 1 + ((h - g.left + 1) % 2 != 0 ? 1 : 0);
  // The right border's pair must fit in the line's 254 columns.
  if (g.right > LINE_COLUMNS - 1) return std::nullopt;
  g.top = b.block_start_line - 1;
  g.bottom = b.block_end_line + 1;
  return g;
}

// The border's style from one key; nothing when the key or a picker cancels.
std::optional<BorderStyle> ask_style(Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing) {
  const KeyCode key = bottom_message(text, screen, input, ui, ASK_BORDER_KIND.view()).code;
  if (input.keyboard.hot_key_pending()) return std::nullopt;
  BorderStyle style;
  if (key == KEY_ALT_G || key == KEY_F4 || key == 'g' || key == 'G') {
    style.graphic = pick_symbol(text, screen, input, ui, drawing);
    if (style.graphic == 0) return std::nullopt;
  } else if (key == 'l' || key == 'L') {
    // The picker hands its choice back in drawing.line_kind, which line drawing mode also uses.
    // The old value is put back so that choosing a border leaves that mode's kind alone.
    const std::uint16_t kept = drawing.line_kind;
    if (!pick_line_kind(text, screen, input, ui, drawing)) return std::nullopt;
    style.kind = drawing.line_kind;
    drawing.line_kind = kept;
  } else if (key >= '1' && key <= '8') {
    style.kind = key - '1';
  } else {
    return std::nullopt;
  }
  return style;
}

std::uint16_t piece(const BorderStyle& style, int which) {
  return style.graphic != 0 ? style.graphic : border_char(style.kind, which);
}

// Draws the border's part on line i and stores the line without trailing blanks.
bool draw_on_line(Text& text_part, int i, const Geometry& g, const BorderStyle& style) {
  LineStore& store = text_part.store;
  store.load_work_line(static_cast<std::uint16_t>(i));
  EditLine& line = store.work_line;
  if (i == g.top || i == g.bottom) {
    // The run of horizontal pieces also covers both corner columns, so the corners must be written
    // after it.
    for (int c = g.left; c <= g.right; c += 2) write_line_pair(line, c, piece(style, BORDER_HORIZONTAL));
    const bool top = i == g.top;
    write_line_pair(line, g.left, piece(style, top ? BORDER_TOP_LEFT : BORDER_BOTTOM_LEFT));
    write_line_pair(line, g.right, piece(style, top ? BORDER_TOP_RIGHT : BORDER_BOTTOM_RIGHT));
  } else {
    write_line_pair(line, g.left, piece(style, BORDER_VERTICAL));
    write_line_pair(line, g.right, piece(style, BORDER_VERTICAL));
  }
  // Text columns count from 1, so the scan goes from the last column down to 1 and the content
  // begins at data() + 1. An all-blank line ends with length 0.
  int length = LINE_COLUMNS;
  while (length > 0 && line.text[length] == ' ') --length;
  const std::string_view text(reinterpret_cast<const char*>(line.text.data() + 1), static_cast<std::size_t>(length));
  return store.set_line_text(static_cast<std::uint16_t>(i), text) == 1;
}

void draw_border(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing) {
  const BlockState& b = text.block;
  LineStore& store = text.store;
  // The bottom edge needs a line below the block, so a block that reaches the last line gets an
  // empty one after it.
  if (b.block_end_line == store.line_count) store.insert_empty_line(store.line_count);
  if (!enough_memory(pc, text)) return;
  if (has_long_line(text)) {
    show_message(text, screen, input, ui, LINE_TOO_LONG.view());
    return;
  }
  const std::optional<Geometry> g = border_geometry(text);
  if (!g) {
    show_message(text, screen, input, ui, NO_ROOM_FOR_BORDER.view());
    return;
  }
  const std::optional<BorderStyle> style = ask_style(text, screen, input, ui, drawing);
  if (!style) return;
  // The first line that cannot be stored ends the drawing.
  for (int i = g->top; i <= g->bottom; ++i)
    if (!draw_on_line(text, i, *g, *style)) break;
}

}  // namespace

void draw_block_border(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing) {
  LineStore& store = text.store;
  // The border is built from stored lines, so the pending edit has to go in first. If it cannot be
  // stored, the command ends and the edit line is kept.
  if (!store.store_edit_line()) return;
  if (text.block.block_shown != 1 || text.block.block_kind != BLOCK_COLUMN) {
    store.load_edit_line();
    return;
  }
  const std::uint16_t col = text.cursor.column(), line = store.cur_line;
  draw_border(pc, text, screen, input, ui, drawing);
  // The border may have changed the current line in the store, so the edit line is read again
  // before the cursor returns to its old place.
  store.load_edit_line();
  move_cursor_to(text, screen.geo, col, line);
  text.redraw_all = true;
  text.block.block_marking = 0;
}

}  // namespace bom
