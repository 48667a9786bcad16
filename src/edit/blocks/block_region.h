#pragma once
// A stretch of the document that a block command rewrites: the lines
// lo..hi of the active work area as host strings, changed freely and then
// put back in one step. Until commit nothing in the line store changes, so
// every limit can be tested on the finished lines first; commit makes every
// new record before it touches the table, so a full heap changes nothing.
// Lines that come through unchanged keep their records (only pointers move).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bom {

class Pc;
class Text;

struct RegionLine {
  std::string text;
  std::uint16_t origin = 0;  // the document line whose record it still is; 0 for new text
};

// Why a commit was refused.
enum class RegionFault { kNone, kLineTooLong, kTooManyLines, kNoMemory, kAfterLoneByte };

class BlockRegion {
 public:
  // Lines lo..hi (hi may be lo - 1 for an empty stretch before line lo).
  BlockRegion(Pc& pc, Text& text, std::uint16_t lo, std::uint16_t hi);

  std::uint16_t lo() const { return lo_; }
  std::vector<RegionLine> lines;
  // Set when the rewrite puts text after a line's lone last lead byte,
  // which would become its second byte: commit refuses it.
  bool after_lone_byte = false;

  // The row of document line i (it must lie in the stretch).
  std::size_t row_of(std::uint16_t line) const { return line - lo_; }
  // Line texts changed in place must drop their origin: this does it.
  std::string& edit(std::size_t row);

  // What commit would refuse: a line over 254 columns, more lines than the
  // area holds, or text put after a lone lead byte.
  RegionFault check() const;
  // Puts the lines back in place of lo..hi. On a refusal nothing changes;
  // kNoMemory has already been reported to the user.
  RegionFault commit();

 private:
  Pc& pc_;
  Text& text_;
  std::uint16_t lo_;
  std::uint16_t hi_;
};

// A piece of text cut out of or copied into a region: one string per line,
// consecutive entries separated by a line break.
using TextPiece = std::vector<RegionLine>;

// Inserts the piece before column col of row (columns past the end are
// spaces): row := its first col - 1 columns + piece[0]; the last piece line
// gets the rest of the row. Returns nothing; rows after it move down. A
// row or piece ending in a lone lead byte that gets text after it sets the
// region's after_lone_byte.
void insert_piece(BlockRegion& region, std::size_t row, int col, TextPiece piece);

}  // namespace bom
