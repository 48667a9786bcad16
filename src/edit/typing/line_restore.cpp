#include "edit/typing/line_restore.h"

#include <algorithm>
#include <string>

#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

constexpr std::uint8_t TAB_BYTE = 0x09;
constexpr std::size_t TAB_WIDTH = 8;

// The text with its TABs expanded; false when it would pass column 254.
// The bytes of a two-byte character are copied as a pair, never read as a TAB.
bool expand_line(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte == TAB_BYTE) {
      do {
        out += ' ';
      } while (out.size() % TAB_WIDTH != 0);
    } else {
      out += text[i];
      if (is_lead_byte(byte) && i + 1 < text.size()) out += text[++i];
    }
    if (out.size() > static_cast<std::size_t>(LINE_COLUMNS)) return false;
  }
  return true;
}

// The column that the byte at column c of a line has once its TABs are
// expanded: columns past the text keep their distance from its end.
std::uint16_t expanded_column(std::string_view text, std::uint16_t c) {
  std::size_t out = 0;
  std::size_t i = 0;
  for (; i < text.size() && i + 1 < c; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte == TAB_BYTE) out = (out / TAB_WIDTH + 1) * TAB_WIDTH;
    else ++out;
  }
  const std::size_t column = out + 1 + (c - 1 - i);
  return static_cast<std::uint16_t>(std::min<std::size_t>(column, LINE_COLUMNS));
}

// A character block's marks (and the anchor of one being marked) on line i
// move with the text a TAB expansion pushed on.
void follow_expansion(Text& text_part, std::uint16_t i, std::string_view text) {
  BlockState& b = text_part.block;
  if (b.block_kind != BLOCK_CHAR) return;
  auto follow = [&](std::uint16_t line, std::uint16_t& col) {
    if (line == i && col != 0 && col != BLOCK_END_OF_LINE) col = expanded_column(text, col);
  };
  follow(b.block_start_line, b.block_start_col);
  follow(b.block_end_line, b.block_end_col);
  if (b.block_marking) follow(b.mark_anchor_line, b.mark_anchor_col);
}

}  // namespace

void restore_line(Text& text, const ScreenGeometry& geo) {
  text.store.edit_line = text.store.saved_line;
  keep_block_marks_on_lead(text);
  settle_cursor_column(text, geo);
}

void expand_tabs(Text& text_part, const ScreenGeometry& geo) {
  LineStore& store = text_part.store;
  if (store.store_edit_line() != 1) return;
  std::string expanded;
  for (std::uint16_t i = 1; i <= store.line_count; ++i) {
    const std::string_view text = store.line_text(i);
    if (text.find(static_cast<char>(TAB_BYTE)) == std::string_view::npos) continue;
    if (!expand_line(text, expanded)) continue;
    const std::string before(text);
    if (store.set_line_text(i, expanded) != 1) break;
    follow_expansion(text_part, i, before);
  }
  store.load_edit_line();
  settle_cursor_column(text_part, geo);
  text_part.redraw_all = true;
}

}  // namespace bom
