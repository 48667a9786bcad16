/*
 * Opens a document of wide text in a full editor run and times repeated window redraws from inside
 * the run's callback, while the editor is still up. The queued Alt+X ends the run without a
 * question, as nothing was edited.
 */
#include "redraw_cost.h"

#include <chrono>
#include <string>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"
#include "ui/doc_window.h"

namespace bom::bench {

RedrawCost measure_window_redraw(int redraws) {
  test::EditorRun run;
  // Forty lines of 39 syllables: every row of the window full of Hangul.
  const std::string syllables = std::string("봄날에한글로적은글월"_j.view());  // 10 syllables
  std::string document;
  for (int line = 0; line < 40; ++line) {
    // A syllable takes two bytes, so 78 bytes are 39 syllables. The index steps by 2 and wraps at
    // 20, starting the ten syllables over.
    std::string text;
    for (int k = 0; text.size() < 78; k = (k + 2) % static_cast<int>(syllables.size()))
      text += syllables.substr(static_cast<std::size_t>(k), 2);
    document += text + "\r\n";
  }
  document += '\x1a';
  run.docs().write("spring.txt", document);
  run.key(test::KW_ALT_X);
  RedrawCost cost;
  cost.redraws = redraws;
  run.run({"spring.txt"}, [&](Editor& ed) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < redraws; ++k) {
      // Set before each pass, so that no pass depends on what the previous one left in the flag.
      ed.text.redraw_all = true;
      redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int cells = (ed.screen.geo.win_height + 1) * (ed.screen.crt().last_col() + 1);
    cost.microseconds_per_redraw = seconds * 1e6 / redraws;
    cost.cells_per_second = cells * static_cast<double>(redraws) / seconds;
    cost.ok = run.row_text(ed.screen.geo.win_top - 1).rfind("봄날에한글로적은글월", 0) == 0;
  });
  return cost;
}

}  // namespace bom::bench
