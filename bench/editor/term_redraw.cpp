/*
 * Loads the terminal driver, opens it on a pseudo-terminal and times frames that are drawn cell by
 * cell and then presented. The pseudo-terminal must exist before the driver is opened and must
 * outlive its closing, hence the inner block. Failures to load or open return early with the error
 * set and the rates left at zero.
 */
#include "term_redraw.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "drivers/pty_terminal.h"
#include "screen/crt_driver.h"

namespace bom::bench {

TermRedraw measure_term_redraw(int frames) {
  TermRedraw result;
  result.frames = frames;
  // The last argument 0 keeps a TERM that is already set.
  setenv("TERM", "xterm-256color", 0);
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "term.drv");
  if (!load.driver) {
    result.error = load.detail;
    return result;
  }
  CrtDriver& d = *load.driver;
  std::vector<std::uint8_t> hangul(BOM_HANGUL_FONT_BYTES, 0x5A), single(BOM_SINGLE_FONT_BYTES, 0x3C),
      symbol(BOM_SYMBOL_FONT_BYTES, 0x66);
  d.set_fonts(hangul.data(), single.data(), symbol.data());
  double seconds = 0;
  int cells = 0;
  {
    // The driver's terminal is standard input and output, for as long as this lives.
    test::PtyTerminal pty;
    if (!pty.ok()) {
      result.error = pty.error();
      return result;
    }
    BomHost host{};
    if (!d.open(host)) {
      result.error = "the terminal driver cannot open the pseudo-terminal";
      return result;
    }
    d.drv_graphics_on();
    const int columns = d.last_col() + 1, rows = d.last_row() + 1;
    cells = columns * rows;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
      // Each frame differs from the one before in every cell.
      for (int y = 0; y < rows; ++y) {
        // Adding the frame number swaps Latin and Hangul rows from one frame to the next.
        if ((y + frame) % 2) {
          for (int x = 0; x + 1 < columns; x += 2) {
            const int initial = 2 + (x / 2 + frame) % 19;
            const std::uint16_t code = static_cast<std::uint16_t>(0x8000 | initial << 10 | 3 << 5 | 1);
            // The driver takes the code with its bytes swapped: initial 2 gives 0x8861, passed as
            // 0x6188.
            d.drv_put_wide_char(x, y, static_cast<std::uint16_t>(code >> 8 | (code & 0xFF) << 8));
          }
        } else {
          for (int x = 0; x < columns; ++x) d.drv_put_char(x, y, static_cast<std::uint8_t>('A' + (x + frame) % 26));
        }
      }
      d.present();
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The clock has stopped by now, so leaving graphics mode and closing are not counted.
    d.drv_graphics_off();
    d.present();
    d.close();
  }
  result.microseconds_per_frame = seconds * 1e6 / frames;
  result.cells_per_second = static_cast<double>(cells) * frames / seconds;
  return result;
}

}  // namespace bom::bench
