// bom.til of any length and contents: the title window shows the picture
// (or its text-only form when the file is short), never half a two-byte
// character, and closing it leaves the screen exactly as it was.
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "screen/drawing.h"
#include "ui/title.h"

BOM_FUZZ_TARGET(title_picture) {
  using namespace bom;
  fuzz::MachineOptions options;
  options.screen = true;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  fuzz::write_program_file(std::string(TITLE_FILE), data, size);

  // Something under the window for it to restore.
  constexpr auto backdrop = "봄 한글 text 편집기 0123456789"_j;
  for (int y = 0; y <= ed.screen.crt().last_row(); y += 3) draw_text(ed.screen, 1 + y % 7, y, backdrop.view());
  const std::vector<std::uint8_t> before = machine.screen_bytes();

  // No key queued: when the editor waits, the picture is on the screen.
  // Inside the window, whose frame may cut the backdrop's characters.
  const int cx = ed.screen.geo.center_col, cy = ed.screen.geo.center_row;
  bool looked = false;
  const bool whole_picture = size >= TITLE_PICTURE_BYTES;
  ed.pc.set_hang_up_handler([&] {
    machine.check_screen_pairs(cx - 19, cy - 6, cx + 19, cy + 5);
    if (whole_picture) {
      // The picture's cells show pixels, never a character of their own.
      const std::vector<BomMemCell> cells = machine.cells();
      const int columns = ed.screen.crt().last_col() + 1;
      for (int y = cy - 6; y <= cy + 1; ++y) {
        for (int x = cx - 17; x <= cx + 17; ++x) {
          const std::uint8_t kind = cells[static_cast<std::size_t>(y) * columns + x].kind;
          FUZZ_CHECK(kind == BOM_MEM_CELL_PICTURE || kind == BOM_MEM_CELL_BLANK,
                     "picture cell " + std::to_string(x) + "," + std::to_string(y));
        }
      }
    }
    looked = true;
  });
  show_title(ed.places, ed.text, ed.screen, ed.input, ed.ui, ed.io_buffer);
  FUZZ_CHECK(looked, "the title waited for a key");
  FUZZ_CHECK(machine.screen_bytes() == before, "the title window restores what was under it");
  return 0;
}
