// The whole editor on the mem driver against vim, both started as programs
// and run alternately in one run:
//   - start-up and quit on an empty document (bom: Alt+X as the first key;
//     vim -u NONE -es -c q!), with the peak memory (max RSS) of each;
//   - a 65000-line Wansung document opened, one letter typed at its start,
//     saved and quit (bom: Esc for the note that the area is full, x, F2,
//     Alt+X; vim -u NONE -es: e ++enc=euc-kr, normal! ix, w, q!).
// Prints the medians and the ratios beside the goals: start-up under 10 ms,
// the document at most 0.1 of vim's time, the empty document's peak memory
// within twice vim's.
//
//   bench_startup [runs]     (default 21)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using bom::bench::ProgramRun;
using bom::bench::run_program;

namespace {

constexpr int LINES = 65000;

// Lines of Latin words and KS C 5601 syllables (rows 0xB0..0xC8 of Wansung
// are all syllables), CR LF, the closing 0x1A.
void write_wansung_document(const fs::path& path) {
  std::mt19937 random(2026);
  const char* words[] = {"the", "editor", "BOM", "line", "of", "text", "1992", "KS", "C", "5601"};
  std::string bytes;
  for (int i = 0; i < LINES; ++i) {
    std::string line;
    const std::size_t length = 20 + random() % 80;
    while (line.size() < length) {
      if (random() % 3 == 0) {
        line += words[random() % 10];
      } else {
        for (unsigned k = 0; k < 1 + random() % 4; ++k) {
          line += static_cast<char>(0xB0 + random() % 25);
          line += static_cast<char>(0xA1 + random() % 94);
        }
      }
      line += ' ';
    }
    bytes += line + "\r\n";
  }
  bytes += '\x1A';
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The saved document holds the typed x in its first line and the rest as it
// was. (The editor drops the blanks at the end of the line it edited.)
bool saved_with_letter(const std::string& master, const std::string& saved) {
  const std::size_t a = master.find("\r\n"), b = saved.find("\r\n");
  return a != std::string::npos && b != std::string::npos && saved.substr(0, b).find('x') != std::string::npos &&
         master.compare(a, std::string::npos, saved, b, std::string::npos) == 0;
}

struct Series {
  std::vector<double> ms, cpu;
  std::vector<long> rss;
  int failed = 0;
  void add(const ProgramRun& r) {
    if (!r.ok) {
      ++failed;
      return;
    }
    ms.push_back(r.milliseconds);
    cpu.push_back(r.cpu_milliseconds);
    rss.push_back(r.max_rss_kib);
  }
  template <typename T>
  static T median(std::vector<T> v) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  double median_ms() const { return median(ms); }
  double median_cpu() const { return median(cpu); }
  double min_ms() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
  long median_rss() const { return median(rss); }
};

void print_row(const char* name, const Series& s) {
  std::printf("  %-40s %8.2f ms (fastest %7.2f, CPU %7.2f)  max RSS %6.1f MiB%s\n", name, s.median_ms(), s.min_ms(),
              s.median_cpu(), s.median_rss() / 1024.0, s.failed ? "  [some runs failed]" : "");
}

void print_goal(const char* what, double value, const char* unit, const char* goal, bool met) {
  std::printf("  %-40s %8.3f%s  goal %s: %s\n", what, value, unit, goal, met ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const fs::path built = BOM_PROG_DIR;
  for (const char* needed : {"bom", "riredoru", "mem.drv", "bom.hlp", "HANGUL.FNT", "BOM.HAN"}) {
    if (!fs::exists(built / needed)) {
      std::fprintf(stderr, "%s is missing from %s: build the project first\n", needed, built.c_str());
      return 1;
    }
  }
  const bool have_vim = bom::bench::on_path("vim");
  if (!have_vim) std::printf("vim is not installed (Debian package vim): only bom's own figures are shown\n");

  const fs::path work = fs::temp_directory_path() / ("bom_startup_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  const fs::path prog = work / "prog";
  fs::copy(built, prog, fs::copy_options::recursive);
  // The setup a user gets (65000, 16000 and 16000 lines), documents in Wansung.
  const ProgramRun setup = run_program({(prog / "riredoru").string(), "--dir", prog.string(), "--driver", "mem",
                                        "--force", "--code", "wansung"});
  if (!setup.ok) {
    std::fprintf(stderr, "the setup program failed\n");
    return 1;
  }
  const fs::path master = work / "MASTER.TXT";
  const fs::path document = work / "KS.TXT";
  write_wansung_document(master);
  const auto master_size = fs::file_size(master);
  const std::string master_bytes = bytes_of(master);
  std::ofstream(work / "quit.keys") << "key 0x2D00\n";
  std::ofstream(work / "edit.keys") << "key 0x011B\ntext x\nkey 0x3C00\nkey 0x2D00\n";

  const std::string bom = (prog / "bom").string();
  auto bom_env = [&](const char* keys) {
    return std::map<std::string, std::string>{{"BOM_MEM_SCRIPT", (work / keys).string()}, {"BOM_MEM_IDLE_MS", "5000"}};
  };
  const std::vector<std::string> vim_start = {"vim", "-u", "NONE", "-i", "NONE", "-N", "-es", "-c", "q!"};
  const std::vector<std::string> vim_edit = {"vim", "-u", "NONE", "-i", "NONE", "-N", "-es", "--cmd",
                                             "set encoding=utf-8", "-c", "set fileformats=dos", "-c",
                                             "e ++enc=euc-kr " + document.string(), "-c", "normal! ix", "-c", "w",
                                             "-c", "q!"};

  Series bom_start, vim_start_s, bom_edit, vim_edit_s;
  bool bom_saved_right = true;
  for (int i = 0; i < runs; ++i) {
    // Without a recent list: started bare, bom would reopen the last document.
    fs::remove(prog / "bom.pik");
    bom_start.add(run_program({bom}, bom_env("quit.keys")));
    if (have_vim) vim_start_s.add(run_program(vim_start));
    fs::copy_file(master, document, fs::copy_options::overwrite_existing);
    bom_edit.add(run_program({bom, document.string()}, bom_env("edit.keys")));
    if (!saved_with_letter(master_bytes, bytes_of(document))) bom_saved_right = false;
    if (have_vim) {
      fs::copy_file(master, document, fs::copy_options::overwrite_existing);
      vim_edit_s.add(run_program(vim_edit));
    }
  }
  fs::remove_all(work);

  std::printf("%d runs of each, alternately; medians of wall time (CPU: user + system) (document: %d lines, %ju bytes of Wansung)\n\n", runs, LINES,
              static_cast<std::uintmax_t>(master_size));
  print_row("bom start-up and quit, empty document", bom_start);
  if (have_vim) print_row("vim -u NONE -es start-up and quit", vim_start_s);
  print_row("bom open 65000 lines, type, save, quit", bom_edit);
  if (have_vim) print_row("vim -u NONE -es open, type, save, quit", vim_edit_s);
  if (!bom_saved_right) std::printf("  [bom's saved document did not hold the typed letter and the rest unchanged]\n");

  std::printf("\n");
  // Start-up and quit bound the time to the first key from above.
  print_goal("bom start-up and quit (ms)", bom_start.median_ms(), "", "< 10 ms", bom_start.median_ms() < 10);
  if (have_vim) {
    const double time_ratio = bom_edit.median_ms() / vim_edit_s.median_ms();
    const double rss_ratio = static_cast<double>(bom_start.median_rss()) / vim_start_s.median_rss();
    print_goal("bom / vim, start-up and quit", bom_start.median_ms() / vim_start_s.median_ms(), "", "(none)", true);
    print_goal("bom / vim, 65000-line open, type, save", time_ratio, "", "<= 0.1", time_ratio <= 0.1);
    print_goal("  the same in CPU time", bom_edit.median_cpu() / vim_edit_s.median_cpu(), "", "(none)", true);
    print_goal("bom / vim, peak memory, empty document", rss_ratio, "", "<= 2", rss_ratio <= 2);
  }
  const bool failed = bom_start.failed || bom_edit.failed || vim_start_s.failed || vim_edit_s.failed || !bom_saved_right;
  return failed ? 1 : 0;
}
