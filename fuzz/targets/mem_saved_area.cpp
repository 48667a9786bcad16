// The headless driver restoring a picture of any bytes into any rectangle,
// also one reaching past the screen's edges: nothing is touched outside the
// screen or the buffer, and saving a rectangle and restoring the saved bytes
// there gives back exactly the screen that was saved, pictures included.
#include <vector>

#include "chars/korean_literal.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "screen/drawing.h"

// Input: four bytes placing and sizing the rectangle, then its cells.
BOM_FUZZ_TARGET(mem_saved_area) {
  using namespace bom;
  if (size < 4) return 0;
  const int x1 = data[0] % 90 - 5, y1 = data[1] % 36 - 3;
  const int x2 = x1 + data[2] % 40, y2 = y1 + data[3] % 12;
  const std::size_t cells = static_cast<std::size_t>(x2 - x1 + 1) * (y2 - y1 + 1);
  // Exactly the bytes the rectangle needs, so that ASan sees any overrun.
  std::vector<std::uint8_t> picture(cells * 16, 0);
  std::copy(data + 4, data + std::min(size, 4 + picture.size()), picture.begin());

  fuzz::MachineOptions options;
  options.screen = true;
  fuzz::FuzzMachine machine(options);
  CrtDriver& crt = machine.ed.screen.crt();
  constexpr auto backdrop = "한글 text 봄 0123"_j;
  for (int y = 0; y <= crt.last_row(); y += 2) draw_text(machine.ed.screen, y % 5, y, backdrop.view());

  crt.drv_restore_area(x1, y1, x2, y2, picture.data());
  const std::vector<std::uint8_t> shown = machine.screen_bytes();

  std::vector<std::uint8_t> saved(cells * 16);
  crt.drv_save_area(x1, y1, x2, y2, saved.data());
  crt.drv_clear_screen();
  crt.drv_restore_area(x1, y1, x2, y2, saved.data());
  const std::vector<std::uint8_t> after = machine.screen_bytes();
  // Only the cells inside the screen were saved; compare those.
  const int columns = crt.last_col() + 1;
  for (int y = std::max(y1, 0); y <= std::min<int>(y2, crt.last_row()); ++y) {
    for (int x = std::max(x1, 0); x <= std::min<int>(x2, crt.last_col()); ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * columns + x;
      const std::size_t cell_bytes = sizeof(BomMemCell);
      const std::size_t pixels_at = shown.size() - static_cast<std::size_t>(columns) * (crt.last_row() + 1) * 16;
      const std::string where = std::to_string(x) + "," + std::to_string(y);
      FUZZ_CHECK(std::equal(shown.begin() + cell * cell_bytes, shown.begin() + (cell + 1) * cell_bytes,
                            after.begin() + cell * cell_bytes),
                 "the cell comes back at " + where);
      FUZZ_CHECK(std::equal(shown.begin() + pixels_at + cell * 16, shown.begin() + pixels_at + (cell + 1) * 16,
                            after.begin() + pixels_at + cell * 16),
                 "the pixels come back at " + where);
    }
  }
  return 0;
}
