// Whole-document commands at 8000, 16000, 32000 and 65000 lines, each beside
// vim doing the same to the same text, run by turns (bom, vim, bom, vim...)
// so that a busy machine slows both alike. The document is real text: the
// Korean Debian FAQ repeated to the size. Each row's growth exponent is the
// least-squares slope of log(time) over log(lines); 1.0 is linear.
//
//   bench_growth [runs] [faq.txt.gz] [work]   (default 5 runs, the median shown;
//                                              work: only the rows whose name starts so)
//
// vim runs as `vim -u NONE -N -es` on the UTF-8 file and times its own ex
// command with reltime(), so its start-up and load are not counted, as the
// editor's are not.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "chars/utf8_johab.h"
#include "edit/blocks/block_move.h"
#include "edit/editor/editor.h"
#include "edit/layout/block_align.h"
#include "edit/layout/paragraph_format.h"
#include "edit/search/search_loops.h"
#include "edit/search/search_options.h"
#include "headless_editor.h"
#include "real_text.h"
#include "ui/window_stack.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace bom;
using bom::bench::read_faq;
using bom::bench::repeated;
using bom::bench::to_johab;

namespace {

constexpr int SIZES[] = {8000, 16000, 32000, 65000};
// The editor with one work area of 65000 lines, headless on the mem driver.
struct Bom : bench::LargeDocumentEditor {
  void set_document(const std::vector<std::string>& lines) {
    fill(lines);
    go(1);
    ed->text.block = BlockState{};
    ed->text.doc.modified = 0;
  }

  void go(std::uint16_t line) {
    ed->text.store.store_edit_line();
    ed->text.store.cur_line = line;
    ed->text.store.load_edit_line();
    ed->text.cursor = CursorState{};
    ed->text.cursor.cursor_y = static_cast<std::uint16_t>(ed->screen.geo.win_top);
    ed->text.cursor.view_top = line;
    ed->text.cursor.cursor_x = ed->text.cursor.cursor_char_x = 1;
  }

  void line_block(std::uint16_t first, std::uint16_t last) {
    ed->text.block = BlockState{BLOCK_LINE, first, 0, last, 0, 0, 0, 1, 0};
  }

