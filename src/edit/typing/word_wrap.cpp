#include "edit/typing/word_wrap.h"

#include <algorithm>
#include <string>

#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "text/line_pairs.h"

namespace bom {

namespace {

bool is_blank(const EditLine& line, int col) { return line.text[col] == ' '; }

// The last column kept on the current line, or 0 when nothing can be wrapped.
int find_break(const EditLine& line, int left, int right) {
  int s = right;
  while (s >= left && s >= 1 && !is_blank(line, s)) --s;
  while (s >= left && s >= 1 && is_blank(line, s)) --s;
  if (s >= left && s >= 1) return s;
  // One word fills the whole width: the break comes after it.
  s = right;
  while (s < LINE_COLUMNS && !is_blank(line, s + 1)) ++s;
  return s >= LINE_COLUMNS ? 0 : s;
}

// An empty or blank line separates paragraphs: wrapped text is not merged into it.
bool is_blank_text(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string stored_string(const Text& text, std::uint16_t i) { return std::string(text.store.line_text(i)); }

}  // namespace

void wrap_limit_check(const Settings& settings, Text& text, Screen& screen, Input& input) {
  if (settings.length_limit == 1 && last_nonblank_col(text) > settings.right_margin)
    wrap_word(settings, text, screen, input);
}

void wrap_word(const Settings& settings, Text& text, Screen& screen, Input& input) {
  LineStore& store = text.store;
  BlockState& block = text.block;
  block.block_start_line = block.block_start_col = 0;
  block.block_end_line = block.block_end_col = 0;
  block.block_shown = 0;
  // A dropped block does not come back with the next cursor move.
  block.block_marking = 0;

  const int left = std::max<int>(settings.left_margin, 1);
  const int right = std::min<int>(settings.right_margin, LINE_COLUMNS);
  const EditLine& line = store.edit_line;
  const int c = text.cursor.column();

  const int s = find_break(line, left, right);
  if (s == 0) return;
  int w = s + 1;
  while (w <= LINE_COLUMNS && is_blank(line, w)) ++w;
  if (w > LINE_COLUMNS) return;
  --w;  // the text from w + 1 on moves

  if (store.store_edit_line() != 1) return;
  const std::uint16_t cur = store.cur_line;
  const std::string current = stored_string(text, cur);
  const std::string moved = current.substr(static_cast<std::size_t>(w));
  const std::string indent(static_cast<std::size_t>(left - 1), ' ');
  bool indented = false;

  // Text ending in a lone lead byte cannot go in front of other text: it
  // takes a line of its own.
  const bool merge = !ends_in_lone_byte(moved) && cur < store.line_count && !is_blank_text(store.line_text(cur + 1)) &&
                     current.size() - w + store.line_text(cur + 1).size() <= static_cast<std::size_t>(right);
  if (merge) {
    // In front of the next line, which loses its leading blanks.
    std::string next = stored_string(text, u16(cur + 1));
    next.erase(0, std::min(next.find_first_not_of(' '), next.size()));
    std::string joined = moved + " " + next;
    indented = joined.size() + indent.size() < 255;
    if (indented) joined = indent + joined;
    if (joined.size() > static_cast<std::size_t>(LINE_COLUMNS)) return;
    if (store.set_line_text(u16(cur + 1), joined) != 1) return;
    if (store.set_line_text(cur, std::string_view(current).substr(0, static_cast<std::size_t>(s))) != 1) return;
  } else {
    // The cursor stays where it is until the split is made: a syllable in
    // progress under it must still be there when the split fails (too many
    // lines, no memory).
    if (store.split_line(cur, u16(w + 1)) != 1) return;
    text.redraw_all = false;
    indented = moved.size() + indent.size() < 255;
    if (indented && !indent.empty() && store.set_line_text(u16(cur + 1), indent + moved) != 1) indented = false;
  }
  mark_modified(settings, text, screen, input);

  // The cursor follows the character it stood on.
  int column = c;
  std::uint16_t target = cur;
  if (c > w) {
    target = u16(cur + 1);
    column = indented ? left + c - w - 1 : c - w;
  } else if (c > s) {
    target = u16(cur + 1);
    column = indented ? left : 1;
  }
  store.load_edit_line();
  move_cursor_to(text, screen.geo, u16(column), target);
  text.redraw_all = true;
}

}  // namespace bom
