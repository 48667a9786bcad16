// Block commands on random small documents: whatever the block and the
// cursor, no line grows past 254 columns, no two-byte character is cut in
// half, and the block a command leaves lies inside the document.
#include <random>

#include "block_fixture.h"
#include "edit/blocks/block_copy.h"
#include "edit/blocks/block_cut.h"
#include "edit/blocks/block_erase.h"
#include "edit/blocks/block_move.h"
#include "edit/blocks/block_shift.h"
#include "text/block_text.h"

namespace bom::test {
namespace {

class BlockRandomTest : public BlockTest {
 protected:
  std::mt19937 rng{20261220};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  std::string random_line() {
    std::string line;
    const int n = pick(0, 12);
    for (int i = 0; i < n; ++i) {
      switch (pick(0, 3)) {
        case 0: line += GA; break;
        case 1: line += NA; break;
        case 2: line += ' '; break;
        default: line += static_cast<char>('a' + pick(0, 25)); break;
      }
    }
    if (pick(0, 9) == 0) line += std::string(static_cast<std::size_t>(pick(200, 254 - static_cast<int>(line.size()))), 'z');
    return line;
  }
  // A column on a character's first byte, at most a few past the line's end.
  int random_col(const std::string& line) {
    const int col = pick(1, static_cast<int>(line.size()) + 4);
    return TextKinds(line).at(col) == kSecondByte ? col - 1 : col;
  }
  // Every character of the line is one of the document's: a cut pair would
  // show as a pair that never was.
  static bool whole(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
      if (static_cast<std::uint8_t>(line[i]) > 0x7F) {
        if (i + 1 >= line.size()) return false;
        const std::string_view pair = line.substr(i, 2);
        if (pair != GA && pair != NA) return false;
        i += 2;
      } else {
        ++i;
      }
    }
    return true;
  }
};

TEST_F(BlockRandomTest, EveryCommandKeepsTheDocumentSound) {
  int (*const commands[])(Editor&) = {copy_block, move_block, cut_block, erase_block, erase_line_chars,
                                      erase_text_chars, shift_block_right, shift_block_left};
  std::size_t free_at_start = 0;
  for (int round = 0; round < 3000; ++round) {
    // The ring would fill the small heap with long lines; a record lost by a
    // command shows as free memory that does not come back.
    ed.text.store.undelete_ring.clear();
    doc({""});
    for (std::uint16_t i = 2; i <= ed.text.store.max_lines; ++i) {
      pc.far_heap().free(ed.text.store.line_table.get(i));
      ed.text.store.line_table.set(i, nullptr);
    }
    if (round == 0) free_at_start = pc.far_heap().free_bytes();
    // Free blocks each keep a header, so the figure moves a little with the
    // heap's layout; a record lost every few rounds would take far more.
    ASSERT_GE(pc.far_heap().free_bytes() + 4096, free_at_start) << "round " << round << " lost far memory";
    std::vector<std::string> lines(static_cast<std::size_t>(pick(1, 7)));
    for (std::string& line : lines) line = random_line();
    doc(lines);
    const int count = static_cast<int>(lines.size());
    int sl = pick(1, count), el = pick(1, count);
    if (sl > el) std::swap(sl, el);
    int sc = random_col(lines[sl - 1]), ec = random_col(lines[el - 1]);
    const int kind = pick(0, 2);
    if (kind == BLOCK_CHAR && pick(0, 4) == 0) ec = 254;
    if ((kind == BLOCK_COLUMN || sl == el) && sc > ec) std::swap(sc, ec);
    if (kind == BLOCK_COLUMN && TextKinds(lines[el - 1]).at(ec) == kSecondByte) --ec;
    const int line = pick(1, count);
    at(random_col(lines[line - 1]), line);
    mark(kind, sl, sc, el, ec);
    const int which = pick(0, 7);
    when_keys_run_out([] {});
    commands[which](ed);
    const std::vector<std::string> after = text();
    ASSERT_FALSE(after.empty());
    for (const std::string& l : after) {
      ASSERT_LE(l.size(), 254u) << "round " << round << " command " << which;
      ASSERT_TRUE(whole(l)) << "round " << round << " command " << which << " kind " << kind << " block " << sl
                            << ":" << sc << ".." << el << ":" << ec;
    }
    const BlockState& b = ed.text.block;
    if (b.block_shown) {
      ASSERT_LE(b.block_start_line, b.block_end_line) << "round " << round;
      ASSERT_LE(b.block_end_line, ed.text.store.line_count) << "round " << round << " command " << which;
    }
  }
}

}  // namespace
}  // namespace bom::test
