/*
 * Copies a block from one work area into another. get_block_from_area checks the source block and
 * hands it to the routine for its kind, which tests the limits, builds the result in a BlockRegion
 * at the cursor line, commits it and records where the copy lies. Only after success are the
 * block's kind and shown flag set, so a refused copy leaves the active area's own block marked as
 * before. Sending is the same copy seen from the other side: it switches to the target area,
 * fetches from the former one and switches back.
 */
#include "edit/blocks/block_transfer.h"

#include <algorithm>

#include "edit/blocks/block_column_pieces.h"
#include "edit/blocks/block_common.h"
#include "edit/blocks/block_copy.h"
#include "edit/editor/editor.h"
#include "files/work_area_switch.h"
#include "text/block_text.h"
#include "text/cursor_motion.h"
#include "text/work_areas.h"
#include "ui/messages.h"

namespace bom {

namespace {

int get_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const BlockSource& source) {
  LineStore& store = text.store;
  const BlockState& from = source.block;
  const std::uint16_t L = store.cur_line;
  const std::uint16_t c = text.cursor.column();
  const std::uint16_t n = static_cast<std::uint16_t>(from.block_end_line - from.block_start_line + 1);
  if (store.line_count + n > store.max_lines) {
    show_message(text, screen, input, ui, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  const std::string_view start = source.line(from.block_start_line);
  const int sc = char_block_start(start, from.block_start_col);
  TextPiece piece;
  if (n == 1) {
    // One line goes into the cursor line whole, without a line break. A
    // block to the end of its line is measured by the text it holds, not
    // by the 254 that stands for that end.
    const bool to_line_end = from.block_end_col >= BLOCK_END_OF_LINE;
    piece.push_back({to_line_end ? std::string(from_column(start, sc))
                                 : column_span(start, sc, char_block_end_byte(start, from.block_end_col)),
                     0});
    const int length = static_cast<int>(store.line_text(L).size());
    // With a 10-byte line, the cursor at column 15 and 20 bytes of text, this is 20 plus 4 blanks
    // of padding. The other case counts one more than the marked columns (5..8 gives 5) and no
    // padding; a line that still comes out too long is refused by the commit.
    const int grows = to_line_end ? static_cast<int>(piece.front().text.size()) + std::max(0, c - 1 - length)
                                  : from.block_end_col - from.block_start_col + 2;
    if (length + grows > LINE_COLUMNS) {
      show_message(text, screen, input, ui, LINE_TOO_LONG.view());
      return 0;
    }
  } else {
    piece = char_block_piece(source, false);
  }
  // The memory is asked for before the region is built, so a refusal here leaves the document and
  // the block untouched.
  std::size_t estimate = 0;
  for (const RegionLine& line : piece) estimate += record_estimate(line.text.size());
  if (!memory_for_copy(pc, text, estimate)) return 0;
  // Taken now because the piece is moved away by the insertion below.
  const std::size_t first_width = piece.front().text.size();
  // The region is the cursor line alone; the extra lines of a longer piece become new rows after
  // it.
  BlockRegion region(pc, text, L, L);
  insert_piece(region, 0, c, std::move(piece));
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    report_fault(text, screen, input, ui, fault, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  BlockState& b = text.block;
  b.block_start_line = L;
  b.block_start_col = c;
  b.block_end_line = static_cast<std::uint16_t>(L + n - 1);
  if (n == 1) {
    // The last character of the copy: its lead byte when it is a pair.
    int end = c + static_cast<int>(first_width) - 1;
    // An empty piece would put the end one column before the start, so the block is kept at least
    // one column wide.
    if (end < c) end = c;
    if (TextKinds(store.line_text(L)).at(end) == kSecondByte) --end;
    b.block_end_col = static_cast<std::uint16_t>(std::min(end, LINE_COLUMNS));
  } else {
    // The last line of a longer piece starts at column 1 of its own row, so its end column is the
    // same as in the source.
    b.block_end_col = from.block_end_col;
  }
  return 1;
}

int get_line_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const BlockSource& source) {
  LineStore& store = text.store;
  const BlockState& from = source.block;
  const std::uint16_t L = store.cur_line;
  const std::uint16_t n = static_cast<std::uint16_t>(from.block_end_line - from.block_start_line + 1);
  if (store.line_count + n > store.max_lines) {
    show_message(text, screen, input, ui, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  std::size_t estimate = 0;
  // An empty stretch in front of the cursor line: no existing line is read or replaced, and the
  // cursor line moves down behind the copy.
  BlockRegion region(pc, text, L, static_cast<std::uint16_t>(L - 1));
  for (std::uint32_t i = from.block_start_line; i <= from.block_end_line; ++i) {
    region.lines.push_back({std::string(source.line(static_cast<std::uint16_t>(i))), 0});
    estimate += record_estimate(region.lines.back().text.size());
  }
  if (!memory_for_copy(pc, text, estimate)) return 0;
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    report_fault(text, screen, input, ui, fault, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  // Only the line range is set here; the caller sets the kind and clears the columns.
  text.block.block_start_line = L;
  text.block.block_end_line = static_cast<std::uint16_t>(L + n - 1);
  return 1;
}

int get_column_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const BlockSource& source) {
  LineStore& store = text.store;
  const BlockState& from = source.block;
  const std::uint16_t L = store.cur_line;
  const int c = text.cursor.column();
  const std::uint16_t n = static_cast<std::uint16_t>(from.block_end_line - from.block_start_line + 1);
  // One less than the block's width: columns 5..8 give 3.
  const int span = from.block_end_col - from.block_start_col;
  // The column block is laid over the lines from the cursor down, so what counts is the last line
  // it reaches, not the line count plus n.
  if (L + n - 1 > store.max_lines || pc.far_heap().free_bytes() <= static_cast<std::size_t>(n) * (span + 13) + 1024) {
    show_message(text, screen, input, ui, WORK_AREA_SHORT.view());
    return 0;
  }
  for (std::uint32_t j = 0; j < n; ++j) {
    const std::uint32_t line = L + j;
    // Rows past the end of the document do not exist yet and count as empty.
    const int length = line <= store.line_count ? static_cast<int>(store.line_text(static_cast<std::uint16_t>(line)).size()) : 0;
    if (length + span + 4 > LINE_COLUMNS) {
      show_message(text, screen, input, ui, LINE_TOO_LONG.view());
      return 0;
    }
  }
  const ColumnPieces pieces = cut_column_pieces(source);
  // The region reads its lines from the store, so it has to stop at the last line that exists.
  const std::uint16_t last = static_cast<std::uint16_t>(std::min<int>(L + n - 1, store.line_count));
  BlockRegion region(pc, text, L, last);
  insert_column_pieces(region, 0, c, pieces);
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    report_fault(text, screen, input, ui, fault, WORK_AREA_SHORT.view());
    return 0;
  }
  BlockState& b = text.block;
  b.block_start_line = L;
  b.block_end_line = static_cast<std::uint16_t>(L + n - 1);
  b.block_start_col = static_cast<std::uint16_t>(c);
  // The width comes from the cut pieces, not from the source block, because a pair cut by an edge
  // can widen them. Pieces over columns 5..9 placed at column 3 end at 7.
  b.block_end_col = static_cast<std::uint16_t>(c + pieces.end_col - pieces.start_col);
  return 1;
}

}  // namespace

int get_block_from_area(Editor& ed, int n) {
  if (n < 0 || n >= WORK_AREAS) return 0;
  if (n == ed.text.cur_area) return copy_block(ed);
  // Puts the edit line into its record first, since the region is built from the records and would
  // otherwise miss what was just typed.
  if (ed.text.store.store_edit_line() != 1) return 0;
  const WorkArea& area = ed.text.work_areas[n];
  const BlockState& from = area.block;
  if (from.block_shown != 1 || from.block_start_line == 0 || from.block_end_line < from.block_start_line ||
      from.block_end_line > area.line_count)
    return 0;
  const BlockSource source{area.line_table, from};
  int done = 0;
  switch (from.block_kind) {
    case BLOCK_LINE: done = get_line_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui, source); break;
    case BLOCK_COLUMN: done = get_column_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui, source); break;
    default: done = get_char_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui, source); break;
  }
  if (!done) return 0;
  ed.text.block.block_kind = from.block_kind;
  ed.text.block.block_shown = 1;
  // Line blocks carry zero columns, so those of an earlier block must not remain.
  if (from.block_kind == BLOCK_LINE) ed.text.block.block_start_col = ed.text.block.block_end_col = 0;
  end_block_command(ed.text, ed.screen.geo, ed.text.cursor.column(), ed.text.store.cur_line);
  return 1;
}

int send_block_to_area(Editor& ed, int n) {
  if (n < 0 || n >= WORK_AREAS || n == ed.text.cur_area) return 0;
  // The edit line must be stored before the switch, because the copy reads this area's records
  // once another area is active.
  if (ed.text.store.store_edit_line() != 1) return 0;
  if (ed.text.block.block_shown != 1) return 0;
  const int former = ed.text.cur_area;
  switch_area(ed.settings(), ed.text, ed.screen, ed.input, n);
  ed.text.doc.modified = 1;
  int done = 0;
  // The new empty line after the last one becomes the cursor line. A character block is inserted
  // into it, while a line block goes in front of it and leaves it last.
  if (ed.text.store.store_edit_line() == 1 && ed.text.store.insert_empty_line(ed.text.store.line_count) == 1) {
    move_cursor_to(ed.text, ed.screen.geo, 1, ed.text.store.line_count);
    // The former area is no longer the active one, so this takes the path between areas and not
    // copy_block.
    done = get_block_from_area(ed, former);
  }
  // The edit line there is its record again (each path above reloaded it).
  switch_area(ed.settings(), ed.text, ed.screen, ed.input, former);
  return done;
}

}  // namespace bom
