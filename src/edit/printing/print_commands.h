#pragma once
// Printing the document (File menu) and the marked block (^K P, Block menu)
// on the configured printer port.
#include <cstdint>
#include <string>

namespace bom {

class Editor;
class LineStore;
struct BlockState;

// Asks, then prints every line. 1 when printed or stopped with Esc, 0 when
// the question was declined or the printer failed.
int print_document(Editor& ed);
// The same for the marked block; without one it says so and returns 0.
int print_block(Editor& ed);

// The text print_block sends for line i of the block.
std::string block_print_text(const LineStore& store, const BlockState& block, std::uint16_t i);

}  // namespace bom
