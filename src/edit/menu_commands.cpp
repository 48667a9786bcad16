/*
 * Maps each MenuCommand to the function that carries it out. The table is indexed directly by the
 * command's value, so the order of its rows is what makes the lookup right, and table_in_order
 * proves that order while compiling. run_menu_command first passes through menu_command_ready,
 * which refuses a row without a function with a beep, and then calls the row's function. All rows
 * share one signature: most ignore the integer, while the user command and work area rows hand it
 * on as a menu item or an area.
 */
#include "edit/menu_commands.h"

#include <array>

#include "edit/block_align.h"
#include "edit/block_border.h"
#include "edit/block_clipboard.h"
#include "edit/block_commands.h"
#include "edit/block_copy.h"
#include "edit/block_cut.h"
#include "edit/block_erase.h"
#include "edit/block_file_commands.h"
#include "edit/block_move.h"
#include "edit/block_shift.h"
#include "edit/block_transfer.h"
#include "edit/deleting.h"
#include "edit/line_align.h"
#include "edit/line_breaks.h"
#include "edit/line_restore.h"
#include "edit/print_commands.h"
#include "edit/search_commands.h"
#include "edit/dos_shell.h"
#include "edit/graphic_insert.h"
#include "edit/hanja_conversion.h"
#include "edit/insert_menu.h"
#include "edit/font_choice.h"
#include "edit/option_commands.h"
#include "edit/undo_commands.h"
#include "edit/user_commands.h"
#include "edit/line_drawing_mode.h"
#include "edit/line_align.h"
#include "files/area_status.h"
#include "files/document_load.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "edit/file_commands.h"
#include "files/recent_pick.h"
#include "files/work_area_switch.h"
#include "edit/editor.h"
#include "ui/status_line.h"
#include "edit/quit_editor.h"
#include "edit/search_commands.h"

