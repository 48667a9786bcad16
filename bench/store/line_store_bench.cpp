// How the line store behaves on a full-size document in the default far heap.
#include <benchmark/benchmark.h>

#include <string>

#include "pc/far_heap.h"
#include "text/block_state.h"
#include "text/change_log.h"
#include "text/line_store.h"

namespace bom {
namespace {

class QuietServices : public LineStoreServices {
 public:
  int memory_exhausted() override { return 1; }
  void show_message(std::string_view) override {}
};

constexpr std::uint16_t LINES = 65000;

struct Document {
  Document() : store(heap, block, redraw_all, services) {
    store.max_lines = LINES;
    store.line_table = LineTable::allocate(heap, LINES + 1u);
    store.undelete_ring.allocate();
    std::string text(70, 'x');
    for (std::uint16_t i = 1; i <= LINES - 1000; ++i) {
      ++store.line_count;
      text[i % 70] = static_cast<char>('a' + i % 26);
      store.set_line_text(i, text);
    }
    store.cur_line = 1;
    store.load_edit_line();
  }
  FarHeap heap;
  BlockState block;
  bool redraw_all = false;
  QuietServices services;
  LineStore store;
};

// Loading a 64000-line document line by line.
void BM_LoadDocument(benchmark::State& state) {
  for (auto _ : state) {
    Document doc;
    benchmark::DoNotOptimize(doc.store.line_count);
  }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

// Visiting a line and leaving it changed: one store and one load.
void BM_VisitAndStoreLine(benchmark::State& state) {
  Document doc;
  std::uint16_t line = 1;
  for (auto _ : state) {
    doc.store.cur_line = line;
    doc.store.load_edit_line();
    doc.store.edit_line.text[1 + line % 100] = 'y';
    doc.store.store_edit_line();
    line = static_cast<std::uint16_t>(1 + (line * 7919u) % doc.store.line_count);
  }
}
BENCHMARK(BM_VisitAndStoreLine);

// Enter at the top of the document then deleting the new line again: every
// pointer of the table moves twice.
void BM_SplitAndDeleteAtTop(benchmark::State& state) {
  Document doc;
  for (auto _ : state) {
    doc.store.split_line(1, 30);
    doc.store.cur_line = 2;
    doc.store.load_edit_line();
    doc.store.delete_line(2);
    doc.store.cur_line = 1;
    doc.store.load_edit_line();
  }
}
BENCHMARK(BM_SplitAndDeleteAtTop)->Unit(benchmark::kMicrosecond);

// The change log's look after a key: the whole document compared with its
// mirror. Nothing changed (a cursor key), or one line typed into.
std::vector<std::string> all_lines(const LineStore& store) {
  std::vector<std::string> lines;
  for (std::uint16_t i = 1; i <= store.line_count; ++i) lines.emplace_back(store.line_text(i));
  return lines;
}

void BM_ChangeLogLookAfterAKey(benchmark::State& state) {
  Document doc;
  ChangeLog log;
  log.restart(all_lines(doc.store));
  const bool typed = state.range(0) != 0;
  const std::uint16_t line = 30000;
  std::string text(doc.store.line_text(line));
  const auto line_at = [&](std::uint16_t i) { return doc.store.line_text(i); };
  for (auto _ : state) {
    if (typed) {
      text[5] = text[5] == 'y' ? 'z' : 'y';
      doc.store.set_line_text(line, text);
    }
    std::vector<LineChange> changes = log.compare(doc.store.line_count, line_at, ChangePlace{}, ChangePlace{});
    log.add_step(changes, true);
    benchmark::DoNotOptimize(changes);
  }
}
BENCHMARK(BM_ChangeLogLookAfterAKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bom
BENCHMARK_MAIN();
