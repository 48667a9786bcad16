/*
 * Builds an editor on a virtual PC with a 256 KB heap, binds it to a driver that keeps the screen
 * in memory, and lets tests queue keys and read back what was drawn. Both directions go through
 * mem, which SetUp looks up in the driver before handing the driver to ed. If an assertion in
 * SetUp fails, gtest skips the test body, so tests need not check mem.
 */
#include "ui_fixture.h"

#include "../support/test_screen.h"
#include "screen/drawing.h"
#include "ui/window_stack.h"

namespace bom::test {

namespace {

PcSettings small_pc() {
  PcSettings s;
  s.heap_bytes = 256 * 1024;
  return s;
}

// Each byte differs from its neighbours, so every glyph is its own picture.
void fill_pattern(std::uint8_t* bytes, std::size_t n, unsigned seed) {
  // The product repeats every 256 bytes; i >> 5 changes every 32 bytes and breaks the repeat. With
  // seed 1, byte 0 is 1 and byte 256 is 1 ^ 8 = 9.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>((i * 37 + seed) ^ (i >> 5));
}

}  // namespace

UiTest::UiTest() : pc(small_pc()), ed(pc, BOM_PROG_DIR) {}

void UiTest::SetUp() {
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  ASSERT_TRUE(load.driver) << load.detail;
  mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  ASSERT_NE(mem, nullptr);
  mem->reset();
  fill_pattern(ed.screen.fonts.hangul_font(), HANGUL_FONT_BYTES, 1);
  fill_pattern(ed.screen.fonts.single_font(), SINGLE_FONT_BYTES, 2);
  fill_pattern(ed.screen.fonts.symbol_font(), SYMBOL_FONT_BYTES, 3);
  ASSERT_TRUE(load.driver->open(*pc.host()));
  load.driver->drv_graphics_on();
  ed.bind_driver(std::move(load.driver));
  ed.screen.geo.set_from_screen(ed.screen.crt().last_col(), ed.screen.crt().last_row());
  ASSERT_EQ(allocate_window_buffer(ed.pc, ed.ui), 1);
  ed.screen.crt().set_reverse_video(0);
}

void UiTest::keys(std::initializer_list<std::uint16_t> words, std::uint16_t shift_flags) {
  for (std::uint16_t w : words) mem->queue_key(w, shift_flags);
}

// A failed assertion leaves only this function; the calling test goes on.
void UiTest::type(const char* text) { ASSERT_EQ(mem->queue_text(text), 1) << text; }

ScreenSnapshot UiTest::snapshot() const {
  ScreenSnapshot s;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) {
      BomMemCell c{};
      mem->read_cell(x, y, &c);
      // Pushed row by row, so cell (x, y) has index y * 80 + x, which window_test.cpp relies on.
      s.cells.push_back(std::uint32_t{c.code} << 16 | std::uint32_t{c.kind} << 8 | c.attributes);
    }
  const std::uint8_t* p = mem->pixels();
  s.pixels.assign(p, p + 80 * 30 * 16);
  return s;
}

std::string UiTest::screen_text() const { return mem_screen_text(*mem); }

std::string UiTest::row_text(int y) const { return text_row(screen_text(), y); }

BomMemCell UiTest::cell(int x, int y) const {
  BomMemCell c{};
  mem->read_cell(x, y, &c);
  return c;
}

void UiTest::when_keys_run_out(std::function<void()> look) { pc.set_hang_up_handler(std::move(look)); }

void UiTest::draw_background() {
  // Text goes on even rows, so REVERSED has row 15 to itself.
  for (int y = 0; y < 30; y += 2)
    draw_text(ed.screen, 0, y, "The quick brown fox jumps over the lazy dog 0123456789 abcdefghijklmnopqrstuvw");
  ed.screen.crt().set_reverse_video(1);
  draw_text(ed.screen, 5, 15, "REVERSED");
  ed.screen.crt().set_reverse_video(0);
}

}  // namespace bom::test
