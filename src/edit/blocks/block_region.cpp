/*
 * Holds part of the document as editable rows, then swaps the finished rows back into the line
 * table. A row's origin drives the work: nonzero means the old record is reused, 0 means commit
 * must build a new one. Callers reshape the rows directly, through edit or through insert_piece,
 * and commit runs check before it changes the table. A caller may also run check itself first, as
 * the character move does to choose its message.
 */
#include "edit/blocks/block_region.h"

#include <algorithm>

#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "text/line_pairs.h"
#include "text/line_record.h"

namespace bom {

BlockRegion::BlockRegion(Pc& pc, Text& text, std::uint16_t lo, std::uint16_t hi)
    : pc_(pc), text_(text), lo_(lo), hi_(hi) {
  // The counter is wider than a line number, so hi + 1 cannot wrap; with hi = lo - 1 the loop
  // reads nothing.
  for (std::uint32_t i = lo; i <= hi; ++i) {
    const auto line = static_cast<std::uint16_t>(i);
    lines.push_back({std::string(text.store.line_text(line)), line});
  }
}

std::string& BlockRegion::edit(std::size_t row) {
  lines[row].origin = 0;
  return lines[row].text;
}

RegionFault BlockRegion::check() const {
  if (after_lone_byte) return RegionFault::kAfterLoneByte;
  // Only new text is measured, since a row with an origin goes back as the record it already had.
  for (const RegionLine& line : lines) {
    if (line.origin == 0 && line.text.size() > static_cast<std::size_t>(LINE_COLUMNS))
      return RegionFault::kLineTooLong;
  }
  const LineStore& store = text_.store;
  // Entry 0 of the table holds no line, so one entry fewer than its count is usable.
  const std::size_t table_room = store.line_table.count() > 0 ? store.line_table.count() - 1 : 0;
  const std::size_t limit = std::min<std::size_t>(store.max_lines, table_room);
  // For lo 5 and hi 7 this is 3; for the empty stretch hi = lo - 1 it is 0.
  const std::size_t old_count = hi_ + 1u - lo_;
  if (store.line_count - old_count + lines.size() > limit) return RegionFault::kTooManyLines;
  return RegionFault::kNone;
}

RegionFault BlockRegion::commit() {
  if (const RegionFault fault = check(); fault != RegionFault::kNone) return fault;
  LineStore& store = text_.store;
  FarHeap& heap = pc_.far_heap();
  const bool any_new = std::any_of(lines.begin(), lines.end(), [](const RegionLine& l) { return l.origin == 0; });
  if (any_new && store.memory_guard() != 1) return RegionFault::kNoMemory;

  // Every record first: a heap too scattered for one of them leaves the
  // document as it was.
  std::vector<std::uint8_t*> records(lines.size(), nullptr);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const RegionLine& line = lines[k];
    if (line.origin != 0) {
      records[k] = store.line_table.get(line.origin);
      continue;
    }
    records[k] = new_line_record(heap, reinterpret_cast<const std::uint8_t*>(line.text.data()), line.text.size());
    if (records[k] == nullptr) {
      // Only the records made in this call are freed; the others still belong to lines in the
      // table.
      for (std::size_t j = 0; j < k; ++j)
        if (lines[j].origin == 0) heap.free(records[j]);
      text_.store.memory_exhausted();
      return RegionFault::kNoMemory;
    }
  }
  // Old records no line kept are given back.
  std::vector<bool> kept(hi_ + 1u - lo_, false);
  // Origins must lie in lo_..hi_ and occur once each, or two table entries would share one record.
  for (const RegionLine& line : lines)
    if (line.origin != 0) kept[line.origin - lo_] = true;
  for (std::uint32_t i = lo_; i <= hi_; ++i)
    if (!kept[i - lo_]) heap.free(store.line_table.get(i));

  // The lines after the stretch move by the difference, then the stretch is filled.
  const std::size_t old_count = hi_ + 1u - lo_;
  const std::size_t new_count = lines.size();
  const std::uint16_t old_total = store.line_count;
  if (new_count > old_count) {
    const std::size_t grow = new_count - old_count;
    // Works from the last line down so no pointer is overwritten before it is read: with 10 lines,
    // hi_ 4 and grow 2, 10 goes to 12 first and 5 to 7 last.
    for (std::uint32_t i = old_total; i > hi_; --i) store.line_table.set(i + grow, store.line_table.get(i));
  } else if (new_count < old_count) {
    const std::size_t shrink = old_count - new_count;
    // Shrinking runs upward for the same reason; the slots left over at the end are then cleared,
    // so no record is listed twice.
    for (std::uint32_t i = hi_ + 1u; i <= old_total; ++i) store.line_table.set(i - shrink, store.line_table.get(i));
    for (std::uint32_t i = old_total - shrink + 1; i <= old_total; ++i) store.line_table.set(i, nullptr);
  }
  for (std::size_t k = 0; k < new_count; ++k) store.line_table.set(lo_ + k, records[k]);
  store.line_count = static_cast<std::uint16_t>(old_total - old_count + new_count);
  // The same stretch may be committed again after further changes.
  hi_ = static_cast<std::uint16_t>(lo_ + new_count - 1);
  // Each row now owns the record at its new position, so a second commit rebuilds only rows edited
  // since.
  for (std::size_t k = 0; k < new_count; ++k) lines[k].origin = static_cast<std::uint16_t>(lo_ + k);
  return RegionFault::kNone;
}

void insert_piece(BlockRegion& region, std::size_t row, int col, TextPiece piece) {
  if (piece.empty()) return;
  while (region.lines.size() <= row) region.lines.push_back({});
  const std::string line = region.lines[row].text;
  const std::string head = head_columns(line, col - 1);
  const std::string tail(from_column(line, col));
  // What follows the head in its row: blanks up to col, the piece's first
  // line, and the tail too when the piece is one line.
  const std::string_view head_text = head_bytes(line, col - 1);
  const bool head_followed = head.size() > head_text.size() || !piece.front().text.empty() ||
                             (piece.size() == 1 && !tail.empty());
  if ((ends_in_lone_byte(head_text) && head_followed) || (ends_in_lone_byte(piece.back().text) && !tail.empty()))
    region.after_lone_byte = true;
  // With "abcdef", col 3 and the piece "X", "Y", the rows become "abX" and "Ycdef". In a one-line
  // piece front and back are the same entry, which gets both head and tail.
  piece.front().text.insert(0, head);
  piece.front().origin = 0;
  piece.back().text += tail;
  piece.back().origin = 0;
  region.lines[row] = std::move(piece.front());
  region.lines.insert(region.lines.begin() + static_cast<std::ptrdiff_t>(row) + 1,
                      std::make_move_iterator(piece.begin() + 1), std::make_move_iterator(piece.end()));
}

}  // namespace bom
