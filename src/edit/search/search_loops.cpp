#include "edit/search/search_loops.h"

#include <algorithm>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/search/find_next.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "ui/doc_window.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto NOT_FOUND = "그런 문자열이 없는데요."_j;
constexpr auto LINE_TOO_LONG = "행이 너무 커지네요."_j;
constexpr auto REPLACE_QUESTION = "새 문자열로 바꿀까요 (Y/N) ?"_j;

// Puts the cursor just after the match that find_next reported.
void place_after_match(Text& text, const ScreenGeometry& geo, SearchState& search) {
  const SearchState& s = search;
  place_cursor(text, geo, static_cast<std::uint16_t>(s.search_col + 1), s.search_line);
}

// Inverts the match's cells on the cursor row (as far as they are on screen).
void invert_match(const Text& text, Screen& screen, SearchState& search) {
  const SearchState& s = search;
  const int first = s.search_col - s.search_length + 1 - text.cursor.view_col;
  const int last = s.search_col - text.cursor.view_col;
  const int x1 = std::max(first, 0), x2 = std::min(last, screen.geo.win_right);
  if (x1 > x2) return;
  const int row = text.cursor.cursor_y - 1;
  screen.crt().drv_invert_area(x1, row, x2, row);
}

enum class Answer { kReplace, kSkip, kStop };

Answer ask_replace(Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search) {
  invert_match(text, screen, search);
  const int hot_key = bottom_message(text, screen, input, ui, REPLACE_QUESTION);
  invert_match(text, screen, search);
  const KeyCode key = input.keyboard.key_code;
  if (hot_key || key == KEY_ESC) return Answer::kStop;
  if (key == 'N' || key == 'n' || key == KEY_CTRL_N) return Answer::kSkip;
  return Answer::kReplace;
}

// Writes the replacement at columns first.. of the edit line, pairs with
// their kinds.
void write_replacement(Text& text_part, SearchState& search, int first) {
  const SearchState& s = search;
  EditLine& line = text_part.store.edit_line;
  const auto* text = reinterpret_cast<const std::uint8_t*>(s.replacement_text.data());
  for (int i = 0; i < s.replacement_length; ++i) {
    line.text[first + i] = text[i];
    if (is_lead_byte(text[i]) && i + 1 < s.replacement_length) {
      line.kind[first + i] = kLeadByte;
      line.text[first + i + 1] = text[i + 1];
      line.kind[first + i + 1] = kSecondByte;
      ++i;
    } else {
      line.kind[first + i] = is_lead_byte(text[i]) ? kLeadByte : kSingleByte;
    }
  }
}

// Replaces the match the cursor stands after. False when the line would
// become too long (or, with line protection, the match cannot be moved):
// the line then stays as it was.
bool replace_match(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search) {
  SearchState& s = search;
  LineStore& store = text.store;
  const int m = s.search_length, r = s.replacement_length;
  const int first = s.search_col - m + 1;
  const int length = static_cast<int>(store.line_text(s.search_line).size());
  if (std::max(length, static_cast<int>(s.search_col)) - m + r > LINE_COLUMNS) {
    show_message(text, screen, input, ui, LINE_TOO_LONG);
    return false;
  }
  store.load_edit_line();
  const EditLine before = store.edit_line;
  const BlockState block_before = text.block;
  const bool movable = limit_column(settings, text, first) > s.search_col;
  delete_columns(settings, text, first, s.search_col + 1);
  if (!movable || (r > 0 && open_columns(settings, text, first, r) != 1)) {
    store.edit_line = before;
    text.block = block_before;
    show_message(text, screen, input, ui, LINE_TOO_LONG);
    return false;
  }
  write_replacement(text, search, first);
  // ^L repeats a replacement without the key that marks the document.
  mark_modified(settings, text, screen, input);
  if (store.store_edit_line() != 1) return false;
  store.load_edit_line();
  move_cursor_to(text, screen.geo, static_cast<std::uint16_t>(first + r), s.search_line);
  s.search_col = static_cast<std::uint16_t>(first + r);
  s.after_match = false;
  text.redraw_all = true;
  return true;
}

// The next match that is text of its line. A search from past a line's end
// sees the line padded with blanks up to its start (a find may stop there),
// but those blanks are no text to replace: the search goes on at the next
// line.
int find_next_in_text(SearchState& s, const LineStore& store) {
  while (find_next(s, store) == 1) {
    if (s.search_col <= store.line_text(s.search_line).size()) return 1;
    if (s.search_line >= s.search_last_line) return 0;
    ++s.search_line;
    s.search_col = 1;
    s.after_match = false;
  }
  return 0;
}

}  // namespace

void run_find_loop(Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search) {
  SearchState& s = search;
  if (text.store.store_edit_line() != 1) return;
  if (s.occurrence_count == 0) s.occurrence_count = 1;
  while (true) {
    if (find_next(s, text.store) != 1) {
      show_message(text, screen, input, ui, NOT_FOUND);
      return;
    }
    if (--s.occurrence_count == 0) {
      place_after_match(text, screen.geo, search);
      return;
    }
  }
}

void run_replace_loop(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                      SearchState& search) {
  SearchState& s = search;
  if (text.store.store_edit_line() != 1) return;
  if (s.occurrence_count == 0) s.occurrence_count = 1;
  const bool all = s.has(SEARCH_REPLACE_ALL);
  bool matched = false;
  while (true) {
    if (find_next_in_text(s, text.store) != 1) {
      if (!(all && matched)) show_message(text, screen, input, ui, NOT_FOUND);
      return;
    }
    matched = true;
    --s.occurrence_count;
    if (s.occurrence_count > 0 && !all) continue;
    place_after_match(text, screen.geo, search);
    if (text.redraw_all && !all) redraw_window(pc, settings, text, screen, input, ui);
    if (!s.has(SEARCH_NO_ASK) && !all) {
      const Answer answer = ask_replace(text, screen, input, ui, search);
      if (answer == Answer::kStop) return;
      if (answer == Answer::kSkip) {
        s.occurrence_count = 1;
        continue;
      }
    }
    if (!replace_match(settings, text, screen, input, ui, search)) return;
    if (!all) return;
    s.occurrence_count = 1;
  }
}

}  // namespace bom
