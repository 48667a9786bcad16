#pragma once
// What the document benchmarks share: the 65000-line Korean document, the
// editor on a virtual PC with the mem driver, timing by the median of runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chars/ks_conversion.h"
#include "chars/ks_tables.h"
#include "edit/editor.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/work_area_switch.h"
#include "mem/bom_mem_control.h"
#include "screen/crt_driver.h"
#include "text/work_areas.h"
#include "ui/window_stack.h"

namespace bom::bench_files {

namespace fs = std::filesystem;

inline constexpr int LINES = 65000;

// Lines of Latin words and KS C 5601 syllables, in Johab.
inline std::vector<std::string> make_document() {
  std::mt19937 random(2026);
  const char* words[] = {"the", "editor", "BOM", "line", "of", "text", "1992", "KS", "C", "5601"};
  std::vector<std::string> lines;
  for (int i = 0; i < LINES; ++i) {
    std::string line;
    const int length = 20 + static_cast<int>(random() % 80);
    while (static_cast<int>(line.size()) < length) {
      if (random() % 3 == 0) {
        line += words[random() % 10];
      } else {
        for (int k = 0; k < 1 + static_cast<int>(random() % 4); ++k) {
          const std::uint16_t code = SyllableTable[random() % SyllableTable.size()];
          line += static_cast<char>(code >> 8);
          line += static_cast<char>(code & 0xFF);
        }
      }
      line += ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

inline void write_file(const fs::path& path, const std::vector<std::string>& lines, bool wansung) {
  std::string bytes;
  for (std::string line : lines) {
    if (wansung) text_to_wansung(reinterpret_cast<std::uint8_t*>(line.data()), line.size());
    bytes += line + "\r\n";
  }
  bytes += '\x1A';
  std::ofstream(path, std::ios::binary) << bytes;
}

inline double seconds_of(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median_of(int runs, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(seconds_of(run));
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The editor on a virtual PC whose C: is the work directory.
struct Bench {
  explicit Bench(const fs::path& work) {
    PcSettings settings;
    settings.drives[2] = work.string();
    settings.start_directory = work.string();
    pc = std::make_unique<Pc>(settings);
    ed = std::make_unique<Editor>(*pc, work.string() + "/");
    CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
    if (!load.driver) {
      std::fprintf(stderr, "no mem driver: %s\n", load.detail.c_str());
      std::exit(1);
    }
    mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
    mem->reset();
    load.driver->open(*pc->host());
    ed->bind_driver(std::move(load.driver));
    ed->crt().drv_graphics_on();
    ed->geo.set_from_screen(ed->crt().last_col(), ed->crt().last_row());
    FarHeap& heap = pc->far_heap();
    allocate_window_buffer(*ed);
    ed->store.undelete_ring.allocate();
    for (int i = 0; i < WORK_AREAS; ++i) {
      ed->settings().area_max_lines[i] = i == 0 ? MAX_AREA_LINES : 100;
      ed->area_tables[i] = LineTable::allocate(heap, ed->settings().area_max_lines[i] + 1u);
    }
    ed->io_buffer = heap.allocate(IO_BUFFER_SIZE);
    ed->recent_buffer = heap.allocate(RECENT_LIST_BYTES);
    std::fill(ed->recent_buffer, ed->recent_buffer + RECENT_LIST_BYTES, 0);
    ed->settings().backup_on_save = 0;
    init_work_areas(*ed);
    activate_first_area(*ed);
    ed->doc_files.load_at_start = 0;
  }

  void load(const std::string& dos_name, int code) {
    ed->settings().file_code = static_cast<std::uint16_t>(code);
    ed->doc.doc_name.fill(0);
    std::copy(dos_name.begin(), dos_name.end(), ed->doc.doc_name.begin());
    ed->doc.doc_named = 1;
    ed->doc_files.load_from_pick = 1;
    if (load_document(*ed) != 1 || ed->store.line_count != LINES) {
      std::fprintf(stderr, "load of %s gave %u lines\n", dos_name.c_str(), ed->store.line_count);
      std::exit(1);
    }
  }

  void save(const std::string& dos_name, int code) {
    ed->settings().file_code = static_cast<std::uint16_t>(code);
    ed->doc.doc_name.fill(0);
    std::copy(dos_name.begin(), dos_name.end(), ed->doc.doc_name.begin());
    ed->doc.doc_named = 1;
    ed->doc.modified = 1;
    if (save_document(*ed) != 1) {
      std::fprintf(stderr, "save of %s failed\n", dos_name.c_str());
      std::exit(1);
    }
  }

  std::unique_ptr<Pc> pc;
  std::unique_ptr<Editor> ed;
  const BomMemControl* mem = nullptr;
};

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
