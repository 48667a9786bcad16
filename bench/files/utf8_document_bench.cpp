// Loading and saving a UTF-8 Korean document of 65000 lines through the
// editor's own load and save commands (read as UTF-8 into Johab, written
// back as UTF-8), headless on the mem driver, against iconv converting the
// same file to Johab and back as the floor.
//
//   bench_utf8_files [runs]     (default 5; the median of the runs is shown)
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

namespace fs = std::filesystem;
using namespace bom;
using namespace bom::bench_files;

namespace {

void write_utf8_file(const fs::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    johab_to_utf8(line, bytes);
    bytes += '\n';
  }
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (std::system("command -v iconv >/dev/null && iconv -l | grep -qw JOHAB") != 0) {
    std::fprintf(stderr, "bench_utf8_files compares with iconv and its JOHAB code: install the Debian package libc-bin\n");
    return 1;
  }
  const fs::path work = fs::temp_directory_path() / ("bom_utf8_bench_" + std::to_string(::getpid()));
  fs::create_directories(work);
  write_utf8_file(work / "UTF8.TXT", make_document());
  std::printf("document: %d lines, %ju bytes of UTF-8 (LF); median of %d runs\n\n", LINES,
              static_cast<std::uintmax_t>(fs::file_size(work / "UTF8.TXT")), runs);

  Bench bench(work);
  // The Johab setting: the file is UTF-8 by what it holds, and saved so.
  const double load = median_of(runs, [&] { bench.load("C:\\UTF8.TXT", FILE_CODE_JOHAB); });
  if (bench.ed->text.doc_files.file_code.code != FILE_CODE_UTF8) {
    std::fprintf(stderr, "the document was not read as UTF-8\n");
    return 1;
  }
  const double save = median_of(runs, [&] { bench.save("C:\\OUT_U.TXT", FILE_CODE_JOHAB); });
  if (!same_file(work / "OUT_U.TXT", work / "UTF8.TXT")) {
    std::fprintf(stderr, "the saved file differs from the one loaded\n");
    return 1;
  }

  const std::string in = (work / "UTF8.TXT").string();
  const std::string johab = (work / "ICONV_J.TXT").string();
  const std::string back = (work / "ICONV_U.TXT").string();
  const double to_johab = shell_seconds(runs, "iconv -f UTF-8 -t JOHAB " + in + " > " + johab);
  const double to_utf8 = shell_seconds(runs, "iconv -f JOHAB -t UTF-8 " + johab + " > " + back);
  if (!same_file(work / "ICONV_U.TXT", work / "UTF8.TXT")) std::fprintf(stderr, "iconv's round trip differs\n");

  std::printf("%-36s %9s %9s %9s\n", "", "load", "save", "together");
  std::printf("%-36s %8.1fms %8.1fms %8.1fms\n", "bom, UTF-8 document", load * 1e3, save * 1e3, (load + save) * 1e3);
  std::printf("%-36s %8.1fms %8.1fms %8.1fms\n", "iconv UTF-8 > JOHAB, JOHAB > UTF-8", to_johab * 1e3, to_utf8 * 1e3,
              (to_johab + to_utf8) * 1e3);
  std::printf("\nbom / iconv: load %.2f, save %.2f, together %.2f\n", load / to_johab, save / to_utf8,
              (load + save) / (to_johab + to_utf8));

  bench.ed.reset();
  bench.pc.reset();
  fs::remove_all(work);
  return 0;
}
