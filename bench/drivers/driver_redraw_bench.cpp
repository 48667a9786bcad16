// A full-screen redraw through a driver file, as the document window does it:
// every cell of the screen, half of the rows Latin text, half Hangul, in
// cells per second (items_per_second). The SDL driver runs on SDL's dummy
// video with the software renderer, with and without showing each frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "screen/crt_driver.h"

namespace bom {
namespace {

struct Fonts {
  std::vector<std::uint8_t> hangul = std::vector<std::uint8_t>(BOM_HANGUL_FONT_BYTES, 0x5A);
  std::vector<std::uint8_t> single = std::vector<std::uint8_t>(BOM_SINGLE_FONT_BYTES, 0x3C);
  std::vector<std::uint8_t> symbol = std::vector<std::uint8_t>(BOM_SYMBOL_FONT_BYTES, 0x66);
};

void redraw(benchmark::State& state, const char* name, bool present) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + name + ".drv");
  if (!load.driver) {
    state.SkipWithError(load.detail.c_str());
    return;
  }
  CrtDriver& d = *load.driver;
  Fonts fonts;
  d.set_fonts(fonts.hangul.data(), fonts.single.data(), fonts.symbol.data());
  BomHost host{};
  if (!d.open(host)) {
    state.SkipWithError("the driver cannot open a display");
    return;
  }
  d.drv_graphics_on();
  const int columns = d.last_col() + 1, rows = d.last_row() + 1;
  std::uint16_t syllable = 0x61 << 8 | 0x88;
  for (auto _ : state) {
    for (int y = 0; y < rows; ++y) {
      if (y % 2) {
        for (int x = 0; x + 1 < columns; x += 2) {
          d.drv_put_wide_char(x, y, syllable);
          syllable = static_cast<std::uint16_t>(syllable + 0x100);
          if ((syllable >> 8) > 0xFD) syllable = 0x61 << 8 | 0x88;
        }
      } else {
        for (int x = 0; x < columns; ++x) d.drv_put_char(x, y, static_cast<std::uint8_t>('A' + x % 26));
      }
    }
    if (present) d.present();
  }
  state.SetItemsProcessed(state.iterations() * columns * rows);
}

void BM_RedrawMem(benchmark::State& state) { redraw(state, "mem", false); }
void BM_RedrawSdl(benchmark::State& state) { redraw(state, "sdl", false); }
void BM_RedrawSdlAndShow(benchmark::State& state) { redraw(state, "sdl", true); }
BENCHMARK(BM_RedrawMem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawSdlAndShow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bom

BENCHMARK_MAIN();
