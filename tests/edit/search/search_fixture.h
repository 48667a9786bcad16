#pragma once
// The edit fixture with a search set up as the prompts would leave it.
#include <cstring>
#include <string>

#include "edit/editor/editor.h"
#include "edit/search/search_options.h"
#include "edit_fixture.h"

namespace bom::test {

class SearchTest : public EditTest {
 protected:
  // The texts and options as typed, then parse_search_options from the cursor.
  void search_for(const std::string& text, const std::string& options = "", const std::string& replacement = "") {
    SearchState& s = ed.search;
    std::memset(s.search_text.data(), 0, s.search_text.size());
    std::memset(s.replacement_text.data(), 0, s.replacement_text.size());
    std::memset(s.search_options.data(), 0, s.search_options.size());
    std::memcpy(s.search_text.data(), text.data(), text.size());
    std::memcpy(s.replacement_text.data(), replacement.data(), replacement.size());
    std::memcpy(s.search_options.data(), options.data(), options.size());
    s.search_length = static_cast<std::uint16_t>(text.size());
    s.replacement_length = static_cast<std::uint16_t>(replacement.size());
    parse_search_options(ed.text, ed.search);
  }
  void keys(std::initializer_list<std::uint16_t> words) {
    for (std::uint16_t w : words) mem->queue_key(w, 0);
  }
  // From now on the screen is kept in `seen` when a dialog first finds no
  // more keys (the dialog then gets Esc).
  void keep_screen_at_wait() {
    when_keys_run_out([this] {
      if (seen.empty()) seen = screen_text();
    });
  }
  std::string seen;
};

inline constexpr std::uint16_t KW_Y = 0x1579;
inline constexpr std::uint16_t KW_N = 0x316E;
inline constexpr std::uint16_t KW_SHIFT_N = 0x314E;
inline constexpr std::uint16_t KW_CTRL_N = 0x310E;
inline constexpr std::uint16_t KW_SPACE = 0x3920;

}  // namespace bom::test
