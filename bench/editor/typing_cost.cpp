#include "typing_cost.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "e2e/editor_run.h"

namespace bom::bench {

namespace {

using test::EditorRun;

// One round types a line and takes it back, so that every key is an edit of
// the cursor row and the line never reaches the window's edge.
int queue_round(EditorRun& run, bool hangul) {
  int keys = 0;
  if (hangul) {
    run.text("gksgksgksgksgksgksgksgksgksgksgksgksgksgksgksgksgksgksgksgks");  // 20 syllables of 한
    keys += 60;
    // Three to take the last syllable apart jamo by jamo, one for each other.
    for (int k = 0; k < 3 + 19; ++k) run.key(test::KW_BACKSPACE);
    keys += 22;
  } else {
    const std::string line = "the quick brown fox jumps over the lazy dog 0123456789 abcd";
    run.text(line.c_str());
    for (std::size_t k = 0; k < line.size(); ++k) run.key(test::KW_BACKSPACE);
    keys += 2 * static_cast<int>(line.size());
  }
  return keys;
}

// Seconds for a run with `rounds` rounds; keys counts the keys of the rounds.
double timed_run(bool hangul, int rounds, long& keys, bool& empty_at_end) {
  EditorRun run;
  run.key(test::KW_ESC);
  // The document is modified in every run, so that the same question ends it.
  run.text("a");
  run.key(test::KW_BACKSPACE);
  if (hangul) {
    run.key(test::KW_SHIFT_SPACE, test::SHIFT_FLAG_LEFT);
    run.mem().queue_shift(0);
  }
  keys = 0;
  for (int r = 0; r < rounds; ++r) keys += queue_round(run, hangul);
  run.key(test::KW_ALT_X);
  run.key(test::KW_N);
  const auto start = std::chrono::steady_clock::now();
  run.run({},
          [&](Editor& ed) { empty_at_end = ed.text.store.edit_line.text[1] == ' ' && ed.text.store.line_count == 1; });
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TypingCost measure_typing(bool hangul, long wanted_keys) {
  const int per_round = hangul ? 82 : 118;
  const int rounds = static_cast<int>(std::max(1L, wanted_keys / per_round));
  TypingCost cost;
  double best_full = 1e9, best_empty = 1e9;
  bool ok = true;
  for (int attempt = 0; attempt < 5; ++attempt) {
    long keys = 0, none = 0;
    bool empty = false, empty_base = false;
    best_full = std::min(best_full, timed_run(hangul, rounds, keys, empty));
    best_empty = std::min(best_empty, timed_run(hangul, 0, none, empty_base));
    ok = ok && empty && empty_base;
    cost.keys = keys;
  }
  // Start-up and shutdown cost the same in both runs.
  cost.microseconds_per_key = (best_full - best_empty) * 1e6 / static_cast<double>(cost.keys);
  cost.ok = ok;
  return cost;
}

}  // namespace bom::bench
