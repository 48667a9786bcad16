/*
 * Draws the menu bar with its two rule lines and the status line on the last row, and flips the
 * modes that the status line shows. draw_status writes labels, mode words and the document name
 * but leaves the number cells alone; draw_status_numbers fills those, so a complete line needs
 * both. Fields sit at fixed columns and replace their old content only where they write, so a
 * shorter text has to be padded. The toggles change settings or keyboard state, and all but
 * toggle_line_protect redraw through draw_status.
 */
#include "ui/status_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "chars/korean_literal.h"
#include "config/settings.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"

namespace bom {
namespace {

constexpr auto MENU_BAR_TEXT =
    "  F)문서  C)실행  O)선택  Y)마당  B)블럭  I)삽입  E)입력  H)찾기  P)특수  봄.."_j;
constexpr std::uint8_t LINE_UNDER_MENU = 0x89;
constexpr std::uint8_t LINE_ABOVE_STATUS = 0x8A;
constexpr int MENU_BLANK_FROM = 60;
constexpr int STATUS_FIELDS_END = 80;  // columns from here on are blanked

// The numbers have five columns each, room for 65000 lines: the line number
// in 6..10 (right-aligned, so up to four digits keep a blank after 행), the
// count in 12..16 (four-wide as "%4d", a fifth digit taking the blank
// after it); the labels stay clear of both fields.
constexpr int LINE_NUMBER_COL = 6;
constexpr int LINE_COUNT_COL = 12;
constexpr int COLUMN_NUMBER_COL = 22;
constexpr auto LINE_LABEL = "    행"_j;
constexpr auto COLUMN_LABEL = "  열 "_j;
constexpr int COLUMN_LABEL_COL = 17;
constexpr auto INSERT_WORD = "   삽입 "_j;
constexpr auto INDENT_WORD = "  들임 "_j;
constexpr auto HANGUL_WORD = "  한글 "_j;
constexpr auto LATIN_WORD = "  영문 "_j;
constexpr auto PROTECT_WORD = "  선보호   "_j;
constexpr auto LIMIT_WORD = "  길이제한 "_j;

constexpr std::uint16_t HANGUL_ON_TONE_HZ = 500;
constexpr std::uint16_t HANGUL_OFF_TONE_HZ = 200;
constexpr std::uint16_t HANGUL_TONE_MS = 5;

// format must take exactly one unsigned value. Even ten digits fit into the 16 bytes.
void draw_number(Screen& screen, int col, const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  draw_text(screen, col, screen.crt().last_row(), text);
}

}  // namespace

void draw_menu_bar(Screen& screen) {
  CrtDriver& crt = screen.crt();
  const int last_col = crt.last_col();
  const int last_row = crt.last_row();
  // The menu text runs past column 60, so clearing has to come before drawing it or its end would
  // be wiped.
  if (MENU_BLANK_FROM <= last_col) crt.drv_clear_area(MENU_BLANK_FROM, 0, last_col, 0);
  draw_text(screen, 0, 0, MENU_BAR_TEXT.view());
  push_reverse(screen);
  for (int x = 0; x <= last_col; ++x) {
    crt.drv_put_char(x, 1, LINE_UNDER_MENU);
    crt.drv_put_char(x, last_row - 1, LINE_ABOVE_STATUS);
  }
  pop_reverse(screen);
}

std::string status_name_field(const char* doc_name) {
  std::string_view path(doc_name);
  std::string field;
  // The drive stays and the directories go: "C:\DOCS\NOTES." becomes "C:NOTES", padded with
  // blanks.
  if (path.size() >= 2 && path[1] == ':') {
    field.append(path.substr(0, 2));
    path.remove_prefix(2);
  }
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  // "NOTES." is how a name without an extension is held: the file has no dot.
  if (path.size() > 1 && path.back() == '.' && path != "..") path.remove_suffix(1);
  field.append(path);
  // This both pads a short name and cuts a long one, and the cut may split a two-byte character.
  field.resize(STATUS_NAME_WIDTH, ' ');
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (static_cast<std::uint8_t>(field[i]) < 0x80) continue;
    // A high byte in the last cell has lost its partner and becomes a blank. Otherwise the partner
    // is skipped, so that it is not taken for a first byte itself.
    if (i + 1 == field.size()) field[i] = ' ';
    else ++i;
  }
  return field;
}

