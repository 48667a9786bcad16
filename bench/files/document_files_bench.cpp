// Loading and saving a document of 65000 lines (about 4 MB of Korean and
// Latin text) in Johab and in Wansung through the editor's own load and save
// commands, headless on the mem driver, side by side with vim reading and
// writing the same file as EUC-KR, and with iconv and cat as the floor.
//
//   bench_files [runs]     (default 5; the median of the runs is shown)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench_document.h"
#include "bench_timing.h"
#include "edit/editor.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/work_area_switch.h"
#include "headless_editor.h"
#include "text/work_areas.h"
#include "ui/window_stack.h"

namespace fs = std::filesystem;
using namespace bom;
using bom::bench::median_of;

namespace {

constexpr int LINES = 65000;

// The editor on a virtual PC whose C: is the work directory.
struct Bench {
  explicit Bench(const fs::path& work) {
    PcSettings settings;
    settings.drives[2] = work.string();
    settings.start_directory = work.string();
    pc = std::make_unique<Pc>(settings);
    ed = std::make_unique<Editor>(*pc, work.string() + "/");
    mem = bench::bind_mem_driver(*pc, *ed);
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

double shell_seconds(int runs, const std::string& command) {
  return median_of(runs, [&] {
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "failed: %s\n", command.c_str());
      std::exit(1);
    }
  });
}

// The whole program on the mem driver, from a copy of the program directory
// set up by the setup program: start-up alone, start-up with the load, and
// with the load and a save (F2), each ended with Alt+X. Negative when the
// program directory lacks the program or its data files.
struct WholeProgram {
  double start = -1, load = -1, save = -1;
};

WholeProgram time_whole_program(int runs, const fs::path& work, const fs::path& document, const char* code) {
  WholeProgram t;
  const fs::path built = BOM_PROG_DIR;
  for (const char* needed : {"bom", "riredoru", "mem.drv", "bom.hlp", "bom.lin", "HANGUL.FNT"})
    if (!fs::exists(built / needed)) return t;
  const fs::path prog = work / "prog";
  fs::remove_all(prog);
  fs::copy(built, prog, fs::copy_options::recursive);
  const std::string setup = (prog / "riredoru").string() + " --dir " + prog.string() +
                            " --lines 65000,100,100 --driver mem --force --code " + code + " >/dev/null";
  if (std::system(setup.c_str()) != 0) return t;
  auto script = [&](const std::string& name, const std::string& keys) {
    std::ofstream(work / name) << keys;
    return (work / name).string();
  };
  const std::string quit = script("quit.keys", "key 0x2D00\n");
  const std::string save = script("save.keys", "key 0x3C00\nkey 0x2D00\n");
  auto run = [&](const std::string& keys, const std::string& argument) {
    return shell_seconds(runs, "BOM_MEM_SCRIPT=" + keys + " BOM_MEM_IDLE_MS=5000 " + (prog / "bom").string() + " " +
                                   argument + " >/dev/null");
  };
  t.start = run(quit, "");
  t.load = run(quit, document.string()) - t.start;
  t.save = run(save, document.string()) - t.start - t.load;
  return t;
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(x), {}) == std::string(std::istreambuf_iterator<char>(y), {});
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (std::system("command -v vim >/dev/null") != 0) {
    std::fprintf(stderr, "bench_files compares with vim: install the Debian package vim\n");
    return 1;
  }
  const fs::path work = fs::temp_directory_path() / ("bom_files_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  const std::vector<std::string> lines = bench::make_document(LINES);
  bench::write_document(work / "JOHAB.TXT", lines, false);
  bench::write_document(work / "KS.TXT", lines, true);
  std::printf("document: %d lines, %ju bytes (Johab), %ju bytes (Wansung); median of %d runs\n\n", LINES,
              static_cast<std::uintmax_t>(fs::file_size(work / "JOHAB.TXT")),
              static_cast<std::uintmax_t>(fs::file_size(work / "KS.TXT")), runs);

  Bench bench(work);
  const double load_johab = median_of(runs, [&] { bench.load("C:\\JOHAB.TXT", 0); });
  const double save_johab = median_of(runs, [&] { bench.save("C:\\OUT_J.TXT", 0); });
  const double load_ks = median_of(runs, [&] { bench.load("C:\\KS.TXT", 1); });
  const double save_ks = median_of(runs, [&] { bench.save("C:\\OUT_KS.TXT", 1); });
  if (!same_file(work / "OUT_J.TXT", work / "JOHAB.TXT") || !same_file(work / "OUT_KS.TXT", work / "KS.TXT")) {
    std::fprintf(stderr, "a saved file differs from the one loaded\n");
    return 1;
  }

  const std::string in = (work / "KS.TXT").string();
  const std::string out = (work / "VIM_OUT.TXT").string();
  const double vim = shell_seconds(runs, "vim -es -N -u NONE -i NONE --noplugin --cmd 'set encoding=utf-8' -c 'set fileformats=dos' "
                                             "-c 'e ++enc=euc-kr " +
                                             in + "' -c 'w! ++enc=euc-kr " + out + "' -c 'q!' </dev/null");
  // vim drops the closing 0x1A and keeps everything else.
  if (fs::file_size(out) + 1 != fs::file_size(in)) std::fprintf(stderr, "vim wrote %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(out)));
  const double iconv_round = shell_seconds(
      runs, "iconv -f EUC-KR -t UTF-8 " + in + " | iconv -f UTF-8 -t EUC-KR > " + (work / "ICONV_OUT.TXT").string());
  const double cat = shell_seconds(runs, "cat " + in + " > " + (work / "CAT_OUT.TXT").string());

  const WholeProgram whole_johab = time_whole_program(runs, work, work / "JOHAB.TXT", "johab");
  const WholeProgram whole_ks = time_whole_program(runs, work, work / "KS.TXT", "wansung");

  const double bom_johab = load_johab + save_johab;
  const double bom_ks = load_ks + save_ks;
  std::printf("%-34s %9s %9s %9s\n", "", "load", "save", "together");
  std::printf("%-34s %8.1fms %8.1fms %8.1fms\n", "bom, Johab", load_johab * 1e3, save_johab * 1e3, bom_johab * 1e3);
  std::printf("%-34s %8.1fms %8.1fms %8.1fms\n", "bom, Wansung", load_ks * 1e3, save_ks * 1e3, bom_ks * 1e3);
  if (whole_ks.start >= 0) {
    std::printf("%-34s %8.1fms %8.1fms %8.1fms  (start-up alone %.1fms)\n", "whole bom on mem driver, Johab",
                whole_johab.load * 1e3, whole_johab.save * 1e3, (whole_johab.load + whole_johab.save) * 1e3,
                whole_johab.start * 1e3);
    std::printf("%-34s %8.1fms %8.1fms %8.1fms  (start-up alone %.1fms)\n", "whole bom on mem driver, Wansung",
                whole_ks.load * 1e3, whole_ks.save * 1e3, (whole_ks.load + whole_ks.save) * 1e3, whole_ks.start * 1e3);
  } else {
    std::printf("whole program: skipped (build bom and its data files into the program directory)\n");
  }
  std::printf("%-34s %9s %9s %8.1fms\n", "vim -es, euc-kr (read + write)", "", "", vim * 1e3);
  std::printf("%-34s %9s %9s %8.1fms\n", "iconv EUC-KR > UTF-8 > EUC-KR", "", "", iconv_round * 1e3);
  std::printf("%-34s %9s %9s %8.1fms\n\n", "cat", "", "", cat * 1e3);
  std::printf("bom Wansung / vim:   %.2f\n", bom_ks / vim);
  std::printf("bom Johab / vim:     %.2f\n", bom_johab / vim);
  std::printf("bom Wansung / iconv: %.2f\n", bom_ks / iconv_round);
  std::printf("bom Wansung / cat:   %.2f\n", bom_ks / cat);
  if (whole_ks.start >= 0)
    std::printf("whole bom Wansung (load + save, start-up excluded) / vim: %.2f\n",
                (whole_ks.load + whole_ks.save) / vim);

  bench.ed.reset();
  bench.pc.reset();
  fs::remove_all(work);
  return 0;
}
