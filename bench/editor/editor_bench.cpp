// Prints the editor's figures: a typed key, a paste, a window redraw, an idle
// editor's CPU, and a full-screen redraw through the terminal driver.
#include <cstdio>

#include "idle_cpu.h"
#include "paste_cost.h"
#include "redraw_cost.h"
#include "term_redraw.h"
#include "typing_cost.h"

int main() {
  using namespace bom::bench;
  for (bool hangul : {true, false}) {
    const TypingCost t = measure_typing(hangul, 10000);
    std::printf("typed key (%s, %ld keys, mem driver): %.2f us per key%s\n", hangul ? "2-set Hangul" : "Latin",
                t.keys, t.microseconds_per_key, t.ok ? "" : "  [the document did not end empty]");
    // The same keys with the journal on, the virtual clock at 60 ms a key:
    // what it adds is mostly the fdatasync of each flush, once a second of typing.
    const TypingCost j = measure_typing(hangul, 10000, true);
    const double added_us = (j.microseconds_per_key - t.microseconds_per_key) * static_cast<double>(j.keys);
    std::printf("typed key with the journal on (%s, %ld keys, %llu flushes): %.2f us per key, %.2f ms per flush%s\n",
                hangul ? "2-set Hangul" : "Latin", j.keys, static_cast<unsigned long long>(j.journal_flushes),
                j.microseconds_per_key, j.journal_flushes ? added_us / 1e3 / static_cast<double>(j.journal_flushes) : 0.0,
                j.ok ? "" : "  [the document did not end empty]");
  }
  const PasteCost p = measure_paste(1000);
  std::printf("paste of %d lines of Korean (%ld characters, mem driver): %.1f ms, %.0f lines/s, %.3g characters/s%s\n",
              p.lines, p.characters, p.milliseconds, p.lines / (p.milliseconds / 1e3),
              p.characters / (p.milliseconds / 1e3), p.ok ? "" : "  [the lines did not all arrive in order]");
  const RedrawCost r = measure_window_redraw(2000);
  std::printf("window redraw (Hangul, redraw_all, mem driver): %.1f us per redraw, %.3g cells/s%s\n",
              r.microseconds_per_redraw, r.cells_per_second, r.ok ? "" : "  [the window did not show the text]");
  const TermRedraw f = measure_term_redraw(500);
  if (f.error.empty())
    std::printf("full screen through the terminal driver into a pty: %.1f us per frame, %.3g cells/s\n",
                f.microseconds_per_frame, f.cells_per_second);
  else
    std::printf("full screen through the terminal driver: not measured: %s\n", f.error.c_str());
  const IdleCpu idle = measure_idle_cpu(5.0);
  if (idle.ok)
    std::printf("idle editor on the terminal driver: %.0f ms CPU in %.1f s (%.2f%% of one core)\n",
                idle.cpu_milliseconds, idle.wall_seconds, idle.cpu_milliseconds / (idle.wall_seconds * 10.0));
  else
    std::printf("idle editor on the terminal driver: not measured\n");
  return 0;
}
