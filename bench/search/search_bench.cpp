// The editor's search over its line store side by side with grep -c over the
// same document as a file (the floor), replace-all of a common word, and the
// formatting of a 2000-line block, each at 16000, 32000 and 65000 lines so
// that a step growing faster than the document shows.
//
//   bench_search [runs]     (default 5; the median of the runs is shown)
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench_document.h"
#include "bench_timing.h"
#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"
#include "edit/editor/editor.h"
#include "edit/layout/paragraph_format.h"
#include "edit/search/find_next.h"
#include "edit/search/search_loops.h"
#include "edit/search/search_options.h"
#include "headless_editor.h"
#include "ui/window_stack.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace bom;
using bom::bench::median_of;

namespace {

constexpr int SIZES[] = {16000, 32000, 65000};
constexpr int FORMAT_LINES = 2000;
// Formatting needs room for the old and the new lines at once: the largest
// document it can reflow 2000 lines of is below the 65000-line capacity.
constexpr int FORMAT_DOC_LIMIT = 63000;

// grep -c run directly (no shell); its output goes to out_path.
int run_grep(const std::string& pattern, const std::string& file, const std::string& out_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string lc = "LC_ALL=C";
  std::vector<char*> env = {lc.data(), nullptr};
  std::vector<std::string> args = {"grep", "-c", "-F", "-e", pattern, file};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), env.data()) != 0) {
    std::fprintf(stderr, "grep could not be started\n");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The editor with one work area of 65000 lines, headless on the mem driver.
struct Bench : bench::LargeDocumentEditor {
  void set_document(const std::vector<std::string>& lines) {
    fill(lines);
    ed->text.cursor = CursorState{};
    ed->text.cursor.cursor_y = static_cast<std::uint16_t>(ed->screen.geo.win_top);
    ed->text.block = BlockState{};
  }

  void search_for(std::string_view text, std::string_view options, std::string_view replacement) {
    SearchState& s = ed->search;
    s.search_text.fill(0);
    s.replacement_text.fill(0);
    s.search_options.fill(0);
    std::copy(text.begin(), text.end(), s.search_text.begin());
    std::copy(replacement.begin(), replacement.end(), s.replacement_text.begin());
    std::copy(options.begin(), options.end(), s.search_options.begin());
    s.search_length = static_cast<std::uint16_t>(text.size());
    s.replacement_length = static_cast<std::uint16_t>(replacement.size());
    parse_search_options(ed->text, ed->search);
  }

};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path work = fs::temp_directory_path() / ("bom_search_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  Bench bench;

  // Absent from the document: 검색 does not occur in it (checked below).
  const auto absent = "없는검색어"_j;
  std::string absent_wansung(absent.view());
  text_to_wansung(reinterpret_cast<std::uint8_t*>(absent_wansung.data()), absent_wansung.size());
  const auto replacement = "한국표준"_j;

  std::printf("median of %d runs; the document is Korean and Latin, about 62 bytes a line\n\n", runs);
  std::printf("%7s %9s | %10s %10s %9s %6s | %9s %9s %8s | %11s %6s\n", "lines", "bytes", "bom find", "grep -c",
              "bom MB/s", "ratio", "replace", "same len", "replaced", "format 2000", "of");
  for (int count : SIZES) {
    const std::vector<std::string> lines = bench::make_document(count);
    const fs::path file = work / ("DOC" + std::to_string(count) + ".TXT");
    const std::size_t file_bytes = bench::write_document(file, lines, true);
    std::size_t text_bytes = 0;
    for (const std::string& l : lines) text_bytes += l.size();
    bench.set_document(lines);

    // The editor's search for a text that is not there, over its line store.
    int found = 0;
    const double find = median_of(
        runs, [&] { bench.search_for(absent.view(), "g", ""); },
        [&] { found = find_next(bench.ed->search, bench.ed->text.store); });
    const std::string grep_out = (work / "grep.out").string();
    const double grep = median_of(
        runs, [] {}, [&] { run_grep(absent_wansung, file.string(), grep_out); });
    std::ifstream grep_result(grep_out);
    int grep_count = -1;
    grep_result >> grep_count;
    if (found != 0 || grep_count != 0) {
      std::fprintf(stderr, "the absent text was found (bom %d, grep %d)\n", found, grep_count);
      return 1;
    }

    // Replace-all of a common word by a longer one.
    std::size_t replaced = 0;
    const double replace = median_of(
        runs,
        [&] {
          bench.set_document(lines);
          bench.search_for("KS", "ga", replacement.view());
        },
        [&] {
          run_replace_loop(bench.ed->pc, bench.ed->settings(), bench.ed->text, bench.ed->screen, bench.ed->input,
                           bench.ed->ui, bench.ed->search);
        });
    for (std::uint16_t i = 1; i <= bench.ed->text.store.line_count; ++i) {
      const std::string_view t = bench.ed->text.store.line_text(i);
      for (std::size_t p = t.find(replacement.view()); p != std::string_view::npos; p = t.find(replacement.view(), p + 1))
        ++replaced;
    }

    // The same with a replacement of the same length: the line records keep
    // their sizes, so the far heap's first fit finds the freed block at once.
    const double replace_same = median_of(
        runs,
        [&] {
          bench.set_document(lines);
          bench.search_for("KS", "ga", "ks");
        },
        [&] {
          run_replace_loop(bench.ed->pc, bench.ed->settings(), bench.ed->text, bench.ed->screen, bench.ed->input,
                           bench.ed->ui, bench.ed->search);
        });

    // A 2000-line block at the top, reflowed between the default margins.
    const std::vector<std::string> format_doc(lines.begin(), lines.begin() + std::min(count, FORMAT_DOC_LIMIT));
    const double format = median_of(
        runs,
        [&] {
          bench.set_document(format_doc);
          bench.ed->text.block = BlockState{BLOCK_LINE, 1, 0, FORMAT_LINES, 0, 0, 0, 1, 0};
        },
        [&] {
          format_paragraph(bench.ed->pc, bench.ed->settings(), bench.ed->text, bench.ed->screen, bench.ed->input,
                           bench.ed->ui);
        });
    if (bench.ed->text.block.block_start_line != 1 || bench.ed->text.store.line_count == format_doc.size()) {
      std::fprintf(stderr, "formatting did not produce the paragraph\n");
      return 1;
    }

    std::printf("%7d %9zu | %8.2fms %8.2fms %9.0f %6.2f | %7.1fms %7.1fms %8zu | %9.2fms %6zu\n", count, file_bytes,
                find * 1e3, grep * 1e3, text_bytes / find / 1e6, find / grep, replace * 1e3, replace_same * 1e3,
                replaced, format * 1e3, format_doc.size());
  }
  // grep's scanning speed without its start-up: the largest file 16 times over.
  {
    const std::vector<std::string> lines = bench::make_document(SIZES[2]);
    std::vector<std::string> many;
    for (int k = 0; k < 16; ++k) many.insert(many.end(), lines.begin(), lines.end());
    const fs::path file = work / "MANY.TXT";
    const std::size_t bytes = bench::write_document(file, many, true);
    const std::string grep_out = (work / "grep.out").string();
    const double grep_many = median_of(runs, [] {}, [&] { run_grep(absent_wansung, file.string(), grep_out); });
    std::printf("\ngrep -c over %zu bytes (65000 lines 16 times): %.1fms, %.0f MB/s (bom above: MB/s of line text)\n",
                bytes, grep_many * 1e3, bytes / grep_many / 1e6);
  }
  std::printf("ratio = bom find / grep -c (grep -c -F, LC_ALL=C, started as a process each run)\n");
  std::printf("replace: KS by 한국표준 (2 bytes by 8) everywhere; same len: KS by ks\n");
  fs::remove_all(work);
  return 0;
}