void draw_status(const Settings& settings, const Text& text, Screen& screen, Input& input) {
  CrtDriver& crt = screen.crt();
  const int y = crt.last_row();
  const Settings& s = settings;
  // The labels leave columns 6 to 10, 12 to 16 and 22 to 24 untouched for the line number, the
  // line count and the column number.
  draw_text(screen, 0, y, LINE_LABEL.view());
  draw_text(screen, 11, y, "/");
  draw_text(screen, COLUMN_LABEL_COL, y, COLUMN_LABEL.view());
  // The blanks are as wide as the word, so columns 25 to 32 hold no remains of it once the mode is
  // off. The fields after it work the same way.
  draw_text(screen, 25, y, s.insert_mode ? INSERT_WORD.view() : "        ");
  draw_text(screen, 33, y, s.auto_indent ? INDENT_WORD.view() : "       ");
  draw_text(screen, 40, y, input.keyboard.hangul_mode ? HANGUL_WORD.view() : LATIN_WORD.view());
  std::string_view guard = "           ";
  // Line protection hides the length limit when both are set, as they share this field.
  if (s.line_protect) guard = PROTECT_WORD.view();
  else if (s.length_limit) guard = LIMIT_WORD.view();
  draw_text(screen, 47, y, guard);
  draw_text(screen, 58, y, text.doc.modified == 1 ? "  * " : "    ");
  draw_text(screen, 62, y, status_name_field(text.doc.doc_name.data()));
  // cur_area counts from 0 and shows as 1 to 3; a value of 3 shows as 1 again.
  const char area[4] = {' ', ' ', static_cast<char>('1' + (text.cur_area % 3)), '\0'};
  draw_text(screen, 77, y, area);
  for (int x = STATUS_FIELDS_END; x <= crt.last_col(); ++x) crt.drv_put_char(x, y, ' ');
}

void draw_line_count(Screen& screen, unsigned count) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%4u", std::min(count, MAX_STATUS_NUMBER));
  char field[16];
  // Padding to five cells wipes a former fifth digit: 12 gives "  12 " and 12345 fills the field.
  std::snprintf(field, sizeof field, "%-5s", digits);
  draw_text(screen, LINE_COUNT_COL, screen.crt().last_row(), field);
}

void draw_status_numbers(const Text& text, Screen& screen) {
  draw_number(screen, LINE_NUMBER_COL, "%5u", std::min<unsigned>(text.store.cur_line, MAX_STATUS_NUMBER));
  draw_line_count(screen, text.store.line_count);
  // The column the cursor shows on: the lead byte of a pair whose second
  // byte cursor_x stands on (a line that came back under a standing cursor).
  const int under = text.cursor.view_col + text.cursor.cursor_x - 1;
  // The range test has to come first, because under is the index into kind. If column 8 holds a
  // second byte, 7 is shown.
  const bool on_second = under >= 1 && under <= LINE_COLUMNS && text.store.edit_line.kind[under] == kSecondByte;
  draw_number(screen, COLUMN_NUMBER_COL, "%3u", static_cast<unsigned>(on_second ? under - 1 : under));
}

void toggle_insert(Settings& settings, const Text& text, Screen& screen, Input& input) {
  Settings& s = settings;
  s.insert_mode = s.insert_mode ? 0 : 1;
  draw_status(settings, text, screen, input);
}

void toggle_indent(Settings& settings, const Text& text, Screen& screen, Input& input) {
  Settings& s = settings;
  s.auto_indent = s.auto_indent ? 0 : 1;
  draw_status(settings, text, screen, input);
}

void toggle_length_limit(Settings& settings, const Text& text, Screen& screen, Input& input) {
  Settings& s = settings;
  // Under line protection the limit is forced off instead of flipped, since the two modes exclude
  // each other.
  if (s.line_protect == 1) s.length_limit = 0;
  else s.length_limit = s.length_limit ? 0 : 1;
  draw_status(settings, text, screen, input);
}

void toggle_line_protect(Settings& settings) {
  Settings& s = settings;
  s.line_protect = s.line_protect ? 0 : 1;
  // Switching protection on also ends the length limit. Nothing is drawn here, so the new state
  // shows at the next draw_status.
  if (s.line_protect == 1) s.length_limit = 0;
}

void toggle_hangul(Pc& pc, const Settings& settings, const Text& text, Screen& screen, Input& input) {
  // A reference to the keyboard's own mode, so the flip takes effect for input at once. The tone
  // is chosen from the new value: 500 Hz for on, 200 Hz for off.
  std::uint16_t& mode = input.keyboard.hangul_mode;
  mode = mode ? 0 : 1;
  pc.tone(mode ? HANGUL_ON_TONE_HZ : HANGUL_OFF_TONE_HZ, HANGUL_TONE_MS);
  draw_status(settings, text, screen, input);
}

}  // namespace bom
