#include "edit/search/search_commands.h"

#include <cstring>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/search/search_loops.h"
#include "edit/search/search_options.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto SEARCH_QUESTION = "검색 문자열"_j;
constexpr auto REPLACEMENT_QUESTION = "치환 문자열"_j;
constexpr auto OPTIONS_QUESTION = "검색 방법"_j;
constexpr auto FIND_HINT = "G:전체에서  L:블럭에서  n:n번째  U:대소 안 구별  N:묻지않기  W:독립문자열만"_j;
constexpr auto REPLACE_HINT = "G:전체  L:블럭  n:n번째  U:'A'='a'  N:묻지않기  W:독립문자  A:몽땅치환"_j;

// The options prompt under its hint. The options are letters and digits, so
// they are read without Hangul input.
bool ask_options(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search,
                 std::string_view hint) {
  show_hint(screen, hint);
  const int answered =
      prompt_plain(text, screen, input, ui, OPTIONS_QUESTION, search.search_options.data(), SEARCH_OPTION_CHARS);
  draw_status(settings, text, screen, input);
  return answered == 1;
}

// After the prompts: the lengths, the options, and the command to repeat.
bool settle_search(const Text& text, SearchState& search, SearchOp op) {
  SearchState& s = search;
  s.search_length = static_cast<std::uint16_t>(std::strlen(s.search_text.data()));
  s.replacement_length = static_cast<std::uint16_t>(std::strlen(s.replacement_text.data()));
  parse_search_options(text, search);
  if (s.search_length == 0) return false;
  s.last_search_op = op;
  return true;
}

}  // namespace

void find_text(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search) {
  SearchState& s = search;
  s.last_search_op = SEARCH_OP_NONE;
  if (prompt_text(text, screen, input, ui, SEARCH_QUESTION, s.search_text.data(), SEARCH_TEXT_BYTES) != 1) return;
  if (!ask_options(settings, text, screen, input, ui, search, FIND_HINT)) return;
  if (settle_search(text, search, SEARCH_OP_FIND)) run_find_loop(text, screen, input, ui, search);
}

void replace_text(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                  SearchState& search) {
  SearchState& s = search;
  s.last_search_op = SEARCH_OP_NONE;
  if (prompt_text(text, screen, input, ui, SEARCH_QUESTION, s.search_text.data(), SEARCH_TEXT_BYTES) != 1) return;
  if (prompt_text(text, screen, input, ui, REPLACEMENT_QUESTION, s.replacement_text.data(), SEARCH_TEXT_BYTES) != 1)
    return;
  if (!ask_options(settings, text, screen, input, ui, search, REPLACE_HINT)) return;
  if (settle_search(text, search, SEARCH_OP_REPLACE)) run_replace_loop(pc, settings, text, screen, input, ui, search);
}

void repeat_search(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                   SearchState& search) {
  SearchState& s = search;
  if (s.last_search_op == SEARCH_OP_NONE) return;
  s.occurrence_count = 1;
  s.search_col = text.cursor.column();
  s.search_line = text.store.cur_line;
  s.search_last_line = text.store.line_count;
  s.after_match = false;
  if (s.last_search_op == SEARCH_OP_FIND) {
    run_find_loop(text, screen, input, ui, search);
  } else {
    run_replace_loop(pc, settings, text, screen, input, ui, search);
  }
}

}  // namespace bom
