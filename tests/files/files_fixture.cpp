/*
 * Builds the PC and editor in dependency order: drives, mem driver, screen geometry, heap buffers,
 * then work areas. From then on the helpers share two paths: keys and screen text go through mem,
 * a pointer obtained from the driver the editor has taken over, and document text goes through the
 * active area in ed. So start() has to succeed before another helper is called, and mem is good
 * only as long as that driver is loaded.
 */
#include "files_fixture.h"

#include "files/disk_change.h"
#include "files/work_area_switch.h"
#include "screen/crt_driver.h"
#include "text/work_areas.h"
#include "ui/window_stack.h"
#include "../support/test_screen.h"

namespace bom::test {

void FilesFixture::start(const FilesOptions& options) {
  // The editor was built on *pc, so it is destroyed before the PC.
  ed.reset();
  pc.reset();
  PcSettings settings;
  settings.heap_bytes = options.heap_bytes;
  settings.drives[2] = dir.path();
  settings.start_directory = dir.path();
  pc = std::make_unique<Pc>(settings);
  ed = std::make_unique<Editor>(*pc, prog_dir.path() + "/");

  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  ASSERT_TRUE(load.driver) << load.detail;
  mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  ASSERT_NE(mem, nullptr);
  mem->reset();
  ASSERT_TRUE(load.driver->open(*pc->host()));
  ed->bind_driver(std::move(load.driver));
  ed->screen.crt().drv_graphics_on();
  ed->screen.geo.set_from_screen(ed->screen.crt().last_col(), ed->screen.crt().last_row());

  FarHeap& heap = pc->far_heap();
  ASSERT_EQ(allocate_window_buffer(ed->pc, ed->ui), 1);
  ASSERT_EQ(ed->text.store.undelete_ring.allocate(), 1);
  for (int i = 0; i < WORK_AREAS; ++i) {
    ed->settings().area_max_lines[i] = options.max_lines;
    // One entry more than the line limit: 501 for the default 500.
    ed->text.area_tables[i] = LineTable::allocate(heap, options.max_lines + 1u);
    ASSERT_TRUE(ed->text.area_tables[i].valid());
  }
  ed->io_buffer = heap.allocate(IO_BUFFER_SIZE);
  ed->files.recent_buffer = heap.allocate(RECENT_LIST_BYTES);
  ASSERT_NE(ed->io_buffer, nullptr);
  ASSERT_NE(ed->files.recent_buffer, nullptr);
  std::fill(ed->files.recent_buffer, ed->files.recent_buffer + RECENT_LIST_BYTES, 0);
  // Measured after the buffers and line tables are allocated, so their bytes are not counted as
  // free; an allocation moved below this line would change what the figure means.
  ed->files.core_at_start = static_cast<std::uint32_t>(heap.free_bytes());
  init_work_areas(ed->pc, ed->settings(), ed->text, ed->screen.geo);
  activate_first_area(ed->settings(), ed->text, ed->screen, ed->input);
  ed->text.doc_files.load_at_start = 0;
}

void FilesFixture::TearDown() {
  ed.reset();
  pc.reset();
}

void FilesFixture::keys(std::initializer_list<std::uint16_t> key_words) {
  for (std::uint16_t k : key_words) mem->queue_key(k, 0);
}

void FilesFixture::type(const std::string& text) { ASSERT_EQ(mem->queue_text(text.c_str()), 1) << text; }

std::string FilesFixture::screen_text() const { return mem_screen_text(*mem); }

void FilesFixture::set_lines(const std::vector<std::string>& text) { set_document_lines(*ed, text); }

std::vector<std::string> FilesFixture::lines() const {
  std::vector<std::string> out;
  for (std::uint16_t i = 1; i <= ed->text.store.line_count; ++i) out.emplace_back(ed->text.store.line_text(i));
  return out;
}

void FilesFixture::name_document(const std::string& dos_path) {
  // Clearing first ends the name: "C:\P.TXT" copied over "C:\OTHER.TXT" would otherwise read back
  // as "C:\P.TXT.TXT".
  ed->text.doc.doc_name.fill(0);
  std::copy(dos_path.begin(), dos_path.end(), ed->text.doc.doc_name.begin());
  ed->text.doc.doc_named = 1;
  // A name given here is a name given anew: nothing is known of its file.
  forget_disk_state(ed->text, ed->files);
}

std::string FilesFixture::doc_name() const { return std::string(ed->text.doc.doc_name.data()); }

}  // namespace bom::test
