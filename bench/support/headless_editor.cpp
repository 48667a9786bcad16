/*
 * Builds an editor on the mem driver and puts documents straight into its line store. The
 * LargeDocumentEditor constructor allocates the far heap and line table that fill then frees from
 * and writes to, so one editor can take several documents in turn. Failures end the process with
 * status 1.
 */
#include "headless_editor.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/settings.h"
#include "screen/crt_driver.h"
#include "ui/window_stack.h"

namespace bom::bench {

const BomMemControl* bind_mem_driver(Pc& pc, Editor& ed) {
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  if (!load.driver) {
    std::fprintf(stderr, "no mem driver: %s\n", load.detail.c_str());
    std::exit(1);
  }
  // Looked up before the move below gives load.driver away.
  const auto* mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  mem->reset();
  load.driver->open(*pc.host());
  ed.bind_driver(std::move(load.driver));
  ed.screen.crt().drv_graphics_on();
  ed.screen.geo.set_from_screen(ed.screen.crt().last_col(), ed.screen.crt().last_row());
  return mem;
}

LargeDocumentEditor::LargeDocumentEditor() {
  PcSettings settings;
  settings.heap_bytes = 64u << 20;
  pc = std::make_unique<Pc>(settings);
  ed = std::make_unique<Editor>(*pc, std::string(BOM_PROG_DIR));
  mem = bind_mem_driver(*pc, *ed);
  allocate_window_buffer(ed->pc, ed->ui);
  ed->text.store.undelete_ring.allocate();
  ed->text.store.max_lines = MAX_AREA_LINES;
  // Lines are numbered from 1, so 65000 lines need 65001 entries.
  ed->text.store.line_table = LineTable::allocate(pc->far_heap(), MAX_AREA_LINES + 1u);
  ed->settings().quick_update = 0;
}

void LargeDocumentEditor::fill(const std::vector<std::string>& lines) {
  LineStore& store = ed->text.store;
  for (std::uint16_t i = 1; i <= store.line_count; ++i) {
    pc->far_heap().free(store.line_table.get(i));
    // Leaves no freed pointer in the table before the new lines go in.
    store.line_table.set(i, nullptr);
  }
  store.line_count = 0;
  for (const std::string& line : lines) {
    // The count grows first, so it is also the new line's number: the first line goes to 1.
    ++store.line_count;
    if (store.set_line_text(store.line_count, line) != 1) {
      std::fprintf(stderr, "the document does not fit the heap\n");
      std::exit(1);
    }
  }
  store.cur_line = 1;
  store.load_edit_line();
}

}  // namespace bom::bench
