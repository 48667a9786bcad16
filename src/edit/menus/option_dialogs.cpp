/*
 * Runs the dialogs of the Options menu, from the keyboard layout to the default extensions. The
 * alignment and print dialogs loop over the same steps: choose an item, change its value, redraw
 * the values under the highlight. Numbers go through ask_number, which joins the prompt,
 * read_number and a check from option_checks, and a number is stored only after it returns true.
 * Changes go straight into the editor's settings or its print target, so leaving a dialog does not
 * undo them. Both looping dialogs finish in end_dialog, which decides whether the Options menu
 * closes as well.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/editor/menu_state.h"
#include "edit/menus/option_checks.h"
#include "edit/menus/option_commands.h"
#include "edit/menus/pull_down.h"
#include "input/key_codes.h"
#include "print/print_modes.h"
#include "screen/drawing.h"
#include "ui/messages.h"
#include "ui/prompt.h"

namespace bom {

namespace {

constexpr auto kNotANumber = " 숫자로 써주세요."_j;

// Keyboard layout.
constexpr auto kTwoSet = " D 두벌식"_j;
constexpr auto kTwoSetHint = "보통 사용하고 계신 왼손 잡이용 한글 자판이 두벌식 입니다."_j;
constexpr auto kThreeSet = " S 세벌식"_j;
constexpr auto kThreeSetHint = "처음,가운데,끝 소리용 글쇠가 분리되어 있는 한글 자판이 세벌식 입니다."_j;
// choose() returns the index of the item, not its hot letter: 0 is kTwoSet and 1 is kThreeSet,
// which choose_keyboard_layout stores as 2 and 3.
constexpr MenuEntry kLayoutEntries[] = {item('D', kTwoSet, kTwoSetHint), item('S', kThreeSet, kThreeSetHint)};
// Left, top, right and bottom of the frame. Each entry takes one row inside it, so bottom is top
// plus the number of entries plus one: 6 + 2 + 1 = 9. Adding an entry means moving the bottom edge
// as well.
constexpr PullDownLayout kLayoutMenu{17, 6, 28, 9, kLayoutEntries};

// Block alignment.
constexpr auto kAlignLeft = " L 블럭 왼쪽   위치 :"_j;
constexpr auto kAlignLeftHint = "왼쪽 기준열을 정합니다."_j;
constexpr auto kAlignRight = " R 블럭 오른쪽 위치 :"_j;
constexpr auto kAlignRightHint = "오른쪽 기준열을 정합니다."_j;
constexpr auto kAlignIndent = " I 들여 쓰기   자수 :"_j;
constexpr auto kAlignIndentHint = "문단 형식 정렬시 문단의 첫줄의 들여쓰기 문자수를 정합니다."_j;
constexpr auto kAlignSpacing = " S 줄과 줄사이 빈줄 :"_j;
constexpr auto kAlignSpacingHint = "문단 형식 정렬시 줄과 줄사이의 빈줄 갯수 입니다."_j;
constexpr auto kAlignUnit = " T 정렬 방식        :"_j;
constexpr auto kAlignUnitHint = "문단 형식 정렬의 단위를 정합니다."_j;
constexpr auto kAskLeft = "왼쪽 위치를 써주세요."_j;
constexpr auto kAskRight = "오른쪽 위치를 써주세요."_j;
constexpr auto kAskIndent = "몇칸이나 들여 쓸까요?"_j;
constexpr auto kAskSpacing = "몇 줄이나 띄울까요?"_j;
constexpr auto kUnitChars = "문자단위"_j;
constexpr auto kUnitWords = "어절단위"_j;
constexpr auto kUnitCut = "자름어절"_j;
// The order is shared with the switch in block_align_settings and the rows in draw_align_values,
// so the three must change together.
constexpr MenuEntry kAlignEntries[] = {
    item('L', kAlignLeft, kAlignLeftHint), item('R', kAlignRight, kAlignRightHint),
    item('I', kAlignIndent, kAlignIndentHint), item('S', kAlignSpacing, kAlignSpacingHint),
    item('T', kAlignUnit, kAlignUnitHint)};
constexpr PullDownLayout kAlignDialog{17, 8, 49, 14, kAlignEntries};
constexpr int kAlignValueColumn = 40;

// Printing.
constexpr auto kPrintLeft = " L 시작 열   "_j;
constexpr auto kPrintLeftHint = "각 줄의 인쇄 시작 열을 정합니다."_j;
constexpr auto kPrintPaper = " G 종이 크기 "_j;
constexpr auto kPrintPaperHint = "종이의 줄 수를 써주세요."_j;
constexpr auto kPrintFirst = " T 시작 행   "_j;
constexpr auto kPrintFirstHint = "종이의 몇 번째 줄부터 인쇄를 할까요?"_j;
constexpr auto kPrintLast = " B 마침 행   "_j;
constexpr auto kPrintLastHint = "종이의 몇 번째 줄까지 인쇄를 할까요?"_j;
constexpr auto kPrintGap = " S 사이 공백 "_j;
constexpr auto kPrintGapHint = "줄과 줄사이 간격을 어느정도로 할까요?"_j;
constexpr auto kPrintMode = " R 인쇄 방식 "_j;
constexpr auto kPrintModeHint = "사용하고 계신 프린터에 알맞게 맞춰 주세요."_j;
constexpr auto kPrintPort = " P 병렬 포트 "_j;
constexpr auto kPrintPortHint = "프린터와 연결되어 있는 병렬포트의 번호를 써주세요."_j;
constexpr auto kAskPrintLeft = "왼쪽 시작 위치를 적어주세요."_j;
constexpr auto kAskPaper = "종이 길이가 몇 줄인가요?."_j;
constexpr auto kAskFirst = "인쇄를 시작할 줄을 적어주세요."_j;
constexpr auto kAskLast = "몇번째 줄까지 인쇄 할까요?"_j;
constexpr auto kAskGap = "줄간 크기를 어느정도로 할까요? "_j;
// Where the pages go besides the port, and the paper they are drawn on.
constexpr auto kPrintOutput = " O 출력 장소 "_j;
constexpr auto kPrintOutputHint = "인쇄한 내용을 보낼 곳을 정합니다: 병렬 포트, PDF, CUPS."_j;
constexpr auto kPrintName = " N 출력 이름 "_j;
constexpr auto kPrintNameHint = "PDF 화일 이름이나 CUPS 대기열 이름을 씁니다. 비우면 문서 이름이나 기본 대기열."_j;
constexpr auto kPrintSize = " Z 종이 규격 "_j;
constexpr auto kPrintSizeHint = "PDF 와 CUPS 로 인쇄할 종이를 A4 와 Letter 가운데에서 고릅니다."_j;
constexpr auto kAskPrintName = "PDF 화일 이름이나 인쇄 대기열 이름을 써주세요."_j;
constexpr auto kOutputPort = "병렬 포트"_j;
// Index 0 to 9 here is the case number in print_settings and the row offset in draw_print_values;
// an entry moved or inserted shifts both.
constexpr MenuEntry kPrintEntries[] = {
    item('L', kPrintLeft, kPrintLeftHint),   item('G', kPrintPaper, kPrintPaperHint),
    item('T', kPrintFirst, kPrintFirstHint), item('B', kPrintLast, kPrintLastHint),
    item('S', kPrintGap, kPrintGapHint),     item('R', kPrintMode, kPrintModeHint),
    item('P', kPrintPort, kPrintPortHint),   item('O', kPrintOutput, kPrintOutputHint),
    item('N', kPrintName, kPrintNameHint),   item('Z', kPrintSize, kPrintSizeHint)};
constexpr PullDownLayout kPrintDialog{17, 9, 49, 20, kPrintEntries};
constexpr int kPrintValueColumn = 32;
constexpr int kPrintValueEnd = 48;  // the last column inside the frame

// Print modes.
constexpr auto kModeHint0 = "조합형 한글 코드로 바로 출력합니다."_j;
constexpr auto kModeHint1 = "완성형 한글 코드로 바로 출력합니다."_j;
constexpr auto kModeHint2 = "조합형 한글 코드로 바로 출력합니다. 행간 공백 크기 조종이 가능합니다."_j;
constexpr auto kModeHint3 = "완성형 한글 코드로 바로 출력합니다. 행간 공백 크기 조종이 가능합니다."_j;
constexpr auto kModeHint4 = "화면 자형으로 인쇄 합니다.  8핀 도트 프린터"_j;
constexpr auto kModeHint5 = "화면 자형으로 인쇄 합니다. 24핀 도트 프린터"_j;
constexpr auto kModeHint6 = "화면 자형으로 인쇄 합니다. 레이져 젯/아주 작게"_j;
constexpr auto kModeHint7 = "화면 자형으로 인쇄 합니다. 레이져 젯/작게"_j;
constexpr auto kModeHint8 = "화면 자형으로 인쇄 합니다. 레이져 젯/보통"_j;
constexpr auto kModeHint9 = "화면 자형으로 인쇄 합니다. 레이져 젯/크게"_j;
// The modes have no hot letters: they are chosen with the cursor keys (the
// digits only mark the entries).
constexpr MenuEntry kModeEntries[] = {
    item('0', PRINT_MODE_LABELS[0], kModeHint0), item('1', PRINT_MODE_LABELS[1], kModeHint1),
    item('2', PRINT_MODE_LABELS[2], kModeHint2), item('3', PRINT_MODE_LABELS[3], kModeHint3),
    item('4', PRINT_MODE_LABELS[4], kModeHint4), item('5', PRINT_MODE_LABELS[5], kModeHint5),
    item('6', PRINT_MODE_LABELS[6], kModeHint6), item('7', PRINT_MODE_LABELS[7], kModeHint7),
    item('8', PRINT_MODE_LABELS[8], kModeHint8), item('9', PRINT_MODE_LABELS[9], kModeHint9)};
// The index of an entry is stored as the print mode itself, so the entries must stay in the order
// of the mode numbers.
constexpr PullDownLayout kModeMenu{31, 8, 50, 19, kModeEntries};

constexpr auto kAskExtensions = "초기치로 쓰일 화일 확장자를 써주세요."_j;

// Asks for a number starting from the current one; false when the prompt
// was left, or the answer refused (its message then shown).
template <typename Check>
bool ask_number(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, long current,
                const Check& check, long& value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%ld", current);
  if (!prompt_plain(text, screen, input, ui, question, buffer, 5)) return false;
  if (!read_number(buffer, value)) {
    show_message(text, screen, input, ui, kNotANumber);
    return false;
  }
  // value already holds the parsed number here, even if the check refuses it, so a caller may use
  // it only when the result is true.
  const std::string_view refusal = check(value);
  if (!refusal.empty()) {
    show_message(text, screen, input, ui, refusal);
    return false;
  }
  return true;
}

// The PDF file or the queue; an empty answer is kept (the default queue).
void ask_print_name(ConfigFile& config, Text& text, Screen& screen, Input& input, Ui& ui) {
  char buffer[80] = {};
  std::string& name = config.print_target.name;
  // At most 79 bytes go into the zeroed buffer of 80, so the prompt starts from a terminated text.
  // Leaving the prompt keeps the old name.
  std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 79), buffer);
  if (prompt_plain(text, screen, input, ui, kAskPrintName, buffer, 79)) name = buffer;
}

// The trailer overwrites what a longer old value left behind: when 120 becomes 8, the blanks after
// the 8 also cover the 2 and the 0. An empty trailer suits callers that clear the cells first.
void draw_number(Screen& screen, int column, int row, long value, const char* trailer) {
  char text[16];
  std::snprintf(text, sizeof text, "%ld%s", value, trailer);
  draw_text(screen, column, row, text);
}

void draw_align_values(Editor& ed) {
  const Settings& s = ed.settings();
  const int row = kAlignDialog.top + 1;
  draw_number(ed.screen, kAlignValueColumn, row, s.left_margin, "   ");
  draw_number(ed.screen, kAlignValueColumn, row + 1, s.right_margin, "   ");
  draw_number(ed.screen, kAlignValueColumn, row + 2, s.first_line_indent, "   ");
  draw_number(ed.screen, kAlignValueColumn, row + 3, s.line_spacing, "   ");
  const std::string_view units[] = {kUnitChars, kUnitWords, kUnitCut};
  // A unit of 3 or more is shown as the first one, so a stray stored number cannot index past the
  // table.
  draw_text(ed.screen, kAlignValueColumn, row + 4, units[s.format_unit < 3 ? s.format_unit : 0]);
}

void draw_print_values(Editor& ed) {
  const Settings& s = ed.settings();
  const int row = kPrintDialog.top + 1;
  const long numbers[] = {s.print_left_col, s.paper_lines, s.first_print_line, s.last_print_line, s.line_gap};
  for (int i = 0; i < 5; ++i) {
    // Clears columns 32 to 35 before the number goes in, since it is drawn without a trailer.
    ed.screen.crt().drv_clear_area(kPrintValueColumn, row + i, kPrintValueColumn + 3, row + i);
    draw_number(ed.screen, kPrintValueColumn, row + i, numbers[i], "");
  }
  std::string_view label = PRINT_MODE_LABELS[s.print_mode < PRINT_MODE_COUNT ? s.print_mode : 0];
  if (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  draw_text(ed.screen, kPrintValueColumn, row + 5, label);
  ed.screen.crt().drv_clear_area(kPrintValueColumn, row + 6, kPrintValueColumn + 3, row + 6);
  draw_number(ed.screen, kPrintValueColumn, row + 6, s.printer_port, "");
  const PrintTarget& target = ed.config.print_target;
  // Output, name and paper size vary more in width, so these three rows are cleared up to the
  // inner edge of the frame.
  for (int i = 7; i < 10; ++i) ed.screen.crt().drv_clear_area(kPrintValueColumn, row + i, kPrintValueEnd, row + i);
  const std::string_view outputs[] = {kOutputPort, "PDF", "CUPS"};
  // The enumerator's number is the index, so the table must list the outputs in the order of
  // PrintOutput.
  draw_text(ed.screen, kPrintValueColumn, row + 7, outputs[static_cast<int>(target.output)]);
  // Cut to 48 - 32 + 1 = 17 columns, or a long name would run over the frame.
  draw_text(ed.screen, kPrintValueColumn, row + 8, within_columns(target.name, kPrintValueEnd - kPrintValueColumn + 1));
  draw_text(ed.screen, kPrintValueColumn, row + 9, target.a4 ? "A4" : "Letter");
}

// The values drawn anew under the highlight.
void redraw_under_highlight(Editor& ed, void (*draw)(Editor&)) {
  const MenuItem highlighted = menu_item_at(ed.ui, menu_selected(ed.ui));
  const auto invert = [&] {
    ed.screen.crt().drv_invert_area(highlighted.column, highlighted.row, highlighted.column + highlighted.span,
                                    highlighted.row);
  };
  // Inverting the same area twice brings it back, so the first call takes the highlight off, the
  // values are drawn as on the other rows, and the second call puts the highlight over old and new
  // text alike. Without this pair the new value would stand out uninverted inside the bar.
  invert();
  draw(ed);
  invert();
}

// A dialog left by a key other than ESC closes the Options menu too.
void end_dialog(Input& input, MenuBarState& menu_bar, const Key& left_by) {
  // The hot key is tested by itself because it can end a dialog's loop right after an item was
  // handled, when choose() has not returned -1 and no key has left the menu.
  if (input.keyboard.hot_key_pending() || !left_by.is(KEY_ESC)) menu_bar.menu_done = 1;
}

}  // namespace

void choose_keyboard_layout(Editor& ed) {
  OpenPullDown menu(ed, kLayoutMenu, PullDown::kKeyboardLayout);
  // Overrides the item remembered from last time, so the highlight starts on the layout in use; a
  // stored value other than 3 selects the first entry.
  menu.select(ed.settings().keyboard_layout == 3 ? 1 : 0);
  const int chosen = menu.choose();
  if (chosen < 0) return;
  ed.settings().keyboard_layout = chosen == 1 ? 3 : 2;
  ed.menu_bar.menu_done = 1;
}

// Each accepted answer takes effect at once and the next check sees it. To move margins of 1 and
// 70 to 80 and 120, the right one has to be set first: a left margin of 80 is refused while the
// right one is still 70.
void block_align_settings(Editor& ed) {
  OpenPullDown menu(ed, kAlignDialog, PullDown::kBlockAlignDialog, draw_align_values);
  Settings& s = ed.settings();
  for (;;) {
    const int chosen = menu.choose();
    if (chosen < 0) break;
    long v = 0;
    const auto check = [&](AlignField field) {
      // s is held by reference so that the check reads the current settings; field is copied,
      // since the outer lambda's parameter is gone by the time the check runs.
      return [&s, field](long value) { return check_align_value(s, field, value); };
    };
    switch (chosen) {
      case 0:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskLeft, s.left_margin, check(AlignField::kLeftMargin), v))
          s.left_margin = static_cast<std::uint16_t>(v);
        break;
      case 1:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskRight, s.right_margin, check(AlignField::kRightMargin),
                       v))
          s.right_margin = static_cast<std::uint16_t>(v);
        break;
      case 2:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskIndent, s.first_line_indent,
                       check(AlignField::kFirstLineIndent), v))
          s.first_line_indent = static_cast<std::int16_t>(v);
        break;
      case 3:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskSpacing, s.line_spacing,
                       check(AlignField::kLineSpacing), v))
          s.line_spacing = static_cast<std::uint16_t>(v);
        break;
      default: s.format_unit = static_cast<std::uint16_t>((s.format_unit + 1) % 3); break;
    }
    // A pending hot key ends the dialog without a redraw, as the window is about to close.
    if (ed.input.keyboard.hot_key_pending()) break;
    redraw_under_highlight(ed, draw_align_values);
  }
  end_dialog(ed.input, ed.menu_bar, menu.left_by());
}

void choose_print_mode(Editor& ed) {
  OpenPullDown menu(ed, kModeMenu, PullDown::kPrintMode);
  // A stored mode past the last entry puts the highlight on entry 0, because select() falls back
  // to it for an index out of range.
  menu.select(ed.settings().print_mode);
  const int chosen = menu.choose();
  if (chosen >= 0) ed.settings().print_mode = static_cast<std::uint16_t>(chosen);
}

void print_settings(Editor& ed) {
  OpenPullDown menu(ed, kPrintDialog, PullDown::kPrintDialog, draw_print_values);
  Settings& s = ed.settings();
  for (;;) {
    const int chosen = menu.choose();
    if (chosen < 0) break;
    long v = 0;
    const auto check = [&](PrintField field) {
      return [&s, field](long value) { return check_print_value(s, field, value); };
    };
    switch (chosen) {
      case 0:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskPrintLeft, s.print_left_col,
                       check(PrintField::kLeftColumn), v))
          s.print_left_col = static_cast<std::uint16_t>(v);
        break;
      case 1:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskPaper, s.paper_lines, check(PrintField::kPaperLines),
                       v))
          s.paper_lines = static_cast<std::uint16_t>(v);
        break;
      case 2:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskFirst, s.first_print_line,
                       check(PrintField::kFirstLine), v))
          s.first_print_line = static_cast<std::uint16_t>(v);
        break;
      case 3:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskLast, s.last_print_line, check(PrintField::kLastLine),
                       v))
          s.last_print_line = static_cast<std::uint16_t>(v);
        break;
      case 4:
        if (ask_number(ed.text, ed.screen, ed.input, ed.ui, kAskGap, s.line_gap, check(PrintField::kLineGap), v))
          s.line_gap = static_cast<std::uint16_t>(v);
        break;
      // The mode menu closes when this returns, so the redraw below finds the print dialog's own
      // item highlighted again.
      case 5: choose_print_mode(ed); break;
      // Switches between 1 and 2; a stored value other than 1 becomes 1.
      case 6: s.printer_port = s.printer_port == 1 ? 2 : 1; break;
      case 7: {
        PrintOutput& output = ed.config.print_target.output;
        output = output == PrintOutput::kPort ? PrintOutput::kPdf
                 : output == PrintOutput::kPdf ? PrintOutput::kCups
                                               : PrintOutput::kPort;
        break;
      }
      case 8: ask_print_name(ed.config, ed.text, ed.screen, ed.input, ed.ui); break;
      default: ed.config.print_target.a4 = !ed.config.print_target.a4; break;
    }
    if (ed.input.keyboard.hot_key_pending()) break;
    redraw_under_highlight(ed, draw_print_values);
  }
  end_dialog(ed.input, ed.menu_bar, menu.left_by());
}

void edit_default_extensions(Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  char buffer[80];
  const std::string_view current = text_of(settings.default_extensions);
  // The zeroes left after the copied text end it, since a string_view carries no terminator of its
  // own.
  std::fill(std::begin(buffer), std::end(buffer), 0);
  std::copy(current.begin(), current.end(), buffer);
  if (!prompt_plain(text, screen, input, ui, kAskExtensions, buffer, 79)) return;
  // toupper is defined only for EOF and unsigned char values, so a byte above 127 held in a signed
  // char must be converted first. An answer of "txt" is stored as "TXT".
  for (char* c = buffer; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  set_text(settings.default_extensions, buffer);
}

}  // namespace bom
