#include "edit/hanja/hanja_conversion.h"

#include "chars/korean_literal.h"
#include "edit/drawing/line_writing.h"
#include "edit/editor/editor.h"
#include "edit/hanja/hanja_choice.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto NO_GLYPH_BUNDLE = " 한자 자형 묶음이 준비되어 있지 않습니다."_j;
constexpr auto NO_HANJA_FOR_READING = " 그런 음을 가진 한자는 없습니다."_j;

// The reading of a Hanja code, or 0 when the code is no Hanja to turn back.
std::uint16_t reading_back(std::uint16_t code) {
  if (!is_hanja_lead(code & 0xFF)) return 0;
  return hanja_reading_of(code);
}

// The steps both callers share once the character is known to be no Hanja:
// the chosen candidate's code, or 0 (refused with its message, or cancelled).
std::uint16_t choose_for(Editor& ed, std::uint16_t code, HanjaChoicePlace place) {
  if (!ed.hanja_glyphs) {
    show_message(ed.text, ed.screen, ed.input, ed.ui, NO_GLYPH_BUNDLE.view());
    return 0;
  }
  HanjaCandidates candidates;
  if (!hanja_candidates(code, candidates)) {
    show_message(ed.text, ed.screen, ed.input, ed.ui, NO_HANJA_FOR_READING.view());
    return 0;
  }
  const int chosen = choose_hanja(ed, candidates, place);
  return chosen < 0 ? 0 : candidates.codes[chosen];
}

}  // namespace

void convert_hanja_in_text(Editor& ed) {
  const int col = ed.text.cursor.column();
  const std::uint16_t code = pair_at(ed.text.store.edit_line, col);
  if (const std::uint16_t reading = reading_back(code)) {
    put_pair(ed.text, col, reading);
    mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
    move_cursor_to(ed.text, ed.screen.geo, u16(col + 2), ed.text.store.cur_line);
    return;
  }
  if (ed.hanja_glyphs && code == 0) {
    ed.input.keyboard.beep();
    return;
  }
  const HanjaChoicePlace place{ed.screen.geo.center_col, 3, ed.text.cursor.cursor_char_x - 1,
                               ed.text.cursor.cursor_y - 1};
  // Without the glyph bundle the refusal comes first, on any character.
  const std::uint16_t hanja = choose_for(ed, code, place);
  if (hanja == 0) return;
  put_pair(ed.text, col, hanja);
  move_cursor_to(ed.text, ed.screen.geo, u16(col + 2), ed.text.store.cur_line);
  mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
}

int convert_hanja_in_prompt(Editor& ed, std::uint8_t* bytes, int column, int row) {
  const std::uint16_t code = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  std::uint16_t replacement = reading_back(code);
  if (replacement == 0) replacement = choose_for(ed, code, HanjaChoicePlace{column, row, column - 1, row - 1});
  if (replacement == 0) return 0;
  bytes[0] = replacement & 0xFF;
  bytes[1] = replacement >> 8;
  return 1;
}

}  // namespace bom
