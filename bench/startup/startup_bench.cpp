// The whole editor on the mem driver against vim, both started as programs
// and run alternately in one run:
//   - start-up and quit on an empty document (bom: Alt+X as the first key;
//     vim -u NONE -es -c q!), with the peak memory (max RSS) of each;
//   - a 65000-line document opened, one letter typed at its start, saved
//     and quit (bom: Esc for the note that the area is full, x, F2, Alt+X;
//     vim -u NONE -i NONE -N -es: e ++enc=CODE, normal! ix, w, q!), on two
//     documents: dense random Hangul in Wansung, and real text, the Korean
//     Debian FAQ (about half ASCII) repeated, in Wansung, Johab and UTF-8.
// Both run headless the same way: bom on its mem driver, vim in ex mode,
// stdin and stdout /dev/null. Prints the medians and the ratios beside the
// goals: start-up under 10 ms, each document at most 0.2 of vim's time (the
// aim 0.1), the empty document's peak memory within twice vim's.
//
//   bench_startup [runs] [faq.txt.gz]     (default 21 runs)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chars/ks_conversion.h"
#include "chars/utf8_johab.h"
#include "program_run.h"
#include "real_text.h"

namespace fs = std::filesystem;
using bom::bench::ProgramRun;
using bom::bench::run_program;

