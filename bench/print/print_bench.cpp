// Printing a 1000-line Korean document to a file sink in the heavy modes:
// bytes and pages per second, against the 1 MB/s of a USB printer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pc/printer_port.h"
#include "print/printer_job.h"
#include "print_fonts.h"
#include "chars/ks_conversion.h"

namespace {

// Times whole print jobs whose output goes to a temporary file. Each pass empties the file, builds
// a new PrinterJob and feeds it the same Johab line over and over; PortLink hands the job's bytes
// to the port. Fonts, port, link and buffer are set up once and shared by the passes.
constexpr int LINES = 1000;

std::vector<std::string> korean_document() {
  // 한글 문서를 인쇄합니다 (Wansung), turned into Johab.
  std::string line = "BOM 1.2 \xC7\xD1\xB1\xDB \xB9\xAE\xBC\xAD\xB8\xA6 \xC0\xCE\xBC\xE2\xC7\xD5\xB4\xCF\xB4\xD9. ";
  while (line.size() < 70) line += line;
  // The 32-byte sentence doubles to 64, then 128 bytes; cutting at 70 ends on "BOM 1.", so no
  // two-byte character is split.
  line.resize(70);
  if (static_cast<unsigned char>(line.back()) >= 0x80 && line.size() % 2 == 1) line.pop_back();
  bom::text_to_johab(reinterpret_cast<std::uint8_t*>(line.data()), line.size());
  return std::vector<std::string>(LINES, line);
}

class PortLink : public bom::PrinterLink {
 public:
  explicit PortLink(bom::PrinterPort& port) : port_(port) {}
  std::uint8_t print_char(std::uint8_t byte) override { return port_.print_char(byte); }
  std::uint8_t end_job() override { return port_.end_job(); }
  void abandon() override { port_.initialize(); }
  // Nobody is there to answer, so a question gets false and the int stays unset.
  bool ask(std::string_view, int&) override { return false; }

 private:
  bom::PrinterPort& port_;
};

void print_document(benchmark::State& state) {
  const auto mode = static_cast<std::uint16_t>(state.range(0));
  const prnview::PrintFonts fonts(bom::portable_places(BOM_PROG_DIR));
  const auto lines = korean_document();
  char path[] = "/tmp/bom-print-bench-XXXXXX";
  const int fd = mkstemp(path);
  close(fd);
  bom::PrinterPort port(path);
  PortLink link(port);
  std::vector<std::uint8_t> buffer(16318);
  bom::PrintSheet sheet;
  sheet.mode = mode;
  sheet.paper_lines = 66;
  sheet.last_print_line = 60;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    // The file's whole size is added to bytes below, so output left from the last pass would count
    // twice.
    truncate(path, 0);
    bom::PrinterJob job(sheet, fonts.glyphs(), buffer, link);
    job.printer_begin();
    for (const auto& line : lines) job.print_line(line);
    job.printer_end();
    std::FILE* f = std::fopen(path, "rb");
    std::fseek(f, 0, SEEK_END);
    bytes += std::ftell(f);
    std::fclose(f);
  }
  unlink(path);
  state.SetBytesProcessed(bytes);
  // Whole-number division rounding up: (1000 + 60 - 1) / 60 gives 17 pages.
  const double pages = (LINES + sheet.last_print_line - 1) / sheet.last_print_line;
  state.counters["pages/s"] = benchmark::Counter(pages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // bytes already sums all passes, unlike pages, so it isn't multiplied by the iterations; 2.0
  // means 2 MB/s.
  state.counters["times_usb_1MBps"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(print_document)->Arg(6)->Arg(5)->Arg(4)->Arg(3)->ArgName("mode")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
