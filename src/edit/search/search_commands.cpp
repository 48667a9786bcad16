#include "edit/search/search_commands.h"

#include <cstring>

#include "edit/editor/editor.h"
#include "edit/search/search_loops.h"
#include "edit/search/search_options.h"
#include "files/document_lines.h"
#include "ui/status_line.h"
#include "chars/korean_literal.h"
#include "ui/messages.h"
#include "ui/prompt.h"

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

// For one command the search and replacement texts hold the active
// document's codes (entered in its table, or the stand-in where it cannot
// hold them), and afterwards their own again. A text the command left as it
// came into a document without foreign characters gets its own codes back.
class TextsInDocument {
 public:
  TextsInDocument(const Settings& settings, Text& text, SearchState& search)
      : text_(text), search_(search), kept_(search) {
    SearchState& s = search;
    target_ = foreign_chars_to_fill(settings, text);
    for (auto* text : {s.search_text.data(), s.replacement_text.data()})
      carry_foreign_chars(reinterpret_cast<std::uint8_t*>(text), std::strlen(text), s.text_chars, target_);
    entered_ = s;
  }
  ~TextsInDocument() {
    SearchState& s = search_;
    if (!target_ && s.search_text == entered_.search_text && s.replacement_text == entered_.replacement_text) {
      s.search_text = kept_.search_text;
      s.replacement_text = kept_.replacement_text;
      return;
    }
    ForeignChars own;
    for (auto* text : {s.search_text.data(), s.replacement_text.data()})
      carry_foreign_chars(reinterpret_cast<std::uint8_t*>(text), std::strlen(text), text_.doc_files.foreign_chars,
                          &own);
    s.text_chars = std::move(own);
  }
  TextsInDocument(const TextsInDocument&) = delete;
  TextsInDocument& operator=(const TextsInDocument&) = delete;

 private:
  Text& text_;
  SearchState& search_;
  SearchState kept_;     // the texts in their own codes, as they came
  SearchState entered_;  // as they went into the document
  ForeignChars* target_ = nullptr;
};

}  // namespace

void find_text(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search) {
  const TextsInDocument in_document(settings, text, search);
  SearchState& s = search;
  s.last_search_op = SEARCH_OP_NONE;
  if (prompt_text(text, screen, input, ui, SEARCH_QUESTION, s.search_text.data(), SEARCH_TEXT_BYTES) != 1) return;
  if (!ask_options(settings, text, screen, input, ui, search, FIND_HINT)) return;
  if (settle_search(text, search, SEARCH_OP_FIND)) run_find_loop(text, screen, input, ui, search);
}

void replace_text(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                  SearchState& search) {
  const TextsInDocument in_document(settings, text, search);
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
  const TextsInDocument in_document(settings, text, search);
  make_search_pattern(s);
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
