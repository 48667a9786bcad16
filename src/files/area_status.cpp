/*
 * Builds the work-area status window from the current text, settings and heap, and rebuilds the
 * line records to gather free memory. Compaction runs under a small progress window, which
 * reallocate_line_records updates through a callback, and ends by opening the status window, so
 * its figures are those after the move. Each window is drawn between push_reverse and pop_reverse.
 */
#include "files/area_status.h"

#include <cstdio>
#include <string>
#include <vector>

#include "chars/foreign_chars.h"
#include "chars/korean_literal.h"
#include "config/settings.h"
#include "files/code_names.h"
#include "files/files.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "text/work_areas.h"
#include "ui/messages.h"
#include "ui/ui.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto CODE_LABEL = "  문서 코드 : "_j;

constexpr auto STATUS_TITLE = "작업영역 상태"_j;
// These five texts are printf formats: those with %8u go to draw_unsigned, those with %8lu to
// draw_long. The argument type must match the conversion, since snprintf cannot check it.
constexpr auto STATUS_MAX_LINES = " 최대 행수          :%8u"_j;
constexpr auto STATUS_LINE_COUNT = " 현재 행수          :%8u"_j;
constexpr auto STATUS_CUR_LINE = " 현재 행            :%8u"_j;
constexpr auto STATUS_CORE_AT_START = " 최대 작업영역 크기 :%8lu"_j;
constexpr auto STATUS_CORE_NOW = " 현재 남은 영역 크기:%8lu"_j;
constexpr auto COMPACTING = "현재 정리중인 행은..."_j;
constexpr auto CURSOR_CHAR = "  커서의 글자 : "_j;
constexpr auto BYTE_WORD = "바이트 "_j;

void draw_unsigned(Screen& screen, int col, int row, const char* format, unsigned value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  draw_text(screen, col, row, text);
}

void draw_long(Screen& screen, int col, int row, const char* format, unsigned long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  draw_text(screen, col, row, text);
}

// Callback for reallocate_line_records; context must be the Screen. Only multiples of three are
// drawn, so 6 appears and 7 does not. The fixed width of five lets a new number cover the one
// before.
void show_compaction_progress(void* context, std::uint16_t line) {
  if (line % 3 != 0) return;
  Screen& screen = *static_cast<Screen*>(context);
  char text[16];
  std::snprintf(text, sizeof text, "%5d", static_cast<int>(line));
  draw_text(screen, 26, 4, text);
}

// The code and form the document is written in: "문서 코드 : UTF-8 LF BOM",
// "문서 코드 : 조합 CR LF 1A".
std::string document_code_label(const Settings& settings, const Text& text_part) {
  const DocumentCode code = code_to_write(text_part.doc_files.file_code, settings.file_code);
  std::string text = std::string(CODE_LABEL.view()) + std::string(code_name(code.code));
  text += code.crlf ? " CR LF" : " LF";
  if (code.bom) text += " BOM";
  if (code.end_marker) text += " 1A";
  return text;
}

// What a foreign character under the cursor is, which its glyph may not
// show: "커서의 글자 : U+1F600", "커서의 글자 : 바이트 0xFF"; empty when the
// cursor is on no foreign character.
std::string cursor_char_label(Text& text_part) {
  // The window's scroll position and the cursor's place in it give the line column: view_col 41
  // and cursor_char_x 5 make 45.
  const int column = text_part.cursor.view_col + text_part.cursor.cursor_char_x - 1;
  // The last column is refused too, because the byte after it is read below.
  if (column < 1 || column >= LINE_COLUMNS) return {};
  const auto at = static_cast<std::size_t>(column);
  const EditLine& line = text_part.store.edit_line;
  // Only the first byte of a pair identifies the character; on any other column the label stays
  // empty.
  if (line.kind[at] != kLeadByte) return {};
  const char32_t c = text_part.doc_files.foreign_chars.char_of(line.text[at], line.text[at + 1]);
  if (c == 0) return {};
  char text[16];
  // A raw byte is held as FOREIGN_BYTE plus its value, so the subtraction gives the byte back:
  // FOREIGN_BYTE + 0xFF prints as 0xFF.
  if (is_foreign_byte(c)) std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(c - FOREIGN_BYTE));
  else std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  std::string label(CURSOR_CHAR.view());
  if (is_foreign_byte(c)) label += BYTE_WORD.view();
  return label + text;
}

}  // namespace

void show_area_status(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                      Files& files) {
  push_reverse(screen);
  // Worked out before the window opens, because a label takes row 15 and moves the window's bottom
  // from 15 to 16.
  const std::string cursor_char = cursor_char_label(text);
  open_window(screen, input, ui, 3, 7, 35, cursor_char.empty() ? 15 : 16);
  if (!cursor_char.empty()) draw_text(screen, 4, 15, cursor_char);
  draw_text(screen, 5, 8, STATUS_TITLE.view());
  draw_text(screen, 4, 9, document_code_label(settings, text));
  draw_unsigned(screen, 4, 10, STATUS_MAX_LINES.c_str(), text.store.max_lines);
  draw_unsigned(screen, 4, 11, STATUS_LINE_COUNT.c_str(), text.store.line_count);
  draw_unsigned(screen, 4, 12, STATUS_CUR_LINE.c_str(), text.store.cur_line);
  draw_long(screen, 4, 13, STATUS_CORE_AT_START.c_str(), files.core_at_start);
  draw_long(screen, 4, 14, STATUS_CORE_NOW.c_str(), pc.far_heap().free_bytes());
  pop_reverse(screen);
  wait_any_key(text, screen, input, ui, false);
  close_window(text, screen, input, ui);
}

void compact_area(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files) {
  LineStore& store = text.store;
  push_reverse(screen);
  open_window(screen, input, ui, 3, 3, 31, 5);
  draw_text(screen, 5, 4, COMPACTING.view());
  // The lines kept as they were read stay so at their new places.
  std::vector<std::uint16_t> as_read;
  // The 32-bit counter can pass 65535; a 16-bit one would wrap to 0 there and the loop would not
  // end.
  for (std::uint32_t i = 1; i <= store.line_count; ++i) {
    const std::uint8_t* record = store.line_table.get(i);
    if (!store.is_as_read(record)) continue;
    // The line number is kept, not the record's address: reallocation changes addresses but leaves
    // the numbering alone.
    as_read.push_back(static_cast<std::uint16_t>(i));
    // The mark belongs to the record's address, so it must go before that record is replaced.
    store.forget_as_read(record);
  }
  reallocate_line_records(pc.far_heap(), store.line_table, store.line_count, store.work_line.text.data(),
                          show_compaction_progress, &screen);
  // The table now gives the new records, and the marks are set again on those.
  for (const std::uint16_t i : as_read) store.keep_as_read(store.line_table.get(i));
  pop_reverse(screen);
  close_window(text, screen, input, ui);
  show_area_status(pc, settings, text, screen, input, ui, files);
}

}  // namespace bom