namespace {

constexpr int LINES = 65000;

// Lines of Latin words and KS C 5601 syllables (rows 0xB0..0xC8 of Wansung
// are all syllables), CR LF, the closing 0x1A.
std::string dense_wansung_document() {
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
  return bytes;
}

// The FAQ's lines as the editor holds them (Johab, cut to a line), so that
// every code holds the same text and nothing in it lacks a form.
std::vector<std::string> real_text_lines(const std::string& faq_path) {
  const std::vector<std::string> faq = bom::bench::read_faq(faq_path);
  std::vector<std::string> johab;
  for (const std::string& line : faq) johab.push_back(bom::bench::to_johab(line));
  return faq.empty() ? faq : bom::bench::repeated(johab, LINES);
}

// The Johab lines as a DOS document (CR LF, 0x1A) in Johab or Wansung.
std::string dos_document(const std::vector<std::string>& johab, bool wansung) {
  std::string bytes;
  for (std::string line : johab) {
    if (wansung) bom::text_to_wansung(reinterpret_cast<std::uint8_t*>(line.data()), line.size());
    bytes += line + "\r\n";
  }
  return bytes + '\x1A';
}

// The Johab lines as a host's UTF-8 text: LF, no 0x1A.
std::string utf8_document(const std::vector<std::string>& johab) {
  std::string bytes;
  for (const std::string& line : johab) {
    bom::johab_to_utf8(line, bytes);
    bytes += '\n';
  }
  return bytes;
}

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The saved document holds the typed x in its first line and the rest as it
// was. (The editor drops the blanks at the end of the line it edited.)
bool saved_with_letter(const std::string& master, const std::string& saved) {
  const std::size_t a = master.find('\n'), b = saved.find('\n');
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

// One document of the edit run: its bytes, the setup's code for bom and
// vim's name for the code and its file format.
struct Document {
  Document(std::string name, std::string bytes, const char* bom_code, const char* vim_encoding, const char* vim_format)
      : name(std::move(name)), bytes(std::move(bytes)), bom_code(bom_code), vim_encoding(vim_encoding),
        vim_format(vim_format) {}
  std::string name;
  std::string bytes;
  const char* bom_code;
  const char* vim_encoding;
  const char* vim_format;
  Series bom, vim;
  bool bom_saved_right = true;
};

// vim's whole run on the file: read in the code, type x, write, quit.
std::vector<std::string> vim_edit_command(const Document& d, const fs::path& file) {
  return {"vim", "-u", "NONE", "-i", "NONE", "-N", "-es", "--cmd", "set encoding=utf-8", "-c",
          std::string("set fileformats=") + d.vim_format, "-c", std::string("e ++enc=") + d.vim_encoding + " " + file.string(),
          "-c", "normal! ix", "-c", "w", "-c", "q!"};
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

  std::vector<Document> documents;
  documents.emplace_back("dense Wansung", dense_wansung_document(), "wansung", "euc-kr", "dos");
  const std::vector<std::string> real = real_text_lines(argc > 2 ? argv[2] : bom::bench::DEFAULT_FAQ);
  if (real.empty()) {
    std::printf("the Korean Debian FAQ could not be read (Debian package debian-faq-ko): dense text only\n");
  } else {
    documents.emplace_back("real Wansung", dos_document(real, true), "wansung", "euc-kr", "dos");
    documents.emplace_back("real Johab", dos_document(real, false), "johab", "johab", "dos");
    documents.emplace_back("real UTF-8", utf8_document(real), "utf8", "utf-8", "unix");
  }

  const fs::path work = fs::temp_directory_path() / ("bom_startup_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  // One program directory for each code of new documents, as the setup
  // program makes it for a user (65000, 16000 and 16000 lines).
  auto program_dir = [&](const char* code) {
    const fs::path prog = work / (std::string("prog_") + code);
    if (fs::exists(prog)) return prog;
    fs::copy(built, prog, fs::copy_options::recursive);
    const ProgramRun setup = run_program({(prog / "riredoru").string(), "--dir", prog.string(), "--driver", "mem",
                                          "--force", "--code", code});
    if (!setup.ok) {
      std::fprintf(stderr, "the setup program failed\n");
      std::exit(1);
    }
    return prog;
  };
  const fs::path start_prog = program_dir("wansung");
  for (const Document& d : documents) program_dir(d.bom_code);
  const fs::path document = work / "DOC.TXT";
  std::ofstream(work / "quit.keys") << "key 0x2D00\n";
  std::ofstream(work / "edit.keys") << "key 0x011B\ntext x\nkey 0x3C00\nkey 0x2D00\n";

  auto bom_env = [&](const char* keys) {
    return std::map<std::string, std::string>{{"BOM_MEM_SCRIPT", (work / keys).string()}, {"BOM_MEM_IDLE_MS", "5000"}};
  };
  const std::vector<std::string> vim_start = {"vim", "-u", "NONE", "-i", "NONE", "-N", "-es", "-c", "q!"};
  auto put_document = [&](const Document& d) { std::ofstream(document, std::ios::binary | std::ios::trunc) << d.bytes; };

  Series bom_start, vim_start_s;
  for (int i = 0; i < runs; ++i) {
    // Without a recent list: started bare, bom would reopen the last document.
    fs::remove(start_prog / "bom.pik");
    bom_start.add(run_program({(start_prog / "bom").string()}, bom_env("quit.keys")));
    if (have_vim) vim_start_s.add(run_program(vim_start));
    for (Document& d : documents) {
      const fs::path prog = program_dir(d.bom_code);
      fs::remove(prog / "bom.pik");
      put_document(d);
      d.bom.add(run_program({(prog / "bom").string(), document.string()}, bom_env("edit.keys")));
      if (!saved_with_letter(d.bytes, bytes_of(document))) d.bom_saved_right = false;
      if (have_vim) {
        put_document(d);
        d.vim.add(run_program(vim_edit_command(d, document)));
      }
    }
  }
  fs::remove_all(work);

  std::printf("%d runs of each, alternately; medians of wall time (CPU: user + system); %d-line documents\n\n", runs,
              LINES);
  print_row("bom start-up and quit, empty document", bom_start);
  if (have_vim) print_row("vim -u NONE -es start-up and quit", vim_start_s);
  for (const Document& d : documents) {
    std::printf("\n  %s, %zu bytes: open, type x, save, quit\n", d.name.c_str(), d.bytes.size());
    print_row("bom", d.bom);
    if (have_vim) print_row((std::string("vim -es, ++enc=") + d.vim_encoding).c_str(), d.vim);
    if (!d.bom_saved_right) std::printf("  [bom's saved document did not hold the typed letter and the rest unchanged]\n");
  }

  std::printf("\n");
  // Start-up and quit bound the time to the first key from above.
  print_goal("bom start-up and quit (ms)", bom_start.median_ms(), "", "< 10 ms", bom_start.median_ms() < 10);
  bool failed = bom_start.failed || vim_start_s.failed;
  if (have_vim) {
    const double rss_ratio = static_cast<double>(bom_start.median_rss()) / vim_start_s.median_rss();
    print_goal("bom / vim, start-up and quit", bom_start.median_ms() / vim_start_s.median_ms(), "", "(none)", true);
    for (const Document& d : documents) {
      const double time_ratio = d.bom.median_ms() / d.vim.median_ms();
      print_goal(("bom / vim, " + d.name).c_str(), time_ratio, "", "<= 0.2 (aim 0.1)", time_ratio <= 0.2);
      print_goal("  the same in CPU time", d.bom.median_cpu() / d.vim.median_cpu(), "", "(none)", true);
    }
    print_goal("bom / vim, peak memory, empty document", rss_ratio, "", "<= 2", rss_ratio <= 2);
  }
  for (const Document& d : documents) failed = failed || d.bom.failed || d.vim.failed || !d.bom_saved_right;
  return failed ? 1 : 0;
}
