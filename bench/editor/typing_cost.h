#pragma once
// The cost of one typed key through the whole editor on the mem driver: the
// Hangul automaton, dispatch, the edit and the redraw of the cursor row.

namespace bom::bench {

struct TypingCost {
  long keys = 0;
  double microseconds_per_key = 0;
  bool ok = false;  // the document ended as the keys should leave it
};

// hangul: 2-set syllables typed and taken back with Backspace; else Latin.
TypingCost measure_typing(bool hangul, long keys);

}  // namespace bom::bench
