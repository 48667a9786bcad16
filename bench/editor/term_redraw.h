#pragma once
// A full-screen redraw through the terminal driver into a pseudo-terminal:
// every cell changed and sent, half of the rows Latin, half Hangul.

#include <string>

namespace bom::bench {

struct TermRedraw {
  int frames = 0;
  double microseconds_per_frame = 0;
  double cells_per_second = 0;
  std::string error;  // empty when measured
};

TermRedraw measure_term_redraw(int frames);

}  // namespace bom::bench
