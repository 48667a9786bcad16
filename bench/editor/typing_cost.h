#pragma once
// The cost of one typed key through the whole editor on the mem driver: the
// Hangul automaton, dispatch, the edit and the redraw of the cursor row.

#include <cstdint>

namespace bom::bench {

struct TypingCost {
  long keys = 0;
  double microseconds_per_key = 0;
  bool ok = false;  // the document ended as the keys should leave it
  std::uint64_t journal_flushes = 0;  // in one run, with the journal on
};

// hangul: 2-set syllables typed and taken back with Backspace; else Latin.
// The virtual clock moves 60 ms a key, as for a quick typist, so that with
// the journal on it is written and synced about once a second of typing
// (its directory is the run's program directory, in the temporary directory).
TypingCost measure_typing(bool hangul, long keys, bool journal = false);

}  // namespace bom::bench
