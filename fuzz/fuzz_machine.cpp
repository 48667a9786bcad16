/*
 * Sets up a virtual PC and editor for one input, and lets a target replace the document, queue
 * keys and read the screen back. The constructor works in a fixed order: driver loaded, controls
 * found and reset, fonts filled, driver opened and bound, then geometry, buffers and, if asked,
 * the work areas. The program directory and the loaded driver are shared by all machines of the
 * process; the heap, editor and document belong to one. Without options.screen the constructor
 * stops early and mem stays null, so the key and screen methods need a screen.
 */
#include "fuzz_machine.h"

#include <dlfcn.h>

#include <cstring>
#include <fstream>

#include "fuzz_target.h"
#include "screen/crt_driver.h"
#include "files/work_area_switch.h"
#include "temp_dir.h"
#include "text/work_areas.h"
#include "ui/window_stack.h"

namespace bom::fuzz {

namespace {

const std::string& mem_driver_path() {
  static const std::string path = std::string(BOM_PROG_DIR) + "mem.drv";
  return path;
}

// Keeps the mem driver loaded for the whole run, so that each input's
// editor binds it again instead of loading it from disk.
void keep_mem_driver_loaded() {
  // The static makes this dlopen run once, and its reference is never closed, so an editor that
  // drops its own does not unload the library.
  static void* const handle = dlopen(mem_driver_path().c_str(), RTLD_NOW | RTLD_LOCAL);
  (void)handle;
}

PcSettings machine_settings(const MachineOptions& options) {
  PcSettings settings;
  settings.heap_bytes = options.heap_bytes;
  std::string dir = program_directory();
  // Drops the trailing '/' that program_directory ends in. Drive index 2 below is C:, counting A:
  // as 0.
  dir.pop_back();
  settings.drives[2] = dir;
  settings.start_directory = dir;
  return settings;
}

// Each byte differs from its neighbours, so every glyph is its own picture.
void fill_pattern(std::uint8_t* bytes, std::size_t n, unsigned seed) {
  // i * 37 alone repeats every 256 bytes; the xor breaks that. With seed 1, byte 0 is 1 and byte
  // 256 is 1 ^ 8 = 9.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>((i * 37 + seed) ^ (i >> 5));
}

}  // namespace

const std::string& program_directory() {
  static const test::TempDir dir;
  static const std::string path = dir.path() + "/";
  return path;
}

std::string write_program_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = program_directory() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes what is still buffered, so a write that fails only then is also seen by the
  // check.
  out.close();
  FUZZ_CHECK(out.good(), path);
  return path;
}

void remove_program_file(const std::string& name) { std::remove((program_directory() + name).c_str()); }

FuzzMachine::FuzzMachine(const MachineOptions& options)
    : pc(machine_settings(options)), ed(pc, program_directory()) {
  if (!options.screen) return;
  keep_mem_driver_loaded();
  CrtLoad load = load_crt_driver_file(mem_driver_path());
  FUZZ_CHECK(load.driver != nullptr, load.detail);
  // Looked up now because load.driver is moved into the editor below. mem owns nothing: it points
  // into the library, which stays loaded.
  mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  FUZZ_CHECK(mem != nullptr, "mem driver controls");
  // The library outlives each machine, so state from the previous input must be cleared before
  // this one draws or queues keys.
  mem->reset();
  fill_pattern(ed.fonts.hangul_font(), HANGUL_FONT_BYTES, 1);
  fill_pattern(ed.fonts.single_font(), SINGLE_FONT_BYTES, 2);
  fill_pattern(ed.fonts.symbol_font(), SYMBOL_FONT_BYTES, 3);
  FUZZ_CHECK(load.driver->open(*pc.host()), "mem driver open");
  ed.bind_driver(std::move(load.driver));
  ed.crt().drv_graphics_on();
  ed.geo.set_from_screen(ed.crt().last_col(), ed.crt().last_row());
  ed.io_buffer = pc.far_heap().allocate(IO_BUFFER_SIZE);
  FUZZ_CHECK(ed.io_buffer != nullptr, "io_buffer");
  FUZZ_CHECK(allocate_window_buffer(ed) == 1, "window buffer");
  ed.crt().set_reverse_video(0);
  // Waits with no key left end soon in a hang-up, after which every wait
  // reads Esc: a message nobody answers never holds an input up for long.
  mem->set_idle_limit(IDLE_LIMIT_MS);
  if (options.work_areas) set_up_work_areas(options.max_lines);
}

