#pragma once
// What the block commands share: their messages, the memory estimate of a
// copy, the undelete pushes and the common end of a command.
#include <cstdint>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "edit/blocks/block_region.h"
#include "edit/typing/line_editing.h"
#include "text/block_state.h"
#include "text/far_pointer_slots.h"

namespace bom {

class Pc;
class Text;
struct ScreenGeometry;
class Screen;
class Input;
class Ui;

inline constexpr auto DOCUMENT_TOO_LONG = "문서가 너무 길어집니다."_j;
inline constexpr auto WORK_AREA_SHORT = "작업 영역이 부족합니다."_j;

// The start of every block command: the edit line stored and a block shown.
bool block_command_ready(Text& text);

// The far heap a new record of this length takes: whole paragraphs plus a header.
constexpr std::size_t record_estimate(std::size_t length) { return ((length >> 4) + 2) * 16; }
// True when more than the estimate + 1024 bytes are free; otherwise the
// memory warning is shown and false returned.
bool memory_for_copy(Pc& pc, Text& text, std::size_t estimate);

// Pushes the texts on the undelete ring in order. The ring keeps its newest
// 511 lines, so of a longer list only the last 511 are pushed.
void push_undelete_texts(Text& text, const std::vector<std::string>& texts);

// Reports a refused commit: the long-line message, or for too many lines
// the text given (none when it is empty). kNoMemory was reported already.
void report_fault(Text& text, Screen& screen, Input& input, Ui& ui, RegionFault fault, std::string_view too_many_lines);

// The end of a block command that changed the text: marking ends, the edit
// line is loaded for the cursor line and the cursor placed at (col, line),
// the window redrawn.
void end_block_command(Text& text, const ScreenGeometry& geo, std::uint16_t col, std::uint16_t line);

// A block and the lines it lies in: the active work area's, or another
// area's from its saved record.
struct BlockSource {
  LineTable table;
  BlockState block;
  std::string_view line(std::uint16_t i) const;
};
BlockSource active_block_source(const Text& text);

// The text of the character block as a piece: the start line from the
// start column, the middle lines, the end line through its last byte
// (padded to the end column when shorter), and an empty last entry when the
// block runs to the end of its end line and so carries a line break. With
// keep_origins the middle lines keep their records (a move); otherwise all
// are new text (a copy).
TextPiece char_block_piece(const BlockSource& source, bool keep_origins);

// Lines of a block: end - start + 1.
std::uint16_t block_lines(const Text& text);

}  // namespace bom
