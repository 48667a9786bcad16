#pragma once
// A paste of 1000 lines of Korean through the whole editor on the mem
// driver (the text key words a terminal's bracketed paste gives): how long
// it takes, and that it arrives in order and whole.

namespace bom::bench {

struct PasteCost {
  int lines = 0;
  long characters = 0;
  double milliseconds = 0;  // the paste alone (start-up and shutdown taken off)
  bool ok = false;          // every line arrived, in order
};

PasteCost measure_paste(int lines);

}  // namespace bom::bench
