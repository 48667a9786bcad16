/*
 * Shows the Options menu and keeps it open while its commands run. options_menu opens the window
 * with draw_values as its decoration, then loops: choose an item, run its command, redraw the
 * values beside the items. The loop ends when the user leaves the menu, when a hot key is pending
 * or when menu_done is set. The dialogs and switches are reached through run_command and the
 * command stored in each entry, so this code changes no setting itself.
 */
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"
#include "files/code_names.h"
#include "screen/drawing.h"

namespace bom {

namespace {

constexpr auto kHangulFontLabel = " H 한글 글꼴"_j;
constexpr auto kHangulFontHint = "화면에 출력하는 한글 자형을 변경합니다."_j;
constexpr auto kEnglishFontLabel = " F 영문 글꼴"_j;
constexpr auto kEnglishFontHint = "화면에 출력하는 알파벳 자형을 변경합니다."_j;
constexpr auto kKeyboardLabel = " K 한글 자판"_j;
constexpr auto kKeyboardHint = "두벌식과 세벌식중 한글 자판을 변경합니다."_j;
constexpr auto kCodeLabel = " C 한글 코드"_j;
// A document read from a file keeps that file's code: the setting is for new
// documents only.
constexpr auto kCodeHint = "새 문서를 저장할 한글 코드를 고릅니다. 읽어 온 문서는 제 코드대로 저장됩니다."_j;
constexpr auto kAlignLabel = " B 블럭 정렬"_j;
constexpr auto kAlignHint = "블럭 정렬 시에 사용되는 기준 값을 변경합니다."_j;
constexpr auto kPrintLabel = " I 문서 인쇄"_j;
constexpr auto kPrintHint = "문서 인쇄에 관한 사항들을 변경 합니다."_j;
constexpr auto kExtensionLabel = " E 문서 꼬리"_j;
constexpr auto kExtensionHint = "기본값으로 사용되는 화일 익스텐션을 변경합니다."_j;
constexpr auto kAutoLoadLabel = " P 시작 준비"_j;
constexpr auto kAutoLoadHint = "봄의 기동시 가장 최근에 작업하던 문서를 자동으로 읽어 들일지 정합니다."_j;
constexpr auto kBackupLabel = " M 문서 보험"_j;
constexpr auto kBackupHint = "문서 저장시 오래된 화일을 *.BAK 으로 보존할지를 결정합니다."_j;
constexpr auto kShellSaveLabel = " A 일단 저장"_j;
constexpr auto kShellSaveHint = "도스 이용시에 화일 저장여부를 물을지 결정합니다."_j;
constexpr auto kQuickLabel = " Q 신속 갱신"_j;
constexpr auto kQuickHint = "화면 갱신중에 글쇠(키) 입력이 있다면 입력에 즉각 대처할지 정합니다."_j;
constexpr auto kSaveLabel = " S 환경 저장"_j;
constexpr auto kSaveHint = "선택,실행,입력 차림판과 관련된 내용을 저장하여 봄의 기동시에 읽어 들입니다."_j;

constexpr auto kOn = "켬"_j;
constexpr auto kOff = "끔"_j;
// The blank that ends this label and the next covers the mark that ends kQuickWait, so cycling
// from the third state back to the first leaves no stray character.
constexpr auto kQuickOff = "끔 "_j;
constexpr auto kQuickOn = "켬 "_j;
constexpr auto kQuickWait = "켬'"_j;

// Each entry, separators included, takes one row from row 2 down: H is on row 2, the first
// separator on 4, C on 6, Q on 14. draw_values uses such rows as fixed numbers, so adding or
// moving an entry means changing them, and a new entry also moves the bottom edge in kLayout.
constexpr MenuEntry kEntries[] = {
    item('H', kHangulFontLabel, kHangulFontHint, Command::kChooseHangulFont),
    item('F', kEnglishFontLabel, kEnglishFontHint, Command::kChooseEnglishFont),
    SEPARATOR,
    item('K', kKeyboardLabel, kKeyboardHint, Command::kChooseKeyboardLayout),
    item('C', kCodeLabel, kCodeHint, Command::kToggleFileCode),
    item('B', kAlignLabel, kAlignHint, Command::kBlockAlignSettings),
    item('I', kPrintLabel, kPrintHint, Command::kPrintSettings),
    item('E', kExtensionLabel, kExtensionHint, Command::kEditDefaultExtensions),
    SEPARATOR,
    item('P', kAutoLoadLabel, kAutoLoadHint, Command::kToggleAutoLoadLast),
    item('M', kBackupLabel, kBackupHint, Command::kToggleBackupOnSave),
    item('A', kShellSaveLabel, kShellSaveHint, Command::kToggleSaveBeforeShell),
    item('Q', kQuickLabel, kQuickHint, Command::kCycleQuickUpdate),
    SEPARATOR,
    item('S', kSaveLabel, kSaveHint, Command::kSaveConfiguration),
};
constexpr PullDownLayout kLayout{16, 1, 36, 17, kEntries};
constexpr int kValueColumn = 31;

// The label of each file code the configuration accepts (FILE_CODES), as
// wide as the widest (UTF-8), so that a shorter one covers a longer one.
constexpr std::size_t kCodeLabelColumns = 5;
std::string file_code_label(std::uint16_t code) {
  std::string label(code_name(code));
  // Shorter names are padded with blanks; one of 5 or more bytes is left as it is.
  if (label.size() < kCodeLabelColumns) label.resize(kCodeLabelColumns, ' ');
  return label;
}

std::string_view on_off(std::uint16_t value) { return value ? std::string_view(kOn) : std::string_view(kOff); }

// The current values beside their items, inverted against the window.
void draw_values(Editor& ed) {
  const Settings& s = ed.settings();
  // The mode found on entry is put back at the end, so later drawing is unaffected.
  const std::uint16_t saved = ed.screen.crt().reverse_video();
  ed.screen.crt().set_reverse_video(0);
  draw_text(ed.screen, kValueColumn, 6, file_code_label(s.file_code));
  draw_text(ed.screen, kValueColumn, 11, on_off(s.auto_load_last));
  draw_text(ed.screen, kValueColumn, 12, on_off(s.backup_on_save));
  draw_text(ed.screen, kValueColumn, 13, on_off(s.save_before_shell));
  const std::string_view quick[] = {kQuickOff, kQuickOn, kQuickWait};
  // A stored value of 3 or more is shown as off.
  draw_text(ed.screen, kValueColumn, 14, quick[s.quick_update < 3 ? s.quick_update : 0]);
  ed.screen.crt().set_reverse_video(saved);
}

}  // namespace

Key options_menu(Editor& ed) {
  OpenPullDown menu(ed, kLayout, PullDown::kOptions, draw_values);
  for (;;) {
    const int index = menu.choose();
    if (index < 0) return menu.left_by();
    // index leaves out the separators, and item() counts the same way: K, after the first
    // separator, is item 2.
    run_command(ed, menu.item(index).command);
    // In neither case did a key leave this menu, so an empty Key is returned instead of left_by().
    if (ed.input.keyboard.hot_key_pending() || ed.menu_bar.menu_done) return {};
    // The values are drawn anew with the highlight off for a moment.
    const MenuItem highlighted = menu_item_at(ed.ui, menu_selected(ed.ui));
    const auto invert = [&] {
      ed.screen.crt().drv_invert_area(highlighted.column, highlighted.row, highlighted.column + highlighted.span,
                                      highlighted.row);
    };
    invert();
    draw_values(ed);
    invert();
  }
}

}  // namespace bom
