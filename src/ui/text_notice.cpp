/*
 * Turns the keyboard's counts of characters that could not go in as they came into a Johab
 * sentence and lays it over the bottom row. show_if_due saves the row's cells before drawing and
 * sets shown_; end puts the same cells back and clears it, so a second notice cannot overwrite the
 * saved row while the first still shows.
 */
#include "ui/text_notice.h"

#include "chars/korean_literal.h"
#include "chars/unicode_johab.h"
#include "input/input.h"
#include "screen/crt_driver.h"
#include "screen/screen.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto UNHELD_BEFORE = " 조합형에 없는 글자 "_j;
constexpr auto UNHELD_AFTER = "자를 "_j;
constexpr auto UNHELD_END = " 로 넣었습니다. "_j;
constexpr auto UNPLACED_BEFORE = " 줄에 자리가 없어 "_j;
constexpr auto UNPLACED_END = "자를 넣지 못했습니다. "_j;
constexpr auto REFUSED_BEFORE = " 글자를 받지 않는 곳이라 "_j;
constexpr auto REFUSED_END = "자를 버렸습니다. "_j;

}  // namespace

// Each count above zero adds its own sentence, in this fixed order: 2, 0, 1 gives the first and
// the third, joined in one line.
std::string text_notice(int unheld, int unplaced, int refused) {
  std::string text;
  if (unheld > 0) {
    const std::uint16_t stand_in = unheld_stand_in_johab();
    text += UNHELD_BEFORE.view();
    text += std::to_string(unheld);
    text += UNHELD_AFTER.view();
    // Johab text holds a two-byte character high byte first.
    text += static_cast<char>(stand_in >> 8);
    text += static_cast<char>(stand_in & 0xFF);
    text += UNHELD_END.view();
  }
  if (unplaced > 0) {
    text += UNPLACED_BEFORE.view();
    text += std::to_string(unplaced);
    text += UNPLACED_END.view();
  }
  if (refused > 0) {
    text += REFUSED_BEFORE.view();
    text += std::to_string(refused);
    text += REFUSED_END.view();
  }
  return text;
}

void TextNotice::show_if_due(Screen& screen, Input& input) {
  Keyboard& kb = input.keyboard;
  if (shown_ || (kb.unheld_characters == 0 && kb.unplaced_characters == 0 && kb.refused_characters == 0)) return;
  // The counts stay untouched until the text has stopped, so one notice sums up the whole paste.
  if (kb.text_waiting()) return;
  const std::string text = text_notice(kb.unheld_characters, kb.unplaced_characters, kb.refused_characters);
  kb.unheld_characters = 0;
  kb.unplaced_characters = 0;
  kb.refused_characters = 0;
  CrtDriver& crt = screen.crt();
  const int row = crt.last_row();
  // last_col counts from 0 and a cell takes 16 bytes: last_col 79 needs 80 * 16 = 1280.
  saved_row_.assign(static_cast<std::size_t>(crt.last_col() + 1) * 16, 0);
  crt.drv_save_area(0, row, crt.last_col(), row, saved_row_.data());
  show_hint(screen, text);
  shown_ = true;
}

void TextNotice::end(Screen& screen) {
  if (!shown_) return;
  CrtDriver& crt = screen.crt();
  const int row = crt.last_row();
  crt.drv_restore_area(0, row, crt.last_col(), row, saved_row_.data());
  shown_ = false;
}

}  // namespace bom
