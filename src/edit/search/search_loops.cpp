#include "edit/search/search_loops.h"

#include <algorithm>
#include <optional>

#include "edit/editor/editor.h"
#include "edit/search/find_next.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "text/line_pairs.h"
#include "ui/doc_window.h"
#include "chars/korean_literal.h"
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
  const KeyCode key = bottom_message(text, screen, input, ui, REPLACE_QUESTION).code;
  invert_match(text, screen, search);
  if (input.keyboard.hot_key_pending() || key == KEY_ESC) return Answer::kStop;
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

// What the edit line holds of the match's line.
struct MatchLine {
  enum State {
    kUnknown,  // loaded again before the replacement
    kLoaded,   // the stored line, just loaded
    kOpen,     // the replacements made in it so far, not stored yet
  };
  State state = kUnknown;
  int length = 0;  // kOpen: the text's length as the last search found it
  int bound = 0;   // kOpen: every column past it is a filler blank
  bool lone_byte = false;  // kLoaded, kOpen: the line holds a lead byte alone
};

// The open line's text as it would be stored, every column past bound
// being a filler blank (the same as text_to_store, without its walk from
// the last column).
std::string_view open_line_text(const EditLine& line, int bound) {
  int last = std::min(bound, LINE_COLUMNS);
  while (last > 0 && line.text[last] == ' ' && line.kind[last] == kSingleByte) --last;
  return {reinterpret_cast<const char*>(line.text.data() + 1), static_cast<std::size_t>(last)};
}

// Replaces the match the cursor stands after. False when the line would
// become too long (or, with line protection, the match cannot be moved):
// the line then stays as it was. With keep_open the line is left open for
// the next match in it: a replace-all stores each line once, as it leaves it.
bool replace_match(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search,
                   MatchLine& line, bool keep_open) {
  SearchState& s = search;
  LineStore& store = text.store;
  const int m = s.search_length, r = s.replacement_length;
  const int first = s.search_col - m + 1;
  const int length = line.state == MatchLine::kOpen ? line.length
                                                    : static_cast<int>(store.line_text(s.search_line).size());
  if (std::max(length, static_cast<int>(s.search_col)) - m + r > LINE_COLUMNS) {
    show_message(text, screen, input, ui, LINE_TOO_LONG);
    return false;
  }
  if (line.state == MatchLine::kUnknown) store.load_edit_line();
  // A replacement writes no lone byte: the line's first look holds for it.
  if (line.state != MatchLine::kOpen) line.lone_byte = after_lone_byte(store.edit_line, LINE_COLUMNS + 1);
  // Without line protection a replacement that fits can be refused only
  // after a lone byte; only a line that may be refused is kept for undoing.
  const bool may_fail =
      settings.line_protect == 1 || (r > 0 && line.lone_byte && after_lone_byte(store.edit_line, first));
  std::optional<EditLine> before;
  if (may_fail) before = store.edit_line;
  const BlockState block_before = text.block;
  const bool movable = limit_column(settings, text, first) > s.search_col;
  delete_columns(settings, text, first, s.search_col + 1);
  if (!movable || (r > 0 && open_columns(settings, text, first, r) != 1)) {
    if (before) store.edit_line = *before;
    text.block = block_before;
    show_message(text, screen, input, ui, LINE_TOO_LONG);
    return false;
  }
  write_replacement(text, search, first);
  // ^L repeats a replacement without the key that marks the document.
  mark_modified(settings, text, screen, input);
  line.state = MatchLine::kOpen;
  line.bound = std::max(length, static_cast<int>(s.search_col)) - m + r;
  if (!keep_open) {
    if (store.store_edit_line() != 1) return false;
    store.load_edit_line();
    line.state = MatchLine::kUnknown;
  }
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


// The same for a replace-all whose edit line holds the replacements of its
// line (kOpen): the rest of that line is searched in the edit line, as the
// store would hold it, and the lines after it in the store.
int find_next_in_open_line(SearchState& s, const LineStore& store, MatchLine& line) {
  if (line.state != MatchLine::kOpen) return find_next_in_text(s, store);
  const std::string_view text = open_line_text(store.edit_line, line.bound);
  line.length = static_cast<int>(text.size());
  if (s.after_match && s.pattern_length == 1) ++s.search_col;
  s.after_match = false;
  // The edit line's pairs are whole (a line left open holds only whole
  // replacements): its kinds are the text's.
  const int p = find_in_line(
      s, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), s.search_col,
      store.edit_line.kind.data() + 1);
  if (p != 0) {
    s.search_col = static_cast<std::uint16_t>(p + s.pattern_length - 1);
    s.after_match = true;
    if (s.search_col <= text.size()) return 1;
    // Found in the blanks past the line's end: on with the next line.
    if (s.search_line >= s.search_last_line) return 0;
    ++s.search_line;
    s.search_col = 1;
    s.after_match = false;
    return find_next_in_text(s, store);
  }
  // Nothing more in this line: the search goes on from the next, and stays
  // on this one when it finds nothing, as a search of the stored lines does.
  s.search_col = 1;
  const std::uint16_t searched = s.search_line;
  if (searched >= std::min<int>(s.search_last_line, store.line_count)) return 0;
  ++s.search_line;
  const int found = find_next_in_text(s, store);
  if (found == 0 && s.search_line == searched + 1) s.search_line = searched;
  return found;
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
  LineStore& store = text.store;
  if (store.store_edit_line() != 1) return;
  if (s.occurrence_count == 0) s.occurrence_count = 1;
  const bool all = s.has(SEARCH_REPLACE_ALL);
  bool matched = false;
  // Under A the line of the last replacement stays open in the edit line
  // until the search leaves it; the move stores it then, or the end does.
  // Not when a replacement could leave a pair broken (a text that ends in
  // a lone lead byte): such a line is refused at once, as it is stored.
  const auto lone_end = [](const auto& text, std::size_t n) {
    return ends_in_lone_byte(std::string_view(reinterpret_cast<const char*>(text.data()), n));
  };
  const bool keep_open =
      all && !lone_end(s.replacement_text, s.replacement_length) && !lone_end(s.search_pattern, s.pattern_length);
  MatchLine line;
  const auto close_line = [&] {
    if (line.state == MatchLine::kOpen && store.store_edit_line() == 1) store.load_edit_line();
  };
  while (true) {
    if (find_next_in_open_line(s, store, line) != 1) {
      close_line();
      if (!(all && matched)) show_message(text, screen, input, ui, NOT_FOUND);
      return;
    }
    matched = true;
    --s.occurrence_count;
    if (s.occurrence_count > 0 && !all) continue;
    const bool other_line = store.cur_line != s.search_line;
    place_after_match(text, screen.geo, search);
    if (other_line && keep_open) {
      // An open line that could not be stored keeps the cursor: it stays
      // in the edit line, and the replacing ends there.
      if (store.cur_line != s.search_line) return;
      line.state = MatchLine::kLoaded;
    }
    if (text.redraw_all && !all) redraw_window(pc, settings, text, screen, input, ui);
    if (!s.has(SEARCH_NO_ASK) && !all) {
      const Answer answer = ask_replace(text, screen, input, ui, search);
      if (answer == Answer::kStop) return;
      if (answer == Answer::kSkip) {
        s.occurrence_count = 1;
        continue;
      }
    }
    if (!replace_match(settings, text, screen, input, ui, search, line, keep_open)) {
      close_line();
      return;
    }
    if (!all) return;
    s.occurrence_count = 1;
  }
}

}  // namespace bom
