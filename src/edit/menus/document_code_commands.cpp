/*
 * Lets the user pick one of four text codes from a small window, either to read the document's
 * file again in that code or to choose the code its saves use. Both commands go through pick_code,
 * which turns the chosen row into a file code by way of kCodes, so kCodes and the two entry tables
 * must keep the same order. Reading again asks before it drops changes; choosing the save code
 * hands it to change_document_code and reports the result by name.
 */
#include "edit/menus/document_code_commands.h"

#include <array>
#include <string>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "edit/editor/editor.h"
#include "edit/menus/pull_down.h"
#include "files/code_names.h"
#include "files/document_load.h"
#include "files/document_names.h"
#include "files/document_save.h"
#include "files/paths.h"
#include "text/document_state.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto kJohabLabel = " J 조합"_j;
constexpr auto kWansungLabel = " W 완성"_j;
constexpr auto kCp949Label = " C CP949"_j;
constexpr auto kUtf8Label = " U UTF-8"_j;

constexpr auto kReadJohabHint = "화일을 조합형 한글 코드로 다시 읽습니다."_j;
constexpr auto kReadWansungHint = "화일을 완성형(KS C 5601, EUC-KR) 코드로 다시 읽습니다."_j;
constexpr auto kReadCp949Hint = "화일을 CP949(윈도우의 확장 완성형) 코드로 다시 읽습니다."_j;
constexpr auto kReadUtf8Hint = "화일을 UTF-8 코드로 다시 읽습니다."_j;

constexpr auto kSaveJohabHint = "이 문서를 조합형 한글 코드로 저장합니다."_j;
constexpr auto kSaveWansungHint = "이 문서를 완성형(KS C 5601, EUC-KR) 코드로 저장합니다."_j;
constexpr auto kSaveCp949Hint = "이 문서를 CP949(윈도우의 확장 완성형) 코드로 저장합니다."_j;
constexpr auto kSaveUtf8Hint = "이 문서를 UTF-8 코드로 저장합니다."_j;

constexpr auto kNotFromFile = "화일에서 읽은 문서가 아니라 다시 읽을 수 없습니다."_j;
constexpr auto kDropChanges = "고친 내용을 버리고 화일을 다시 읽을까요?"_j;
constexpr auto kSavedInBefore = "이 문서는 이제 "_j;
constexpr auto kSavedInAfter = " 코드로 저장됩니다."_j;

// The items in menu order and the codes they stand for.
constexpr std::array<std::uint16_t, 4> kCodes = {FILE_CODE_JOHAB, FILE_CODE_WANSUNG, FILE_CODE_CP949, FILE_CODE_UTF8};

constexpr MenuEntry kReadEntries[] = {
    item('J', kJohabLabel, kReadJohabHint),
    item('W', kWansungLabel, kReadWansungHint),
    item('C', kCp949Label, kReadCp949Hint),
    item('U', kUtf8Label, kReadUtf8Hint),
};
constexpr MenuEntry kSaveEntries[] = {
    item('J', kJohabLabel, kSaveJohabHint),
    item('W', kWansungLabel, kSaveWansungHint),
    item('C', kCp949Label, kSaveCp949Hint),
    item('U', kUtf8Label, kSaveUtf8Hint),
};
// Beside the File menu's two items.
constexpr PullDownLayout kReadLayout{18, 7, 28, 12, kReadEntries};
// Each window's first entry is level with the File menu item that opens it: R is on row 8 and K on
// row 9, so the tops are 7 and 8. The four entries here fill rows 9 to 12, between top and bottom.
constexpr PullDownLayout kSaveLayout{18, 8, 28, 13, kSaveEntries};

// The code chosen, or -1 when the window was left.
int pick_code(Editor& ed, const PullDownLayout& layout, PullDown which, std::uint16_t current) {
  OpenPullDown menu(ed, layout, which);
  // A current code that is not in kCodes selects nothing, and the menu keeps its own starting row.
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == current) menu.select(static_cast<int>(i));
  const int chosen = menu.choose();
  menu.close();
  // The hint line is the status line's row.
  draw_status(ed.settings(), ed.text, ed.screen, ed.input);
  draw_status_numbers(ed.text, ed.screen);
  // The second row, W, gives index 1 and so FILE_CODE_WANSUNG. The result is an int so that -1
  // stays distinct from every 16-bit code.
  return chosen < 0 ? -1 : kCodes[static_cast<std::size_t>(chosen)];
}

}  // namespace

void read_document_again(Editor& ed) {
  // Comes before the modified flag is tested below; when the edit line cannot be stored, the
  // command ends with the file not read.
  if (!ed.text.store.store_edit_line()) return;
  if (!ed.text.doc.doc_named || !ed.pc.files().exists(file_path_of(name_text(ed.text.doc.doc_name)))) {
    show_message(ed.text, ed.screen, ed.input, ed.ui, kNotFromFile.view());
    return;
  }
  const int code = pick_code(ed, kReadLayout, PullDown::kReadCode, ed.text.doc_files.file_code.code);
  if (code < 0) return;
  if (ed.text.doc.modified) {
    int answer = 0;
    // Goes on only when the question was answered (1 returned) and the answer is yes (1); leaving
    // the question keeps the changes.
    if (ask_yes_no(ed.text, ed.screen, ed.input, ed.ui, kDropChanges.view(), answer) != 1 || answer != 1) return;
  }
  read_document_in_code(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer,
                        static_cast<std::uint16_t>(code));
  ed.text.redraw_all = true;
}

void choose_document_code(Editor& ed) {
  // Highlights the code worked out from the document's own code and the setting, where reading
  // again highlights the document's code as it stands.
  const DocumentCode own = code_to_write(ed.text.doc_files.file_code, ed.settings().file_code);
  const int code = pick_code(ed, kSaveLayout, PullDown::kSaveCode, own.code);
  if (code < 0) return;
  change_document_code(ed.settings(), ed.text, ed.screen, ed.input, static_cast<std::uint16_t>(code));
  show_message(ed.text, ed.screen, ed.input, ed.ui,
               std::string(kSavedInBefore.view()) + std::string(code_name(static_cast<std::uint16_t>(code))) +
                   std::string(kSavedInAfter.view()));
}

}  // namespace bom
