/*
 * Queues keystrokes and wait conditions on an EditorRun, then reads back what the editor shows and
 * holds. The typing and waiting helpers only line things up; the editor takes them in when the run
 * starts, which screen_when_keys_run_out does, so they must be called first and in the order
 * wanted. The document readers need a live Editor, from a wait callback or the one given to run.
 */
#include "e2e/scenario.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "pc/temp_dir.h"

namespace bom::test {

void type_latin(EditorRun& run, const std::string& ascii) { run.text(ascii.c_str()); }

void type_hangul(EditorRun& run, const std::string& keys) {
  // Shift+Space toggles, so this relies on Latin mode at the start and leaves it on again; "gks"
  // between the two gives 한.
  run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
  run.text(keys.c_str());
  run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
  run.mem().queue_shift(0);  // Shift let go
}

void type_a_han_b_then(EditorRun& run, const std::string& second) {
  run.key(KW_ESC);
  type_latin(run, "a");
  type_hangul(run, "gks");
  type_latin(run, "b");
  run.key(KW_ENTER);
  type_latin(run, second);
}

void press(EditorRun& run, std::uint16_t key_word, int times) {
  for (int k = 0; k < times; ++k) run.key(key_word);
}

void wait_for_rows(EditorRun& run, std::vector<std::string> starts, unsigned idle_ms) {
  // The callback outlives this call, so it owns `starts`; `run` is held by reference.
  run.at_wait([&run, starts = std::move(starts), idle_ms] {
    std::istringstream rows(run.screen_text());
    // Begun afresh at each look: all the starts must stand on the same screen, in any order.
    std::vector<bool> found(starts.size(), false);
    for (std::string row; std::getline(rows, row);)
      for (std::size_t i = 0; i < starts.size(); ++i) found[i] = found[i] || row.rfind(starts[i], 0) == 0;
    if (std::find(found.begin(), found.end(), false) != found.end()) return false;
    // Set only now, so a caller may lift the limit while a slow command runs.
    run.mem().set_idle_limit(idle_ms);
    return true;
  });
}

void wait_for_text(EditorRun& run, std::string text, unsigned idle_ms) {
  run.at_wait([&run, text = std::move(text), idle_ms] {
    if (run.screen_text().find(text) == std::string::npos) return false;
    run.mem().set_idle_limit(idle_ms);
    return true;
  });
}

std::string status_row_of(const std::string& screen) {
  std::istringstream rows(screen);
  std::string row, last;
  while (std::getline(rows, row)) last = row;
  return last;
}

std::vector<std::string> document_lines(Editor& ed) {
  ed.text.store.store_edit_line();  // the line under the cursor lives in the edit line
  std::vector<std::string> lines;
  for (std::uint16_t i = 1; i <= ed.text.store.line_count; ++i) lines.emplace_back(ed.text.store.line_text(i));
  return lines;
}

std::string screen_when_keys_run_out(EditorRun& run, std::vector<std::string>* lines,
                                     const std::vector<std::string>& args) {
  TempDir where;
  const std::string path = where / "screen.txt";
  // The driver writes the screen just before it reports the hang-up, and
  // again when it is closed: the second one is turned off before shutdown.
  setenv("BOM_MEM_TEXT_DUMP", path.c_str(), 1);
  run.run(args, [&](Editor& ed) {
    unsetenv("BOM_MEM_TEXT_DUMP");
    if (lines) *lines = document_lines(ed);
  });
  // Cleared here too, should the callback not have been reached.
  unsetenv("BOM_MEM_TEXT_DUMP");
  return where.read("screen.txt");
}

std::string cut_pairs(EditorRun& run, Editor& ed) {
  // The line under the cursor: which of its columns are second bytes.
  ed.text.store.store_edit_line();
  const std::string_view text = ed.text.store.line_text(ed.text.store.cur_line);
  // Indexed by column, counted from 1, with room for the one just past the text. In "a한b" 한 is
  // bytes 1 and 2, so second[3] is set.
  std::vector<bool> second(text.size() + 2, false);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipping the second byte keeps it from being taken for a first one; a lone high byte at the
    // end marks nothing.
    if (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) second[++i + 1] = true;
  }
  const unsigned view_col = ed.text.cursor.view_col;
  if (view_col < second.size() && second[view_col]) return "view_col " + std::to_string(view_col) + " is a second byte";
  const unsigned column = ed.text.cursor.column();
  if (column < second.size() && second[column]) return "the cursor column " + std::to_string(column) + " is a second byte";
  // Only the cursor's row is checked; cells count from 0.
  const int row = ed.text.cursor.cursor_y - 1;
  BomMemCell left{}, right{};
  run.mem().read_cell(0, row, &left);
  // The document area ends in the screen's last column, one past win_right.
  run.mem().read_cell(ed.screen.crt().last_col(), row, &right);
  if (left.kind == BOM_MEM_CELL_WIDE_RIGHT) return "a right half at the left edge";
  if (right.kind == BOM_MEM_CELL_WIDE_LEFT) return "a left half at the right edge";
  return {};
}

}  // namespace bom::test