  void replace_all(std::string_view text, std::string_view replacement) {
    // A fresh start, as after the prompts: nothing of the last search left.
    ed->search = SearchState{};
    SearchState& s = ed->search;
    std::copy(text.begin(), text.end(), s.search_text.begin());
    std::copy(replacement.begin(), replacement.end(), s.replacement_text.begin());
    s.search_options[0] = 'g';
    s.search_options[1] = 'a';
    s.search_length = static_cast<std::uint16_t>(text.size());
    s.replacement_length = static_cast<std::uint16_t>(replacement.size());
    parse_search_options(ed->text, ed->search);
  }

};

// vim's time for its ex commands on the file, as it measured it.
double vim_seconds(const fs::path& file, const std::vector<std::string>& setup, const std::vector<std::string>& commands,
                   const fs::path& out) {
  std::vector<std::string> args = {"vim", "-u", "NONE", "-N", "-es", "-i", "NONE", "-n"};
  for (const std::string& c : setup) {
    args.push_back("-c");
    args.push_back(c);
  }
  args.push_back("-c");
  args.push_back("let g:t = reltime()");
  for (const std::string& c : commands) {
    args.push_back("-c");
    args.push_back(c);
  }
  args.push_back("-c");
  args.push_back("call writefile([reltimestr(reltime(g:t))], '" + out.string() + "')");
  args.push_back("-c");
  args.push_back("qa!");
  args.push_back(file.string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  fs::remove(out);
  pid_t pid;
  if (posix_spawnp(&pid, "vim", nullptr, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "vim could not be started\n");
    std::exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream result(out);
  double seconds = -1;
  if (!(result >> seconds)) {
    std::fprintf(stderr, "vim gave no time for %s\n", commands.back().c_str());
    std::exit(1);
  }
  return seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double growth_exponent(const std::vector<double>& lines, const std::vector<double>& seconds) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double n = static_cast<double>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double x = std::log(lines[i]), y = std::log(seconds[i]);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

struct Work {
  const char* name;
  // The editor's command on a document of n lines, after its untimed setup.
  std::function<void(Bom&, int)> setup;
  std::function<void(Bom&)> run;
  // vim's ex commands for the same on n lines.
  std::function<std::vector<std::string>(int)> vim;
  // The document for n lines (formatting must fit old and new lines at once).
  std::function<int(int)> lines;
  // The text a replace-all puts in, counted afterwards; empty for the others.
  std::string replacement;
  // vim's untimed commands before them.
  std::function<std::vector<std::string>(int)> vim_setup = [](int) { return std::vector<std::string>{}; };
};

// How often the text stands in the editor's document (no overlaps).
std::size_t occurrences(const LineStore& store, std::string_view text) {
  std::size_t found = 0;
  for (std::uint16_t i = 1; i <= store.line_count; ++i) {
    const std::string_view line = store.line_text(i);
    for (std::size_t p = line.find(text); p != std::string_view::npos; p = line.find(text, p + text.size())) ++found;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::vector<std::string> faq = read_faq(argc > 2 ? argv[2] : bench::DEFAULT_FAQ);
  if (faq.empty()) {
    std::fprintf(stderr, "the FAQ could not be read\n");
    return 1;
  }
  std::vector<std::string> faq_johab;
  for (const std::string& l : faq) faq_johab.push_back(to_johab(l));

  const fs::path work = fs::temp_directory_path() / ("bom_growth_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  Bom bom;

  const std::vector<Work> works = {
      // The blank: about seven a line, so every line but the empty ones grows.
      {"replace-all blank by two", [](Bom&, int) {},
       [](Bom& b) {
         b.replace_all(" ", "  ");
         run_replace_loop(b.ed->pc, b.ed->settings(), b.ed->text, b.ed->screen, b.ed->input, b.ed->ui, b.ed->search);
       },
       [](int) { return std::vector<std::string>{"%s/ /  /g"}; }, [](int n) { return n; }, "  "},
      {"replace-all e by ee", [](Bom&, int) {},
       [](Bom& b) {
         b.replace_all("e", "ee");
         run_replace_loop(b.ed->pc, b.ed->settings(), b.ed->text, b.ed->screen, b.ed->input, b.ed->ui, b.ed->search);
       },
       [](int) { return std::vector<std::string>{"%s/e/ee/g"}; }, [](int n) { return n; }, "ee"},
      // The block is the sixth of the document after its first line, moved
      // to five sixths: 10833 lines over 43333 at 65000.
      // The same once more: the first replace-all (untimed) left every line's
      // old record as a hole that the longer lines no longer fit.
      {"replace-all ee by eee after",
       [](Bom& b, int) {
         b.replace_all("e", "ee");
         run_replace_loop(b.ed->pc, b.ed->settings(), b.ed->text, b.ed->screen, b.ed->input, b.ed->ui, b.ed->search);
         b.go(1);
       },
       [](Bom& b) {
         b.replace_all("ee", "eee");
         run_replace_loop(b.ed->pc, b.ed->settings(), b.ed->text, b.ed->screen, b.ed->input, b.ed->ui, b.ed->search);
       },
       [](int) { return std::vector<std::string>{"%s/ee/eee/g"}; }, [](int n) { return n; }, "eee",
       [](int) { return std::vector<std::string>{"%s/e/ee/g"}; }},
      {"move a sixth of the lines",
       [](Bom& b, int n) {
         b.line_block(2, static_cast<std::uint16_t>(1 + n / 6));
         b.go(static_cast<std::uint16_t>(n * 5 / 6));
       },
       [](Bom& b) { move_block(*b.ed); },
       [](int n) {
         return std::vector<std::string>{"2," + std::to_string(1 + n / 6) + "m " + std::to_string(n * 5 / 6)};
       },
       [](int n) { return n; }, ""},
      {"align every line left", [](Bom& b, int n) { b.line_block(1, static_cast<std::uint16_t>(n)); },
       [](Bom& b) { align_block_left(*b.ed); }, [](int) { return std::vector<std::string>{"%left 3"}; },
       [](int n) { return n; }, ""},
      // Formatting keeps the old lines until the new ones stand: a document
      // of half the size, all of it one block.
      {"format the whole document", [](Bom& b, int n) { b.line_block(1, static_cast<std::uint16_t>(n)); },
       [](Bom& b) { format_paragraph(b.ed->pc, b.ed->settings(), b.ed->text, b.ed->screen, b.ed->input, b.ed->ui); },
       [](int) {
         return std::vector<std::string>{"set tw=75", "normal! gggqG"};
       },
       [](int n) { return n / 2; }, ""},
  };

  std::printf("median of %d runs, bom and vim by turns; the Korean Debian FAQ (%zu lines) repeated\n", runs, faq.size());
  std::printf("%-28s %7s %10s %10s %8s %9s\n", "work", "lines", "bom ms", "vim ms", "bom/vim", "replaced");
  const std::string only = argc > 3 ? argv[3] : "";
  for (const Work& w : works) {
    if (std::string_view(w.name).substr(0, only.size()) != only) continue;
    std::vector<double> xs, bom_s, vim_s;
    for (int size : SIZES) {
      const int n = w.lines(size);
      const std::vector<std::string> utf8 = repeated(faq, n);
      const std::vector<std::string> johab = repeated(faq_johab, n);
      const fs::path file = work / ("faq" + std::to_string(n) + ".txt");
      {
        std::ofstream f(file, std::ios::binary);
        for (const std::string& l : utf8) f << l << '\n';
      }
      std::vector<double> b_runs, v_runs;
      for (int r = 0; r < runs; ++r) {
        bom.set_document(johab);
        w.setup(bom, n);
        b_runs.push_back(bench::seconds_of([&] { w.run(bom); }));
        v_runs.push_back(vim_seconds(file, w.vim_setup(n), w.vim(n), work / "vim.time"));
      }
      const double b = median(b_runs), v = median(v_runs);
      xs.push_back(n);
      bom_s.push_back(b);
      vim_s.push_back(v);
      const std::string replaced =
          w.replacement.empty() ? "" : std::to_string(occurrences(bom.ed->text.store, w.replacement));
      std::printf("%-28s %7d %10.2f %10.2f %8.2f %9s\n", w.name, n, b * 1e3, v * 1e3, b / v, replaced.c_str());
    }
    std::printf("%-28s %7s %10.2f %10.2f   growth exponent (1.0 is linear)\n\n", w.name, "N^", growth_exponent(xs, bom_s),
                growth_exponent(xs, vim_s));
  }
  fs::remove_all(work);
  return 0;
}
