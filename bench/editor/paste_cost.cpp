/*
 * Times a paste by running the whole editor twice, once with the text and once without, and
 * subtracting. Keys and paste are queued before the clock starts, then the run plays them through
 * to the exit, where a callback compares the document with what was sent.
 */
#include "paste_cost.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"

namespace bom::bench {

namespace {

using test::EditorRun;

std::string pasted_line(int i) { return "줄 " + std::to_string(i) + " 봄 여름 가을 겨울 한글 입력기로 붙여 넣은 글"; }

// Seconds for a run pasting `lines` lines; ok when the document holds them.
double timed_run(int lines, bool& ok) {
  EditorRun run;
  // Typing and erasing a letter leaves even the run without a paste modified, so Alt+X and N end
  // both kinds of run alike.
  run.key(test::KW_ESC);
  run.text("a");
  run.key(test::KW_BACKSPACE);
  std::string text;
  for (int i = 1; i <= lines; ++i) text += pasted_line(i) + "\n";
  if (!text.empty()) run.mem().queue_paste(text.c_str());
  run.key(test::KW_ALT_X);
  run.key(test::KW_N);
  const auto start = std::chrono::steady_clock::now();
  run.run({}, [&](Editor& ed) {
    ed.text.store.store_edit_line();
    // Each pasted line ends with a newline, which leaves an empty line after the last: 1000 lines
    // give a count of 1001.
    ok = ed.text.store.line_count == lines + 1;
    const std::string words = std::string(" 봄 여름 가을 겨울 한글 입력기로 붙여 넣은 글"_j.view());
    for (int i = 1; ok && i <= lines; ++i)
      ok = ed.text.store.line_text(static_cast<std::uint16_t>(i)) ==
           std::string("줄 "_j.view()) + std::to_string(i) + words;
  });
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

PasteCost measure_paste(int lines) {
  PasteCost cost;
  cost.lines = lines;
  for (int i = 1; i <= lines; ++i) {
    // Characters, not bytes: every non-ASCII character here is three UTF-8 bytes.
    const std::string line = pasted_line(i);
    for (unsigned char c : line) cost.characters += (c & 0xC0) != 0x80;
    ++cost.characters;  // the line end
  }
  // The fastest of three attempts stands for each kind of run, which keeps passing system load out
  // of the difference.
  double best_full = 1e9, best_empty = 1e9;
  bool ok = true;
  for (int attempt = 0; attempt < 3; ++attempt) {
    bool full_ok = false, empty_ok = false;
    best_full = std::min(best_full, timed_run(lines, full_ok));
    best_empty = std::min(best_empty, timed_run(0, empty_ok));
    ok = ok && full_ok;
  }
  cost.milliseconds = (best_full - best_empty) * 1e3;
  cost.ok = ok;
  return cost;
}

}  // namespace bom::bench
