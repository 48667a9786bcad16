#include "edit/menu_commands.h"

#include <array>

#include "edit/block_commands.h"
#include "edit/deleting.h"
#include "edit/line_breaks.h"
#include "edit/line_restore.h"
#include "edit/print_commands.h"
#include "edit/dos_shell.h"
#include "edit/insert_menu.h"
#include "edit/option_commands.h"
#include "edit/user_commands.h"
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

namespace bom {

namespace {

using MenuCommandFn = void (*)(Editor& ed, int argument);

struct MenuCommandEntry {
  MenuCommand command;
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

    {MenuCommand::kChooseHangulFont, nullptr},
    {MenuCommand::kChooseEnglishFont, nullptr},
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
    {MenuCommand::kCopyBlock, nullptr},
    {MenuCommand::kMoveBlock, nullptr},
    {MenuCommand::kCutBlock, nullptr},
    {MenuCommand::kEraseBlock, nullptr},
    {MenuCommand::kEraseLineChars, nullptr},
    {MenuCommand::kEraseTextChars, nullptr},
    {MenuCommand::kShiftBlockRight, nullptr},
    {MenuCommand::kShiftBlockLeft, nullptr},
    {MenuCommand::kAlignBlockMenu, nullptr},
    {MenuCommand::kGetBlockFromArea, nullptr},
    {MenuCommand::kSendBlockToArea, nullptr},
    {MenuCommand::kReadBlockFile, nullptr},
    {MenuCommand::kWriteBlockFile, nullptr},
    {MenuCommand::kPrintBlock, [](Editor& ed, int) { print_block(ed); }},

    {MenuCommand::kInsertEmptyLine, [](Editor& ed, int) { insert_line_at_cursor(ed); }},
    {MenuCommand::kSplitLine, [](Editor& ed, int) { split_line_at_cursor(ed); }},
    {MenuCommand::kDeleteLine, [](Editor& ed, int) { ed.store.delete_line(ed.store.cur_line); }},
    {MenuCommand::kDeleteToEol, [](Editor& ed, int) { delete_to_eol(ed); }},
    {MenuCommand::kDeleteChar, [](Editor& ed, int) { delete_char(ed); }},
    {MenuCommand::kDeleteWord, [](Editor& ed, int) { delete_word(ed); }},
    {MenuCommand::kUndeleteLine, [](Editor& ed, int) { ed.store.undelete_line(); }},

    {MenuCommand::kToggleHangul, [](Editor& ed, int) { toggle_hangul(ed); }},
    {MenuCommand::kToggleInsert, [](Editor& ed, int) { toggle_insert(ed); }},
    {MenuCommand::kToggleIndent, [](Editor& ed, int) { toggle_indent(ed); }},
    {MenuCommand::kToggleLineProtect, [](Editor& ed, int) { toggle_line_protect(ed); }},
    {MenuCommand::kToggleLengthLimit, [](Editor& ed, int) { toggle_length_limit(ed); }},

    {MenuCommand::kFindText, nullptr},
    {MenuCommand::kReplaceText, nullptr},
    {MenuCommand::kRepeatSearch, nullptr},

    {MenuCommand::kFollowUpperLine, [](Editor& ed, int) { follow_upper_line(ed); }},
    {MenuCommand::kRestoreLine, [](Editor& ed, int) { restore_line(ed); }},
    {MenuCommand::kInsertGraphicChar, nullptr},
    {MenuCommand::kLineDrawingMode, nullptr},
    {MenuCommand::kDrawBlockBorder, nullptr},
    {MenuCommand::kAlignLineLeft, nullptr},
    {MenuCommand::kAlignLineCenter, nullptr},
    {MenuCommand::kAlignLineRight, nullptr},
    {MenuCommand::kExpandTabs, [](Editor& ed, int) { expand_tabs(ed); }},
    {MenuCommand::kConvertHanjaInText, nullptr},
}};

constexpr bool table_in_order() {
  for (std::size_t i = 0; i < kMenuCommands.size(); ++i) {
    if (static_cast<std::size_t>(kMenuCommands[i].command) != i) return false;
  }
  return true;
}
static_assert(table_in_order(), "kMenuCommands must list every MenuCommand in order");

const MenuCommandEntry& entry_of(MenuCommand command) {
  return kMenuCommands[static_cast<std::size_t>(command)];
}

}  // namespace

bool menu_command_built(MenuCommand command) { return entry_of(command).run != nullptr; }

bool menu_command_ready(Editor& ed, MenuCommand command) {
  if (menu_command_built(command)) return true;
  ed.keyboard.beep();
  return false;
}

bool run_menu_command(Editor& ed, MenuCommand command, int argument) {
  if (!menu_command_ready(ed, command)) return false;
  entry_of(command).run(ed, argument);
  return true;
}

}  // namespace bom
