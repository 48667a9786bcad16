#pragma once
// A fresh editor on a fresh virtual PC with a document of a few lines, the
// headless mem driver bound (the status line and message windows draw), and
// helpers that read the document back and type into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "mem/bom_mem_control.h"

namespace bom::test {

inline constexpr std::uint16_t KW_ENTER = 0x1C0D;
inline constexpr std::uint16_t KW_ESC = 0x011B;

// Johab bytes of a literal as a std::string.
template <class Literal>
std::string johab(const Literal& literal) {
  return std::string(literal.view());
}
// The 16-bit code of a two-byte character (lead byte low).
std::uint16_t code_of(std::string_view pair);

class EditTest : public testing::Test {
 protected:
  EditTest();
  void SetUp() override;

  // The document; the cursor on line 1, column 1, the view at the start.
  void doc(const std::vector<std::string>& lines);
  // Moves the cursor the editor's way; the test fails when it cannot.
  void at(int col, int line);
  // The document as it stands, the current line taken from the edit line.
  std::vector<std::string> text() const;
  std::string cur_text() const;
  int col() const { return ed.text.cursor.column(); }
  int line() const { return ed.text.store.cur_line; }

  // A document window of this many columns or rows.
  void window_width(int width);
  void window_height(int height);

  // Types ASCII text with type_char, as the dispatcher does.
  void type(std::string_view ascii);
  // A finished syllable as the main loop stores it: begun (state 0), then
  // complete (state 2). Returns what place_syllable_start returned.
  int type_syllable(std::string_view pair);

  // The kinds of the edit line are those its bytes give from column 1.
  testing::AssertionResult pairs_whole() const;

  // Runs look when a dialog waits for a key that is not there; the dialog
  // then gets Esc.
  void when_keys_run_out(std::function<void()> look) { pc.set_hang_up_handler(std::move(look)); }
  std::string screen_text() const;

  Pc pc;
  Editor ed;
  const BomMemControl* mem = nullptr;
};

}  // namespace bom::test
