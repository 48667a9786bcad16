/*
 * Builds a whole editor on a simulated PC for the dialog tests, with a temporary directory as
 * drive C and a driver that keeps the screen and the key queue in memory. SetUp loads and opens
 * the driver, hands it to the editor, then allocates the buffers and the line table that the
 * dialogs and documents use. Tests queue keys first, run a dialog, and read the screen back
 * through mem.
 */
#include "browser_fixture.h"

#include "files/recent_list.h"
#include "screen/crt_driver.h"
#include "ui/window_stack.h"
#include "../support/test_screen.h"
#include "files/work_area_switch.h"
#include "text/work_areas.h"

namespace bom::test {

void BrowserFixture::SetUp() {
  PcSettings settings;
  settings.heap_bytes = 1u << 20;
  settings.drives[2] = dir.path();
  settings.start_directory = dir.path();
  pc = std::make_unique<Pc>(settings);
  ed = std::make_unique<Editor>(*pc, prog.path() + "/");

  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  ASSERT_TRUE(load.driver) << load.detail;
  // Fetched while load still owns the driver; the move into the editor below leaves load.driver
  // empty.
  mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  ASSERT_NE(mem, nullptr);
  mem->reset();
  // Ends a wait for a key that never comes, so a test short of keys fails in TearDown instead of
  // hanging.
  mem->set_idle_limit(2000);
  ASSERT_TRUE(load.driver->open(*pc->host()));
  ed->bind_driver(std::move(load.driver));
  ed->screen.crt().drv_graphics_on();
  ed->screen.geo.set_from_screen(ed->screen.crt().last_col(), ed->screen.crt().last_row());

  ASSERT_EQ(allocate_window_buffer(ed->pc, ed->ui), 1);
  ed->io_buffer = pc->far_heap().allocate(IO_BUFFER_SIZE);
  ed->files.recent_buffer = pc->far_heap().allocate(RECENT_IMAGE_BYTES);
  ASSERT_NE(ed->io_buffer, nullptr);
  ASSERT_NE(ed->files.recent_buffer, nullptr);
  std::fill_n(ed->files.recent_buffer, RECENT_IMAGE_BYTES, 0);
  ASSERT_EQ(ed->text.store.undelete_ring.allocate(), 1);
  ed->text.store.max_lines = 200;
  // One entry more than max_lines, as in the 201 of use_work_areas.
  ed->text.store.line_table = LineTable::allocate(pc->far_heap(), ed->text.store.max_lines + 1u);
  set_lines({""});
}

// GoogleTest calls this even after a failed assertion in SetUp, hence the check of mem. The editor
// goes before the Pc it was built on.
void BrowserFixture::TearDown() {
  // Every scripted key was read, and no dialog had to be ended by running out of keys.
  if (mem) {
    EXPECT_EQ(mem->pending_keys(), 0u);
    EXPECT_EQ(mem->hang_ups(), 0u);
  }
  ed.reset();
  pc.reset();
}

void BrowserFixture::keys(std::initializer_list<std::uint16_t> key_words) {
  for (std::uint16_t word : key_words) mem->queue_key(word, 0);
}

// Gives one character for each column, so an index in the string is a column: A, a wide character
// and b read "AWwb".
std::string BrowserFixture::cells(int y) const {
  std::string out;
  for (int x = 0; x <= ed->screen.crt().last_col(); ++x) {
    BomMemCell c{};
    mem->read_cell(x, y, &c);
    switch (c.kind) {
      case BOM_MEM_CELL_SINGLE: out += static_cast<char>(c.code); break;
      case BOM_MEM_CELL_WIDE_LEFT: out += 'W'; break;
      case BOM_MEM_CELL_WIDE_RIGHT: out += 'w'; break;
      default: out += ' '; break;
    }
  }
  return out;
}

bool BrowserFixture::inverted(int x, int y) const {
  BomMemCell c{};
  mem->read_cell(x, y, &c);
  return (c.attributes & BOM_MEM_ATTR_INVERTED) != 0;
}

std::string BrowserFixture::screen_text() const {
  // The first call only measures; the second gets one byte more for the closing NUL.
  std::string out(mem->dump_text(nullptr, 0), '\0');
  mem->dump_text(out.data(), out.size() + 1);
  return out;
}

// A file that cannot be opened gives the same empty string as an empty one.
std::string BrowserFixture::dos_read(const std::string& path) {
  auto handle = pc->files().open(path, OpenMode::kRead);
  if (!handle.ok()) return "";
  std::string bytes;
  char buffer[256];
  for (;;) {
    auto got = pc->files().read(handle.value, buffer, sizeof buffer);
    if (!got.ok() || got.value == 0) break;
    bytes.append(buffer, got.value);
  }
  pc->files().close(handle.value);
  return bytes;
}

void BrowserFixture::draw_marks() {
  // The letters repeat every 26 columns, so column 27 shows b.
  for (int y : {0, 10, 29})
    for (int x = 0; x <= ed->screen.crt().last_col(); ++x)
      ed->screen.crt().drv_put_char(x, y, static_cast<std::uint8_t>('a' + x % 26));
}

// Call after SetUp, which makes the heap and the editor used here; every area gets a table of its
// own before the areas are initialised and the first is made active.
void BrowserFixture::use_work_areas() {
  for (int i = 0; i < WORK_AREAS; ++i) {
    ed->settings().area_max_lines[i] = 200;
    ed->text.area_tables[i] = LineTable::allocate(pc->far_heap(), 201);
  }
  // The fixture's own table is replaced by the areas' tables.
  ed->text.store.line_count = 0;
  init_work_areas(ed->pc, ed->settings(), ed->text, ed->screen.geo);
  activate_first_area(ed->settings(), ed->text, ed->screen, ed->input);
}

void BrowserFixture::set_lines(const std::vector<std::string>& lines) { set_document_lines(*ed, lines); }

}  // namespace bom::test
