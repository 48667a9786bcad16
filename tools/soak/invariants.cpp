/*
 * Reads the state of a waiting editor and returns a short message naming what is out of order, or
 * an empty string. The line check goes first, because it proves that the cursor line is in range
 * and that the other lines have records, which the block check then relies on when it reads line
 * text. After it come the block marks, the far heap and the stacks, and the first complaint ends
 * the run. The editor is taken as const throughout, so a check can run between keys without
 * disturbing it.
 */
#include "invariants.h"

#include <string_view>

#include "edit/editor/editor.h"
#include "text/line_pairs.h"

namespace bom::soak {

namespace {

std::string at_line(std::string_view what, unsigned line) { return std::string(what) + " " + std::to_string(line); }

// The byte at 1-based column c of a stored line is the second byte of a pair
// by the two-byte rule; a column past the text is never one.
bool second_byte_at(std::string_view text, unsigned c) {
  // Whether a byte is second depends on those before it, so the scan starts at the line's first
  // byte. For the bytes 88 61 41 (hex), column 1 is a lead, column 2 is second although it is
  // below 0x80, and column 3 stands alone.
  bool second = false;
  for (unsigned k = 0; k < text.size() && k + 1 <= c; ++k) {
    const bool this_second = second;
    second = !this_second && static_cast<unsigned char>(text[k]) >= 0x80;
    if (k + 1 == c) return this_second;
  }
  return false;
}

// A stored line ends inside a pair (unless a lead byte may end it), or
// holds a NUL its length byte hides.
bool stored_line_broken(std::string_view text, bool lone_leads) {
  bool second = false;
  for (const char ch : text) {
    if (ch == '\0') return true;
    second = !second && static_cast<unsigned char>(ch) >= 0x80;
  }
  // Still set after the last byte, the flag means that byte was a lead with no partner.
  return second && !lone_leads;
}

std::string check_lines(const Editor& ed, bool columns, bool left_edge, bool lone_leads) {
  const LineStore& s = ed.text.store;
  if (s.line_count > s.max_lines) return "line_count " + std::to_string(s.line_count) + " above max_lines";
  // An empty store is reported here too, since no cursor line could be valid in it.
  if (s.line_count == 0 || s.cur_line < 1 || s.cur_line > s.line_count) return at_line("cursor on line", s.cur_line);
  for (unsigned i = 1; i <= s.line_count; ++i) {
    if (i == s.cur_line) continue;  // the edit line holds it
    if (s.line_record(static_cast<std::uint16_t>(i)) == nullptr) return at_line("no record for line", i);
    if (stored_line_broken(s.line_text(static_cast<std::uint16_t>(i)), lone_leads))
      return at_line("broken pair in line", i);
  }
  if (const int broken = first_broken_column(s.edit_line); broken != 0)
    return "broken pair in the edit line at column " + std::to_string(broken);
  const int column = ed.text.cursor.column();
  // This range test must come before the column is used as an index into the edit line's kind
  // array.
  if (column < 1 || column > 254) return "cursor column " + std::to_string(column);
  if (columns && s.edit_line.kind[column] == kSecondByte) return "cursor on a second byte at column " + std::to_string(column);
  const unsigned left = ed.text.cursor.view_col;
  // A view column outside 1 to 254 is passed over, not reported; the range test guards the index.
  if (left_edge && left >= 1 && left <= 254 && s.edit_line.kind[left] == kSecondByte)
    return "window's left edge on a second byte at column " + std::to_string(left);
  return {};
}

std::string check_block(const Editor& ed, bool columns) {
  const BlockState& b = ed.text.block;
  const LineStore& s = ed.text.store;
  for (const unsigned line : {unsigned{b.block_start_line}, unsigned{b.block_end_line}})
    if (line > s.line_count) return at_line("block mark beyond the document at line", line);
  if (!columns || b.block_kind != BLOCK_CHAR) return {};
  // A character block's start and end stand on the first byte of their
  // characters (an end of 254 means through the line's end).
  const struct {
    const char* name;
    unsigned line, col;
  } marks[] = {{"start", b.block_start_line, b.block_start_col}, {"end", b.block_end_line, b.block_end_col}};
  for (const auto& m : marks) {
    if (m.line == 0 || m.col == 0 || m.col >= BLOCK_END_OF_LINE) continue;
    // The cursor line's text is in the edit line with its kinds already worked out; other lines
    // are scanned from the store.
    const bool second = m.line == s.cur_line ? s.edit_line.kind[m.col] == kSecondByte
                                             : second_byte_at(s.line_text(static_cast<std::uint16_t>(m.line)), m.col);
    if (second)
      return std::string("block ") + m.name + " on a second byte at line " + std::to_string(m.line) + " column " +
             std::to_string(m.col) + " (cursor line " + std::to_string(s.cur_line) + ")";
  }
  return {};
}

std::string check_heap(const Editor& ed, bool) {
  const FarHeap& heap = ed.pc.far_heap();
  const FarHeap::Accounting a = heap.walk();
  if (!a.chain_whole) return "far heap chain broken";
  // Free bytes, used bytes and block headers must together cover the whole arena, so a lost or
  // doubly counted block shows up even when the chain itself is whole.
  if (a.free_bytes + a.used_bytes + a.header_bytes != heap.arena_bytes()) return "far heap does not add up";
  return {};
}

// The unnamed flag gives this check the same signature as check_block, so both fit the table in
// broken_invariant.
std::string check_stacks(const Editor& ed, bool) {
  if (ed.ui.windows.open_count() != 0) return std::to_string(ed.ui.windows.open_count()) + " windows left open";
  if (ed.screen.reverse_stack.depth() != 0)
    return "reverse-video stack " + std::to_string(ed.screen.reverse_stack.depth()) + " deep";
  if (ed.ui.menus.used != 0 || ed.ui.menus.top != NO_MENU)
    return std::to_string(ed.ui.menus.used) + " bytes of menus left stacked";
  return {};
}

}  // namespace

std::string broken_invariant(const Editor& ed, bool columns, bool left_edge, bool lone_leads) {
  if (std::string broken = check_lines(ed, columns, left_edge, lone_leads); !broken.empty()) return broken;
  for (std::string (*check)(const Editor&, bool) : {check_block, check_heap, check_stacks}) {
    std::string broken = check(ed, columns);
    if (!broken.empty()) return broken;
  }
  return {};
}

}  // namespace bom::soak
