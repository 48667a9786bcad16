/*
 * Sets up an editor without its usual start-up, so that load and save can be called directly and
 * timed. A benchmark writes its input files into the work directory, builds a Bench on that
 * directory, and then names the files by DOS path. Load and save both work on the one document in
 * the editor, so a save writes what the last load left there. Failures end the process rather than
 * leave a false time.
 */
#pragma once
// What the document benchmarks share: the 65000-line Korean document (of
// bench/support), the editor on a virtual PC whose C: is the work directory,
// and timing by the median of runs.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_document.h"
#include "bench_timing.h"
#include "edit/editor/editor.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/work_area_switch.h"
#include "headless_editor.h"
#include "text/work_areas.h"
#include "ui/window_stack.h"

namespace bom::bench_files {

namespace fs = std::filesystem;

inline constexpr int LINES = 65000;

using bench::median_of;

// The shared benchmark document at this folder's size.
inline std::vector<std::string> make_document() { return bench::make_document(LINES); }

inline void write_file(const fs::path& path, const std::vector<std::string>& lines, bool wansung) {
  bench::write_document(path, lines, wansung);
}

// The editor on a virtual PC whose C: is the work directory.
struct Bench {
  explicit Bench(const fs::path& work) {
    PcSettings settings;
    // Drives count from A: as 0, so index 2 is C:.
    settings.drives[2] = work.string();
    settings.start_directory = work.string();
    pc = std::make_unique<Pc>(settings);
    ed = std::make_unique<Editor>(*pc, work.string() + "/");
    mem = bench::bind_mem_driver(*pc, *ed);
    FarHeap& heap = pc->far_heap();
    allocate_window_buffer(ed->pc, ed->ui);
    ed->text.store.undelete_ring.allocate();
    // Only the first area gets a table for the full document; the others stay at 100 lines. The
    // limits and tables must be in place before init_work_areas and activate_first_area use the
    // areas.
    for (int i = 0; i < WORK_AREAS; ++i) {
      ed->settings().area_max_lines[i] = i == 0 ? MAX_AREA_LINES : 100;
      ed->text.area_tables[i] = LineTable::allocate(heap, ed->settings().area_max_lines[i] + 1u);
    }
    ed->io_buffer = heap.allocate(IO_BUFFER_SIZE);
    ed->files.recent_buffer = heap.allocate(RECENT_LIST_BYTES);
    std::fill(ed->files.recent_buffer, ed->files.recent_buffer + RECENT_LIST_BYTES, 0);
    // Without backups, a timed save covers only the writing of the document itself.
    ed->settings().backup_on_save = 0;
    init_work_areas(ed->pc, ed->settings(), ed->text, ed->screen.geo);
    activate_first_area(ed->settings(), ed->text, ed->screen, ed->input);
    ed->text.doc_files.load_at_start = 0;
  }

  void load(const std::string& dos_name, int code) {
    ed->settings().file_code = static_cast<std::uint16_t>(code);
    // Clearing the whole name first keeps the tail of a longer earlier name from staying behind a
    // shorter one. The name must fit the array, as the copy does not check.
    ed->text.doc.doc_name.fill(0);
    std::copy(dos_name.begin(), dos_name.end(), ed->text.doc.doc_name.begin());
    ed->text.doc.doc_named = 1;
    ed->text.doc_files.load_from_pick = 1;
    // A load counts only if all 65000 lines arrived, so a document cut short cannot pass for a
    // fast load.
    if (load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) != 1 ||
        ed->text.store.line_count != LINES) {
      std::fprintf(stderr, "load of %s gave %u lines\n", dos_name.c_str(), ed->text.store.line_count);
      std::exit(1);
    }
  }

  void save(const std::string& dos_name, int code) {
    ed->settings().file_code = static_cast<std::uint16_t>(code);
    ed->text.doc.doc_name.fill(0);
    std::copy(dos_name.begin(), dos_name.end(), ed->text.doc.doc_name.begin());
    ed->text.doc.doc_named = 1;
    // Set before each save, because repeated runs save the same text and an earlier save may have
    // cleared the mark.
    ed->text.doc.modified = 1;
    if (save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) != 1) {
      std::fprintf(stderr, "save of %s failed\n", dos_name.c_str());
      std::exit(1);
    }
  }

  // The editor holds on to this PC, so it is declared first and outlives the editor when members
  // are destroyed in reverse order.
  std::unique_ptr<Pc> pc;
  std::unique_ptr<Editor> ed;
  const BomMemControl* mem = nullptr;
};

// The time includes starting the shell and the programs in the command. One run with a nonzero
// status ends the benchmark.
inline double shell_seconds(int runs, const std::string& command) {
  return median_of(runs, [&] {
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "failed: %s\n", command.c_str());
      std::exit(1);
    }
  });
}

inline bool same_file(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(x), {}) == std::string(std::istreambuf_iterator<char>(y), {});
}

}  // namespace bom::bench_files