void FuzzMachine::set_up_work_areas(std::uint16_t max_lines) {
  FarHeap& heap = pc.far_heap();
  FUZZ_CHECK(ed.store.undelete_ring.allocate() == 1, "undelete ring");
  for (int i = 0; i < WORK_AREAS; ++i) {
    ed.settings().area_max_lines[i] = max_lines;
    // Lines are numbered from 1, so a table for 200 lines needs entries 0 to 200.
    ed.area_tables[i] = LineTable::allocate(heap, max_lines + 1u);
    FUZZ_CHECK(ed.area_tables[i].valid(), "line table");
  }
  ed.recent_buffer = heap.allocate(RECENT_LIST_BYTES);
  FUZZ_CHECK(ed.recent_buffer != nullptr, "recent list");
  std::fill(ed.recent_buffer, ed.recent_buffer + RECENT_LIST_BYTES, 0);
  ed.core_at_start = static_cast<std::uint32_t>(heap.free_bytes());
  init_work_areas(ed);
  activate_first_area(ed);
  ed.doc_files.load_at_start = 0;
}

std::vector<std::string> FuzzMachine::lines() const {
  std::vector<std::string> out;
  for (std::uint16_t i = 1; i <= ed.store.line_count; ++i) out.emplace_back(ed.store.line_text(i));
  return out;
}

void FuzzMachine::set_lines(const std::vector<std::string>& text) {
  LineStore& store = ed.store;
  for (std::uint32_t i = 1; i <= store.line_count; ++i) {
    // Each old line goes back to the far heap and its entry is nulled, so no pointer to freed
    // memory remains when the same numbers are filled again.
    pc.far_heap().free(store.line_table.get(i));
    store.line_table.set(i, nullptr);
  }
  store.line_count = 0;
  for (const std::string& line : text) {
    ++store.line_count;
    FUZZ_CHECK(store.set_line_text(store.line_count, line) == 1, "line " + std::to_string(store.line_count));
  }
  store.cur_line = 1;
  // Must follow the change of cur_line and the new text, or the edit line would still come from
  // the old document.
  store.load_edit_line();
}

void FuzzMachine::queue_key(std::uint16_t key_word) { mem->queue_key(key_word, 0); }

// Row by row from the left, so cell (x, y) is at y * columns + x; check_screen_pairs relies on
// this order.
std::vector<BomMemCell> FuzzMachine::cells() const {
  std::vector<BomMemCell> out;
  for (int y = 0; y <= ed.crt_driver->last_row(); ++y) {
    for (int x = 0; x <= ed.crt_driver->last_col(); ++x) {
      BomMemCell cell{};
      mem->read_cell(x, y, &cell);
      out.push_back(cell);
    }
  }
  return out;
}

std::vector<std::uint8_t> FuzzMachine::screen_bytes() const {
  const std::vector<BomMemCell> all = cells();
  std::vector<std::uint8_t> out(all.size() * sizeof(BomMemCell));
  std::memcpy(out.data(), all.data(), out.size());
  // Sixteen pixel bytes for each cell: 80 columns by 25 rows would give 32000.
  const std::size_t pixel_bytes = std::size_t{ed.crt_driver->last_col() + 1u} * (ed.crt_driver->last_row() + 1u) * 16;
  const std::uint8_t* pixels = mem->pixels();
  out.insert(out.end(), pixels, pixels + pixel_bytes);
  return out;
}

void FuzzMachine::check_screen_pairs() const {
  const int columns = ed.crt_driver->last_col() + 1;
  const std::vector<BomMemCell> all = cells();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int x = static_cast<int>(i % columns);
    const int y = static_cast<int>(i / columns);
    const std::string where = std::to_string(x) + "," + std::to_string(y);
    FUZZ_CHECK(all[i].kind <= BOM_MEM_CELL_PICTURE, where);
    if (all[i].kind == BOM_MEM_CELL_WIDE_LEFT) {
      // The column test comes first: it keeps i + 1 inside the vector and stops the last column
      // from pairing with the next row's first cell.
      FUZZ_CHECK(x + 1 < columns && all[i + 1].kind == BOM_MEM_CELL_WIDE_RIGHT, "first half alone at " + where);
    }
    if (all[i].kind == BOM_MEM_CELL_WIDE_RIGHT) {
      // The mirrored test is needed too: a right half after an ordinary cell has no left half to
      // raise the alarm.
      FUZZ_CHECK(x > 0 && all[i - 1].kind == BOM_MEM_CELL_WIDE_LEFT, "second half alone at " + where);
    }
  }
}

}  // namespace bom::fuzz
