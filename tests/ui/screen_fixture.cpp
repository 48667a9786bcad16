/*
 * Builds a real virtual PC and editor that draw into the in-memory driver, so tests can read back
 * what appeared on each cell. start makes the PC, the editor and the driver binding in that order,
 * then the buffers that a document needs, and set_lines fills the document. Tests draw through ed,
 * while the readers go through mem to the cells the driver recorded.
 */
#include "screen_fixture.h"

#include <unistd.h>

#include "screen/crt_driver.h"
#include "screen/fonts.h"
#include "ui/window_stack.h"
#include "../support/test_screen.h"

namespace bom::test {

void ScreenFixture::start(const ScreenOptions& options) {
  // The editor is built on *pc, so it must go before the PC; this also makes a second start in one
  // test possible.
  ed.reset();
  pc.reset();
  // A repeated start keeps the directory and any files the test has put there.
  if (prog_dir.empty()) {
    prog_dir = std::filesystem::temp_directory_path() /
               ("bom_screen_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(prog_dir);
    std::filesystem::create_directories(prog_dir);
  }
  PcSettings settings;
  settings.heap_bytes = options.heap_bytes;
  pc = std::make_unique<Pc>(settings);
  ed = std::make_unique<Editor>(*pc, prog_dir.string() + "/");

  if (options.real_fonts) {
    const std::string built = BOM_PROG_DIR;
    ASSERT_EQ(load_hangul_font(built + "HANGUL.FNT", ed->screen.fonts.hangul_font()), 1);
    ASSERT_EQ(load_english_font(built + "ENGLISH.FNT", ed->screen.fonts.single_font()), 1);
    ASSERT_EQ(load_line_font(built + "bom.lin", ed->screen.fonts.single_font()), 1);
    ASSERT_EQ(load_symbol_font(built + "SYMBOL.FNT", ed->screen.fonts.symbol_font()), 1);
  }
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  ASSERT_TRUE(load.driver) << load.detail;
  // Fetched while load still holds the driver, because ownership moves to the editor below.
  mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  ASSERT_NE(mem, nullptr);
  mem->reset();
  ASSERT_TRUE(load.driver->open(*pc->host()));
  ed->bind_driver(std::move(load.driver));
  ed->screen.crt().drv_graphics_on();
  ed->screen.geo.set_from_screen(ed->screen.crt().last_col(), ed->screen.crt().last_row());

  ed->io_buffer = pc->far_heap().allocate(IO_BUFFER_SIZE);
  ASSERT_NE(ed->io_buffer, nullptr);
  ASSERT_EQ(allocate_window_buffer(ed->pc, ed->ui), 1);
  ASSERT_EQ(ed->text.store.undelete_ring.allocate(), 1);
  ed->text.store.max_lines = 200;
  // One entry more than max_lines, 201 for 200, since lines count from 1.
  ed->text.store.line_table = LineTable::allocate(pc->far_heap(), ed->text.store.max_lines + 1u);
  set_lines({""});
}

void ScreenFixture::TearDown() {
  ed.reset();
  pc.reset();
  std::error_code ec;
  std::filesystem::remove_all(prog_dir, ec);
}

void ScreenFixture::set_lines(const std::vector<std::string>& lines) {
  set_document_lines(*ed, lines);
  ed->text.redraw_all = true;
}

BomMemCell ScreenFixture::cell(int x, int y) const {
  BomMemCell c{};
  // EXPECT, because ASSERT cannot be used in a function that returns a value; a failed read is
  // reported and the test goes on.
  EXPECT_EQ(mem->read_cell(x, y, &c), 1) << x << "," << y;
  return c;
}

std::string ScreenFixture::cells(int y) const {
  std::string out;
  for (int x = 0; x <= ed->screen.crt().last_col(); ++x) {
    const BomMemCell c = cell(x, y);
    switch (c.kind) {
      case BOM_MEM_CELL_SINGLE: out += static_cast<char>(c.code); break;
      case BOM_MEM_CELL_WIDE_LEFT: out += 'W'; break;
      case BOM_MEM_CELL_WIDE_RIGHT: out += 'w'; break;
      case BOM_MEM_CELL_PICTURE: out += '#'; break;
      default: out += ' '; break;
    }
  }
  return out;
}

std::string ScreenFixture::reverse_map(int y) const {
  std::string out;
  for (int x = 0; x <= ed->screen.crt().last_col(); ++x) out += reversed(x, y) ? 'R' : '.';
  return out;
}

std::string ScreenFixture::dump_text() const { return mem_screen_text(*mem); }

// The full qualification reaches the free function, which this member's name would otherwise hide.
std::string ScreenFixture::text_row(int y) const { return bom::test::text_row(dump_text(), y); }

void ScreenFixture::fill_screen(std::uint8_t code) {
  CrtDriver& crt = ed->screen.crt();
  for (int y = 0; y <= crt.last_row(); ++y)
    for (int x = 0; x <= crt.last_col(); ++x) crt.drv_put_char(x, y, code);
}

}  // namespace bom::test
