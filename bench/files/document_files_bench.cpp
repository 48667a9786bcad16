// Loading and saving a document of 65000 lines (about 4 MB of Korean and
// Latin text) in Johab and in Wansung through the editor's own load and save
// commands, headless on the mem driver, side by side with vim reading and
// writing the same file as EUC-KR, and with iconv and cat as the floor.
// Then real text, the Korean Debian FAQ (about half ASCII) repeated to 65000
// lines, in Wansung, Johab and UTF-8, each beside vim reading and writing it
// in the same code.
//
//   bench_files [runs]     (default 5; the median of the runs is shown)
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chars/utf8_johab.h"
#include "config/file_codes.h"
#include "document_bench_support.h"
#include "real_text.h"

namespace fs = std::filesystem;
using namespace bom;
using namespace bom::bench_files;

namespace {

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
  // Esc first for the note that the area is full; F2 would only close it.
  const std::string save = script("save.keys", "key 0x011B\nkey 0x3C00\nkey 0x2D00\n");
  auto run = [&](const std::string& keys, const std::string& argument) {
    return shell_seconds(runs, "BOM_MEM_SCRIPT=" + keys + " BOM_MEM_IDLE_MS=5000 " + (prog / "bom").string() + " " +
                                   argument + " >/dev/null");
  };
  t.start = run(quit, "");
  t.load = run(quit, document.string()) - t.start;
  t.save = run(save, document.string()) - t.start - t.load;
  return t;
}

double vim_read_write(int runs, const fs::path& in, const fs::path& out, const std::string& encoding,
                      const std::string& format) {
  return shell_seconds(runs, "vim -es -N -u NONE -i NONE --noplugin --cmd 'set encoding=utf-8' -c 'set fileformats=" +
                                 format + "' -c 'e ++enc=" + encoding + " " + in.string() + "' -c 'w! ++enc=" +
                                 encoding + " " + out.string() + "' -c 'q!' </dev/null");
}

// The real-text rows: bom's load and save in-process, vim's read and write.
void time_real_text(int runs, const fs::path& work, Bench& bench) {
  const std::vector<std::string> faq = bench::read_faq();
  if (faq.empty()) {
    std::printf("\nreal text: skipped (the Korean Debian FAQ, Debian package debian-faq-ko, is not there)\n");
    return;
  }
  std::vector<std::string> johab;
  for (const std::string& line : faq) johab.push_back(bench::to_johab(line));
  const std::vector<std::string> lines = bench::repeated(johab, LINES);
  write_file(work / "RJ.TXT", lines, false);
  write_file(work / "RKS.TXT", lines, true);
  std::string utf8;
  for (const std::string& line : lines) {
    johab_to_utf8(line, utf8);
    utf8 += '\n';
  }
  std::ofstream(work / "RU.TXT", std::ios::binary) << utf8;
  struct Case {
    const char* name;
    const char* file;
    std::uint16_t code;
    const char* vim_encoding;
    const char* vim_format;
  };
  const Case cases[] = {{"Wansung", "RKS.TXT", FILE_CODE_WANSUNG, "euc-kr", "dos"},
                        {"Johab", "RJ.TXT", FILE_CODE_JOHAB, "johab", "dos"},
                        {"UTF-8", "RU.TXT", FILE_CODE_UTF8, "utf-8", "unix"}};
  std::printf("\nreal text: the Korean Debian FAQ repeated to %d lines\n", LINES);
  std::printf("%-24s %9s %9s %9s %9s %9s %8s\n", "", "bytes", "load", "save", "together", "vim", "bom/vim");
  for (const Case& c : cases) {
    const std::string in = std::string("C:\\") + c.file;
    const double load = median_of(runs, [&] { bench.load(in, c.code); });
    const double save = median_of(runs, [&] { bench.save("C:\\ROUT.TXT", c.code); });
    if (!same_file(work / "ROUT.TXT", work / c.file)) std::fprintf(stderr, "the saved %s file differs from the one loaded\n", c.name);
    const double vim = vim_read_write(runs, work / c.file, work / "RVIM.TXT", c.vim_encoding, c.vim_format);
    std::printf("%-24s %9ju %8.1fms %8.1fms %8.1fms %8.1fms %8.2f\n", (std::string("bom, ") + c.name).c_str(),
                static_cast<std::uintmax_t>(fs::file_size(work / c.file)), load * 1e3, save * 1e3, (load + save) * 1e3,
                vim * 1e3, (load + save) / vim);
  }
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
  const std::vector<std::string> lines = make_document();
  write_file(work / "JOHAB.TXT", lines, false);
  write_file(work / "KS.TXT", lines, true);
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

  time_real_text(runs, work, bench);

  bench.ed.reset();
  bench.pc.reset();
  fs::remove_all(work);
  return 0;
}
