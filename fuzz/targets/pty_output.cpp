// Any bytes a command writes to the pseudo-terminal (escape sequences cut
// anywhere, invalid UTF-8, wide characters at the right edge), decoded by
// the terminal emulator and drawn with the editor's fonts on the mem
// driver: every cell reported lies on the screen with width 1 or 2, a wide
// cell never starts in the last column, the cursor stays on the screen, and
// drawing the cells leaves no half of a two-byte character.
#include <string_view>

#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "pc/pty_runner.h"
#include "screen/terminal_cells.h"

namespace {

constexpr int COLUMNS = 80, ROWS = 25;

}  // namespace

// Input: the bytes, shown in up to four pieces (split at 0xFF bytes), as
// output arrives in reads of any length.
BOM_FUZZ_TARGET(pty_output) {
  using namespace bom;
  fuzz::MachineOptions options;
  options.screen = true;
  fuzz::FuzzMachine machine(options);
  PtyRunner runner(COLUMNS, ROWS);
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const TerminalCellSink check_and_draw = [&](const TerminalCell& cell) {
    FUZZ_CHECK(cell.column >= 0 && cell.column < COLUMNS && cell.row >= 0 && cell.row < ROWS,
               "a cell at " + std::to_string(cell.column) + "," + std::to_string(cell.row));
    FUZZ_CHECK(cell.width == 1 || cell.width == 2, "width " + std::to_string(cell.width));
    FUZZ_CHECK(cell.width == 1 || cell.column + 1 < COLUMNS, "a wide cell in the last column");
    draw_terminal_cell(machine.ed.screen.crt(), cell);
  };
  std::size_t start = 0;
  for (int piece = 0; piece < 4 && start <= all.size(); ++piece) {
    std::size_t cut = all.find('\xFF', start);
    if (cut == std::string_view::npos || piece == 3) cut = all.size();
    runner.show(all.substr(start, cut - start));
    runner.draw_all(check_and_draw);
    FUZZ_CHECK(runner.cursor_column() >= 0 && runner.cursor_column() < COLUMNS && runner.cursor_row() >= 0 &&
                   runner.cursor_row() < ROWS,
               "the cursor at " + std::to_string(runner.cursor_column()) + "," + std::to_string(runner.cursor_row()));
    start = cut + 1;
  }
  for (int row = 0; row < ROWS; ++row) runner.draw_row(row, 10, 40, check_and_draw);
  machine.ed.screen.crt().present();
  machine.check_screen_pairs();
  return 0;
}
