// Times the block commands on a large document and shows, by the far heap's
// allocation count, that a line-block move copies no text.
#include <chrono>
#include <cstdio>
#include <string>

#include "chars/korean_literal.h"
#include "edit/blocks/block_copy.h"
#include "edit/blocks/block_cut.h"
#include "edit/blocks/block_move.h"
#include "edit/editor/editor.h"
#include "pc/pc.h"

namespace {

using namespace bom;

constexpr std::uint16_t DOCUMENT_LINES = 60000;
constexpr std::uint16_t TABLE_LINES = 65000;

struct Bench {
  Bench() : pc(settings()), ed(pc, BOM_PROG_DIR) {
    // The store gets its limit, line table and undelete ring before the first line is set. Line
    // numbers start at 1, hence one table entry more than the limit.
    ed.text.store.max_lines = TABLE_LINES;
    ed.text.store.line_table = LineTable::allocate(pc.far_heap(), TABLE_LINES + 1u);
    ed.text.store.undelete_ring.allocate();
    const std::string hangul(" 봄 한글 "_j.view());
    for (std::uint32_t i = 1; i <= DOCUMENT_LINES; ++i) {
      const std::string text = "line " + std::to_string(i) + hangul + "some text to carry along";
      // The count is raised before the text is set, so line i already belongs to the document when
      // it is written.
      ed.text.store.line_count = static_cast<std::uint16_t>(i);
      ed.text.store.set_line_text(static_cast<std::uint16_t>(i), text);
    }
    go(1, 1);
  }
  static PcSettings settings() {
    PcSettings s;
    s.heap_bytes = 64u << 20;
    return s;
  }
  void go(std::uint16_t col, std::uint16_t line) {
    // The line being edited goes back to the store while cur_line still names it. Changing
    // cur_line first would pair the old text with the new line.
    ed.text.store.store_edit_line();
    ed.text.store.cur_line = line;
    ed.text.store.load_edit_line();
    ed.text.cursor = CursorState{};
    ed.text.cursor.view_top = line;
    ed.text.cursor.cursor_x = ed.text.cursor.cursor_char_x = col;
  }
  // The end line belongs to the block, so 1 to 10000 marks 10000 lines, and columns 5 to 20 are 16
  // columns. Line blocks pass 0 for both columns.
  void mark(std::uint16_t kind, std::uint16_t sl, std::uint16_t sc, std::uint16_t el, std::uint16_t ec) {
    ed.text.block = BlockState{kind, sl, sc, el, ec, 0, 0, 1, 0};
  }
  template <typename Step>
  void time(const char* what, Step step) {
    // The heap's count is read outside the clocked span, and the difference is what the step
    // allocated. A step must return 1 to count as done; another result is printed as refused.
    const std::size_t before = pc.far_heap().allocation_count();
    const auto start = std::chrono::steady_clock::now();
    const int result = step();
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("%-58s %9.3f ms  %6zu far allocations  (%u lines after)%s\n", what, ms,
                pc.far_heap().allocation_count() - before, ed.text.store.line_count, result == 1 ? "" : "  [REFUSED]");
  }

  // The editor is built on this PC, so the PC is declared first: it is constructed before the
  // editor and destroyed after it.
  Pc pc;
  Editor ed;
};

}  // namespace

int main() {
  Bench b;
  std::printf("document of %u lines, far heap %zu KiB\n", b.ed.text.store.line_count,
              b.pc.far_heap().arena_bytes() / 1024);

  b.mark(BLOCK_LINE, 1, 0, 10000, 0);
  b.go(1, 50000);
  b.time("move a 10000-line line block below line 50000", [&] { return move_block(b.ed); });
  b.go(1, 2);
  b.time("move it back to the top (above the block)", [&] {
    b.mark(BLOCK_LINE, 40001, 0, 50000, 0);
    return move_block(b.ed);
  });

  b.mark(BLOCK_COLUMN, 1000, 5, 1999, 20);
  b.go(1, 40000);
  b.time("copy a 1000-line column block (16 columns) to line 40000", [&] { return copy_block(b.ed); });
  b.mark(BLOCK_COLUMN, 1000, 5, 1999, 20);
  b.go(30, 20000);
  b.time("move a 1000-line column block to line 20000", [&] { return move_block(b.ed); });

  b.mark(BLOCK_LINE, 20001, 0, 30000, 0);
  b.go(1, 5);
  b.time("cut a 10000-line line block", [&] { return cut_block(b.ed); });
  b.time("undelete the ring's 511 newest lines", [&] {
    // The cut before this offers far more lines than the ring keeps. Undeleting until it refuses
    // empties the ring, and a count other than 511 shows as a refusal.
    int n = 0;
    while (b.ed.text.store.undelete_line() == 1) ++n;
    return n == 511 ? 1 : 0;
  });

  b.mark(BLOCK_LINE, 1, 0, 10000, 0);
  b.go(1, 45000);
  b.time("copy a 10000-line line block below line 45000", [&] { return copy_block(b.ed); });
  b.mark(BLOCK_CHAR, 100, 3, 4099, 8);
  b.go(2, 55000);
  b.time("copy a 4000-line character block to line 55000", [&] { return copy_block(b.ed); });
  return 0;
}
