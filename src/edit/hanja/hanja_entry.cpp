#include "edit/hanja/hanja_entry.h"

#include <string_view>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/hanja/hanja_dictionary.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

// Columns center_col - 26 .. center_col - 15, inside the frame.
constexpr std::size_t NUMBERS_SHOWN = 12;

constexpr auto UNREADABLE_ENTRY = " 한자 사전에서 이 글자를 읽을 수 없습니다."_j;

// At most max bytes of text, never half a two-byte character, so that a
// damaged record stays inside the window.
std::string_view whole_characters(std::string_view text, std::size_t max) {
  std::size_t n = 0;
  while (n < text.size()) {
    const std::size_t width = static_cast<std::uint8_t>(text[n]) > 0x7F ? 2 : 1;
    if (n + width > max || n + width > text.size()) break;
    n += width;
  }
  return text.substr(0, n);
}

}  // namespace

void show_hanja_entry(Editor& ed, std::uint16_t code) {
  if (ed.hanja_dic_file == nullptr) {
    ed.input.keyboard.beep();
    return;
  }
  const KeyCode key = ed.input.keyboard.key_code;
  const std::optional<DictionaryRecord> record = read_dictionary_record(ed.hanja_dic_file, code);
  if (!record) {
    show_message(ed.text, ed.screen, ed.input, ed.ui, UNREADABLE_ENTRY.view());
    ed.input.keyboard.key_code = key;
    return;
  }
  const int cc = ed.screen.geo.center_col;
  push_reverse(ed.screen);
  open_window(ed.screen, ed.input, ed.ui, cc - 37, 3, cc - 14, 8);
  ed.screen.crt().drv_put_wide_char(cc - 35, 4, code);
  // Numbers of a damaged record may be wider than the window: they are cut
  // at its frame.
  const std::string numbers = dictionary_numbers_text(*record);
  draw_text(ed.screen, cc - 26, 4, std::string_view(numbers).substr(0, NUMBERS_SHOWN));
  draw_text(ed.screen, cc - 35, 6, whole_characters(record->first_text, DICTIONARY_FIRST_TEXT_BYTES - 1));
  draw_text(ed.screen, cc - 35, 7, whole_characters(record->second_text, DICTIONARY_SECOND_TEXT_BYTES - 1));
  pop_reverse(ed.screen);
  wait_any_key(ed.text, ed.screen, ed.input, ed.ui, false);
  ed.input.keyboard.key_code = key;
  close_window(ed.text, ed.screen, ed.input, ed.ui);
}

}  // namespace bom