namespace bom {

namespace {

using MenuCommandFn = void (*)(Editor& ed, int argument);

// Lookups go by position and do not read the command field; it is there so that the compile-time
// check can compare each row with its index. A new command therefore needs its enum value and its
// row at the same place.
struct MenuCommandEntry {
  // Must equal the row's own index in kMenuCommands.
  MenuCommand command;
  // A plain function pointer, which a lambda converts to just when it captures nothing; whatever a
  // row needs has to come in through ed or the argument. A row may hold null and still keep its
  // place, so the rows after it do not shift.
  MenuCommandFn run;  // null: not part of this build
};

// Every menu command in the order of MenuCommand.
constexpr std::array<MenuCommandEntry, static_cast<std::size_t>(MenuCommand::kCount)> kMenuCommands{{
    {MenuCommand::kLoadDocument, [](Editor& ed, int) { load_document(ed); }},
    {MenuCommand::kPickRecentDocument, [](Editor& ed, int) { pick_recent_document(ed); }},
    {MenuCommand::kSaveDocument, [](Editor& ed, int) { save_document(ed); }},
    {MenuCommand::kSaveAllDocuments, [](Editor& ed, int) { save_all_documents(ed); }},
    {MenuCommand::kNewDocument, [](Editor& ed, int) { new_document(ed); }},
    {MenuCommand::kSaveDocumentAs, [](Editor& ed, int) { save_document_as(ed); }},
    {MenuCommand::kFileList, [](Editor& ed, int) { file_list(ed); }},
    {MenuCommand::kChangeDirectory, [](Editor& ed, int) { change_directory(ed); }},
    {MenuCommand::kPrintDocument, [](Editor& ed, int) { print_document(ed); }},
    {MenuCommand::kDosShell, [](Editor& ed, int) { dos_shell(ed); }},
    {MenuCommand::kQuitEditor, [](Editor& ed, int) { quit_editor(ed); }},

    {MenuCommand::kRunUserCommand, [](Editor& ed, int item) { run_user_command(ed, item); }},
    {MenuCommand::kEditUserCommand, [](Editor& ed, int item) { edit_user_command(ed, item); }},

    {MenuCommand::kChooseHangulFont, [](Editor& ed, int) { choose_hangul_font(ed); }},
    {MenuCommand::kChooseEnglishFont, [](Editor& ed, int) { choose_english_font(ed); }},
    {MenuCommand::kChooseKeyboardLayout, [](Editor& ed, int) { choose_keyboard_layout(ed); }},
    {MenuCommand::kToggleFileCode, [](Editor& ed, int) { toggle_file_code(ed); }},
    {MenuCommand::kBlockAlignSettings, [](Editor& ed, int) { block_align_settings(ed); }},
    {MenuCommand::kPrintSettings, [](Editor& ed, int) { print_settings(ed); }},
    {MenuCommand::kEditDefaultExtensions, [](Editor& ed, int) { edit_default_extensions(ed); }},
    {MenuCommand::kToggleAutoLoadLast, [](Editor& ed, int) { toggle_auto_load_last(ed); }},
    {MenuCommand::kToggleBackupOnSave, [](Editor& ed, int) { toggle_backup_on_save(ed); }},
    {MenuCommand::kToggleSaveBeforeShell, [](Editor& ed, int) { toggle_save_before_shell(ed); }},
    {MenuCommand::kCycleQuickUpdate, [](Editor& ed, int) { cycle_quick_update(ed); }},
    {MenuCommand::kSaveConfiguration, [](Editor& ed, int) { save_options(ed); }},

    {MenuCommand::kSwitchArea, [](Editor& ed, int area) { switch_area(ed, area); }},
    {MenuCommand::kNextArea, [](Editor& ed, int) { next_area(ed); }},
    {MenuCommand::kShowAreaStatus, [](Editor& ed, int) { show_area_status(ed); }},
    {MenuCommand::kCompactArea, [](Editor& ed, int) { compact_area(ed); }},

    {MenuCommand::kStartCharBlock, [](Editor& ed, int) { start_char_block(ed); }},
    {MenuCommand::kStartColumnBlock, [](Editor& ed, int) { start_column_block(ed); }},
    {MenuCommand::kStartLineBlock, [](Editor& ed, int) { start_line_block(ed); }},
    {MenuCommand::kToggleBlockDisplay, [](Editor& ed, int) { toggle_block_display(ed); }},
    {MenuCommand::kCopyBlock, [](Editor& ed, int) { copy_block(ed); }},
    {MenuCommand::kMoveBlock, [](Editor& ed, int) { move_block(ed); }},
    {MenuCommand::kCutBlock, [](Editor& ed, int) { cut_block(ed); }},
    {MenuCommand::kEraseBlock, [](Editor& ed, int) { erase_block(ed); }},
    {MenuCommand::kEraseLineChars, [](Editor& ed, int) { erase_line_chars(ed); }},
    {MenuCommand::kEraseTextChars, [](Editor& ed, int) { erase_text_chars(ed); }},
    {MenuCommand::kShiftBlockRight, [](Editor& ed, int) { shift_block_right(ed); }},
    {MenuCommand::kShiftBlockLeft, [](Editor& ed, int) { shift_block_left(ed); }},
    {MenuCommand::kAlignBlockMenu, [](Editor& ed, int) { align_block_menu(ed); }},
    {MenuCommand::kGetBlockFromArea, [](Editor& ed, int area) { get_block_from_area(ed, area); }},
    {MenuCommand::kSendBlockToArea, [](Editor& ed, int area) { send_block_to_area(ed, area); }},
    {MenuCommand::kReadBlockFile, [](Editor& ed, int) { read_block_file(ed); }},
    {MenuCommand::kWriteBlockFile, [](Editor& ed, int) { write_block_file(ed); }},
    {MenuCommand::kPrintBlock, [](Editor& ed, int) { print_block(ed); }},
    {MenuCommand::kCopyBlockToClipboard, [](Editor& ed, int) { copy_block_to_clipboard(ed); }},

    {MenuCommand::kInsertEmptyLine, [](Editor& ed, int) { insert_line_at_cursor(ed); }},
    {MenuCommand::kSplitLine, [](Editor& ed, int) { split_line_at_cursor(ed); }},
    {MenuCommand::kDeleteLine, [](Editor& ed, int) { ed.store.delete_line(ed.store.cur_line); }},
    {MenuCommand::kDeleteToEol, [](Editor& ed, int) { delete_to_eol(ed); }},
    {MenuCommand::kDeleteChar, [](Editor& ed, int) { delete_char(ed); }},
    {MenuCommand::kDeleteWord, [](Editor& ed, int) { delete_word(ed); }},
    {MenuCommand::kUndeleteLine, [](Editor& ed, int) { ed.store.undelete_line(); }},
    {MenuCommand::kUndo, [](Editor& ed, int) { undo_command(ed); }},
    {MenuCommand::kRedo, [](Editor& ed, int) { redo_command(ed); }},

    {MenuCommand::kToggleHangul, [](Editor& ed, int) { toggle_hangul(ed); }},
    {MenuCommand::kToggleInsert, [](Editor& ed, int) { toggle_insert(ed); }},
    {MenuCommand::kToggleIndent, [](Editor& ed, int) { toggle_indent(ed); }},
    {MenuCommand::kToggleLineProtect, [](Editor& ed, int) { toggle_line_protect(ed); }},
    {MenuCommand::kToggleLengthLimit, [](Editor& ed, int) { toggle_length_limit(ed); }},

    {MenuCommand::kFindText, [](Editor& ed, int) { find_text(ed); }},
    {MenuCommand::kReplaceText, [](Editor& ed, int) { replace_text(ed); }},
    {MenuCommand::kRepeatSearch, [](Editor& ed, int) { repeat_search(ed); }},

    {MenuCommand::kFollowUpperLine, [](Editor& ed, int) { follow_upper_line(ed); }},
    {MenuCommand::kRestoreLine, [](Editor& ed, int) { restore_line(ed); }},
    {MenuCommand::kInsertGraphicChar, [](Editor& ed, int) { insert_graphic_char(ed); }},
    {MenuCommand::kLineDrawingMode, [](Editor& ed, int) { line_drawing_mode(ed); }},
    {MenuCommand::kDrawBlockBorder, [](Editor& ed, int) { draw_block_border(ed); }},
    {MenuCommand::kAlignLineLeft, [](Editor& ed, int) { align_line_left(ed); }},
    {MenuCommand::kAlignLineCenter, [](Editor& ed, int) { align_line_center(ed); }},
    {MenuCommand::kAlignLineRight, [](Editor& ed, int) { align_line_right(ed); }},
    {MenuCommand::kExpandTabs, [](Editor& ed, int) { expand_tabs(ed); }},
    {MenuCommand::kConvertHanjaInText, [](Editor& ed, int) { convert_hanja_in_text(ed); }},
}};

// Compares every row's command with its index. If the row for value 3 were left out, index 3 would
// hold the row for value 4, and 4 != 3 ends the check with false. A row missing at the very end is
// found too: the array is sized by kCount, so the unfilled last element is zeroed, and its command
// 0 does not match its index.
constexpr bool table_in_order() {
  for (std::size_t i = 0; i < kMenuCommands.size(); ++i) {
    // A row entered twice fails here as well, since one value cannot equal two indexes.
    if (static_cast<std::size_t>(kMenuCommands[i].command) != i) return false;
  }
  return true;
}
// Stops compilation when the enum and the table drift apart, for example after a value was
// inserted in the middle of MenuCommand. Without it entry_of would quietly hand out a neighbouring
// command's function.
static_assert(table_in_order(), "kMenuCommands must list every MenuCommand in order");

// One index step with no search and no range check. The command must be below kCount, because
// kCount itself would index one past the last row. The reference points into the constant table
// and stays valid for the whole run.
const MenuCommandEntry& entry_of(MenuCommand command) {
  return kMenuCommands[static_cast<std::size_t>(command)];
}

}  // namespace

// Only looks at the row: no beep and no call, so it can be asked freely, for instance while
// deciding how to show an entry.
bool menu_command_built(MenuCommand command) { return entry_of(command).run != nullptr; }

// The same question with a beep on refusal. It runs nothing, so a caller can use it to turn a
// command down before asking the user for the input that command would need.
bool menu_command_ready(Editor& ed, MenuCommand command) {
  if (menu_command_built(command)) return true;
  ed.keyboard.beep();
  return false;
}

// The result says whether the function was called, not whether it succeeded, since the table's
// functions return nothing. After false the beep has already sounded, so a caller need not sound
// another.
bool run_menu_command(Editor& ed, MenuCommand command, int argument) {
  if (!menu_command_ready(ed, command)) return false;
  // The argument goes on as it came, without a range check; for an area or a user command item the
  // caller has to supply a value the function accepts. Rows that ignore the integer accept any
  // value.
  entry_of(command).run(ed, argument);
  return true;
}

}  // namespace bom
