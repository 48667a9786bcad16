/*
 * Checks and steps that the block commands run before and after their own work. A command first
 * calls block_command_ready, which brings the line table up to date and refuses an unusable block,
 * and may then ask memory_for_copy for room. char_block_piece turns a character block into a list
 * of line texts, read through a BlockSource so that it works on whichever line table and block
 * state it is given. A command that changed the text finishes with end_block_command, which brings
 * cursor, edit line and screen back in step.
 */
#include "edit/blocks/block_common.h"

#include <algorithm>

#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "text/cursor_motion.h"
#include "text/line_record.h"
#include "ui/messages.h"

namespace bom {

bool block_command_ready(Text& text) {
  if (text.store.store_edit_line() != 1) return false;
  const BlockState& b = text.block;
  // A character block on one line that ends before it starts holds nothing.
  const bool backwards = b.block_kind == BLOCK_CHAR && b.block_start_line == b.block_end_line &&
                         b.block_end_col < b.block_start_col;
  return b.block_shown == 1 && b.block_start_line != 0 && b.block_end_line != 0 && !backwards &&
         b.block_start_line <= b.block_end_line && b.block_end_line <= text.store.line_count;
}

bool memory_for_copy(Pc& pc, Text& text, std::size_t estimate) {
  if (pc.far_heap().free_bytes() >= estimate + 1024) return true;
  text.store.memory_exhausted();
  return false;
}

void push_undelete_texts(Text& text_part, const std::vector<std::string>& texts) {
  const std::size_t keep = UNDELETE_SLOTS - 1;
  // With 511 lines kept, 600 texts give first = 89, so texts 89 to 599 are pushed and the oldest
  // are skipped.
  const std::size_t first = texts.size() > keep ? texts.size() - keep : 0;
  for (std::size_t k = first; k < texts.size(); ++k) {
    std::string text = texts[k];
    text_part.store.push_undelete(reinterpret_cast<const std::uint8_t*>(text.c_str()));
  }
}

void report_fault(Text& text, Screen& screen, Input& input, Ui& ui, RegionFault fault,
                  std::string_view too_many_lines) {
  if (fault == RegionFault::kLineTooLong) show_message(text, screen, input, ui, LINE_TOO_LONG.view());
  else if (fault == RegionFault::kAfterLoneByte) show_message(text, screen, input, ui, AFTER_LONE_BYTE.view());
  else if (fault == RegionFault::kTooManyLines && !too_many_lines.empty())
    show_message(text, screen, input, ui, too_many_lines);
}

void end_block_command(Text& text, const ScreenGeometry& geo, std::uint16_t col, std::uint16_t line) {
  LineStore& store = text.store;
  text.block.block_marking = 0;
  // The bounds need line_count to be at least 1; a line past the end of a shortened document lands
  // on its last line.
  line = std::clamp<std::uint16_t>(line, 1, store.line_count);
  // The edit line was stored before the command: the current slot may now
  // hold another line, which the edit line takes before the cursor moves.
  store.cur_line = line;
  store.load_edit_line();
  place_cursor(text, geo, col, line);
  text.redraw_all = true;
}

std::string_view BlockSource::line(std::uint16_t i) const {
  // The result is a view into the record, not a copy, so it must not outlive the record.
  const std::uint8_t* record = table.get(i);
  return {reinterpret_cast<const char*>(record_text(record)), record_length(record)};
}

BlockSource active_block_source(const Text& text) { return {text.store.line_table, text.block}; }

TextPiece char_block_piece(const BlockSource& source, bool keep_origins) {
  const BlockState& b = source.block;
  const std::string_view start = source.line(b.block_start_line);
  const std::string_view end = source.line(b.block_end_line);
  const int start_col = char_block_start(start, b.block_start_col);
  const bool to_line_end = b.block_end_col >= BLOCK_END_OF_LINE;
  const int e = char_block_end_byte(end, b.block_end_col);
  TextPiece piece;
  if (b.block_start_line == b.block_end_line) {
    if (to_line_end) piece.push_back({std::string(from_column(start, start_col)), 0});
    else piece.push_back({column_span(start, start_col, e), 0});
  } else {
    piece.push_back({std::string(from_column(start, start_col)), 0});
    for (std::uint32_t i = b.block_start_line + 1u; i < b.block_end_line; ++i) {
      const auto line = static_cast<std::uint16_t>(i);
      piece.push_back({std::string(source.line(line)), keep_origins ? line : std::uint16_t{0}});
    }
    piece.push_back({to_line_end ? std::string(end) : column_span(end, 1, e), 0});
  }
  if (to_line_end) piece.push_back({std::string(), 0});
  return piece;
}

std::uint16_t block_lines(const Text& text) {
  return static_cast<std::uint16_t>(text.block.block_end_line - text.block.block_start_line + 1);
}

}  // namespace bom
