/*
 * Turns a MenuCommand into a call of the function that carries it out. kMenuCommands holds one row
 * for each command at the index equal to its enum value, so a lookup is a plain array access, and
 * a compile-time check keeps the order right. run_menu_command first asks menu_command_ready,
 * which beeps for a row without a function, and then calls the row's function with the Editor and
 * the argument. Code that shows prompts before its command can call menu_command_ready by itself.
 * The table is constant and holds no state; the effects come from the called commands and the
 * beep.
 */
#include "edit/menus/menu_commands.h"

#include <array>

#include "edit/blocks/block_clipboard.h"
#include "edit/blocks/block_commands.h"
#include "edit/blocks/block_copy.h"
#include "edit/blocks/block_cut.h"
#include "edit/blocks/block_erase.h"
#include "edit/blocks/block_file_commands.h"
#include "edit/blocks/block_move.h"
#include "edit/blocks/block_shift.h"
#include "edit/blocks/block_transfer.h"
#include "edit/documents/file_commands.h"
#include "edit/documents/quit_editor.h"
#include "edit/drawing/block_border.h"
#include "edit/drawing/graphic_insert.h"
#include "edit/drawing/line_drawing_mode.h"
#include "edit/editor/editor.h"
#include "edit/hanja/hanja_conversion.h"
#include "edit/layout/block_align.h"
#include "edit/layout/line_align.h"
#include "edit/layout/line_align.h"
#include "edit/menus/font_choice.h"
#include "edit/menus/insert_menu.h"
#include "edit/menus/option_commands.h"
#include "edit/printing/print_commands.h"
#include "edit/search/search_commands.h"
#include "edit/search/search_commands.h"
#include "edit/shell/dos_shell.h"
#include "edit/shell/user_commands.h"
#include "edit/typing/deleting.h"
#include "edit/typing/line_breaks.h"
#include "edit/typing/line_restore.h"
#include "files/area_status.h"
#include "files/document_load.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "files/recent_pick.h"
#include "files/work_area_switch.h"
#include "ui/status_line.h"

namespace bom {

namespace {

using MenuCommandFn = void (*)(Editor& ed, int argument);

// One row of the table. The functions share one signature so that they fit one pointer type: five
// rows use the int, as a user command item or a work area, and the others leave it unnamed and
// ignore it.
struct MenuCommandEntry {
  // Repeats the row's own index as an enum value. The lookup never reads it; it is there so that
  // table_in_order can compare it with the position.
  MenuCommand command;
  // A null pointer keeps the row in its place, so the indexes of the later commands do not move.
  // It must be tested before the call, which run_menu_command does.
  MenuCommandFn run;  // null: not part of this build
};

// Every menu command in the order of MenuCommand.
constexpr std::array<MenuCommandEntry, static_cast<std::size_t>(MenuCommand::kCount)> kMenuCommands{{
    {MenuCommand::kLoadDocument,
     [](Editor& ed, int) {
       // The lambdas capture nothing, which is what lets them convert to a plain MenuCommandFn
       // pointer in a constexpr table. This one hands over the parts of the Editor that
       // load_document takes, where other rows pass the whole Editor.
       load_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kPickRecentDocument,
     [](Editor& ed, int) {
       pick_recent_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kSaveDocument,
     [](Editor& ed, int) {
       save_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kSaveAllDocuments,
     [](Editor& ed, int) {
       // Takes the same arguments as save_document in the row before, so exchanging the two calls
       // would still compile; neither the types nor the order check would notice.
       save_all_documents(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kNewDocument,
     [](Editor& ed, int) {
       new_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kSaveDocumentAs,
     [](Editor& ed, int) {
       save_document_as(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kFileList,
     [](Editor& ed, int) { file_list(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files); }},
    {MenuCommand::kChangeDirectory,
     [](Editor& ed, int) { change_directory(ed.pc, ed.text, ed.screen, ed.input, ed.ui); }},
    {MenuCommand::kPrintDocument, [](Editor& ed, int) { print_document(ed); }},
    {MenuCommand::kDosShell,
     [](Editor& ed, int) {
       dos_shell(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},
    {MenuCommand::kQuitEditor,
     [](Editor& ed, int) {
       quit_editor(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
     }},

    {MenuCommand::kRunUserCommand,
     [](Editor& ed, int item) { run_user_command(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, item); }},
    {MenuCommand::kEditUserCommand,
     [](Editor& ed, int item) { edit_user_command(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, item); }},

    {MenuCommand::kChooseHangulFont, [](Editor& ed, int) { choose_hangul_font(ed); }},
    {MenuCommand::kChooseEnglishFont, [](Editor& ed, int) { choose_english_font(ed); }},
    {MenuCommand::kChooseKeyboardLayout, [](Editor& ed, int) { choose_keyboard_layout(ed); }},
    {MenuCommand::kToggleFileCode, [](Editor& ed, int) { toggle_file_code(ed.settings()); }},
    {MenuCommand::kBlockAlignSettings, [](Editor& ed, int) { block_align_settings(ed); }},
    {MenuCommand::kPrintSettings, [](Editor& ed, int) { print_settings(ed); }},
    {MenuCommand::kEditDefaultExtensions,
     [](Editor& ed, int) { edit_default_extensions(ed.settings(), ed.text, ed.screen, ed.input, ed.ui); }},
    {MenuCommand::kToggleAutoLoadLast, [](Editor& ed, int) { toggle_auto_load_last(ed.settings()); }},
    {MenuCommand::kToggleBackupOnSave, [](Editor& ed, int) { toggle_backup_on_save(ed.settings()); }},
    {MenuCommand::kToggleSaveBeforeShell, [](Editor& ed, int) { toggle_save_before_shell(ed.settings()); }},
    {MenuCommand::kCycleQuickUpdate, [](Editor& ed, int) { cycle_quick_update(ed.settings()); }},
    {MenuCommand::kSaveConfiguration,
     [](Editor& ed, int) { save_options(ed.places, ed.config, ed.text, ed.screen, ed.input, ed.ui, ed.menu_bar); }},

    {MenuCommand::kSwitchArea,
     [](Editor& ed, int area) { switch_area(ed.settings(), ed.text, ed.screen, ed.input, area); }},
    {MenuCommand::kNextArea, [](Editor& ed, int) { next_area(ed.settings(), ed.text, ed.screen, ed.input); }},
    {MenuCommand::kShowAreaStatus,
     [](Editor& ed, int) { show_area_status(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files); }},
    {MenuCommand::kCompactArea,
     [](Editor& ed, int) { compact_area(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files); }},

    {MenuCommand::kStartCharBlock, [](Editor& ed, int) { start_char_block(ed.text); }},
    {MenuCommand::kStartColumnBlock, [](Editor& ed, int) { start_column_block(ed.text); }},
    {MenuCommand::kStartLineBlock, [](Editor& ed, int) { start_line_block(ed.text); }},
    {MenuCommand::kToggleBlockDisplay, [](Editor& ed, int) { toggle_block_display(ed.text); }},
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
    {MenuCommand::kWriteBlockFile,
     [](Editor& ed, int) {
       write_block_file(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.io_buffer);
     }},
    {MenuCommand::kPrintBlock, [](Editor& ed, int) { print_block(ed); }},
    {MenuCommand::kCopyBlockToClipboard,
     [](Editor& ed, int) { copy_block_to_clipboard(ed.text, ed.screen, ed.input, ed.ui); }},

    {MenuCommand::kInsertEmptyLine, [](Editor& ed, int) { insert_line_at_cursor(ed.text); }},
    {MenuCommand::kSplitLine, [](Editor& ed, int) { split_line_at_cursor(ed.text); }},
    {MenuCommand::kDeleteLine, [](Editor& ed, int) { ed.text.store.delete_line(ed.text.store.cur_line); }},
    {MenuCommand::kDeleteToEol, [](Editor& ed, int) { delete_to_eol(ed); }},
    {MenuCommand::kDeleteChar, [](Editor& ed, int) { delete_char(ed); }},
    {MenuCommand::kDeleteWord, [](Editor& ed, int) { delete_word(ed); }},
    {MenuCommand::kUndeleteLine, [](Editor& ed, int) { ed.text.store.undelete_line(); }},

    {MenuCommand::kToggleHangul,
     [](Editor& ed, int) { toggle_hangul(ed.pc, ed.settings(), ed.text, ed.screen, ed.input); }},
    {MenuCommand::kToggleInsert, [](Editor& ed, int) { toggle_insert(ed.settings(), ed.text, ed.screen, ed.input); }},
    {MenuCommand::kToggleIndent, [](Editor& ed, int) { toggle_indent(ed.settings(), ed.text, ed.screen, ed.input); }},
    {MenuCommand::kToggleLineProtect, [](Editor& ed, int) { toggle_line_protect(ed.settings()); }},
    {MenuCommand::kToggleLengthLimit,
     [](Editor& ed, int) { toggle_length_limit(ed.settings(), ed.text, ed.screen, ed.input); }},

    {MenuCommand::kFindText,
     [](Editor& ed, int) { find_text(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search); }},
    {MenuCommand::kReplaceText,
     [](Editor& ed, int) { replace_text(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search); }},
    {MenuCommand::kRepeatSearch,
     [](Editor& ed, int) { repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search); }},

    {MenuCommand::kFollowUpperLine, [](Editor& ed, int) { follow_upper_line(ed.settings(), ed.text, ed.screen.geo); }},
    {MenuCommand::kRestoreLine, [](Editor& ed, int) { restore_line(ed.text, ed.screen.geo); }},
    {MenuCommand::kInsertGraphicChar,
     [](Editor& ed, int) { insert_graphic_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing); }},
    {MenuCommand::kLineDrawingMode,
     [](Editor& ed, int) { line_drawing_mode(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing); }},
    {MenuCommand::kDrawBlockBorder,
     [](Editor& ed, int) { draw_block_border(ed.pc, ed.text, ed.screen, ed.input, ed.ui, ed.drawing); }},
    {MenuCommand::kAlignLineLeft, [](Editor& ed, int) { align_line_left(ed); }},
    {MenuCommand::kAlignLineCenter, [](Editor& ed, int) { align_line_center(ed); }},
    {MenuCommand::kAlignLineRight, [](Editor& ed, int) { align_line_right(ed); }},
    {MenuCommand::kExpandTabs, [](Editor& ed, int) { expand_tabs(ed.text, ed.screen.geo); }},
    {MenuCommand::kConvertHanjaInText, [](Editor& ed, int) { convert_hanja_in_text(ed); }},
}};

// Walks the table and compares each row's command with its index. If the rows of
// kPickRecentDocument (1) and kSaveDocument (2) were exchanged, index 1 would hold 2 and the
// result would be false. A row left out in the middle moves the next one into its place and fails
// there. A row left out at the end leaves a zero-filled element whose command reads as
// kLoadDocument, which is 0 and not the last index, so that fails too.
constexpr bool table_in_order() {
  for (std::size_t i = 0; i < kMenuCommands.size(); ++i) {
    if (static_cast<std::size_t>(kMenuCommands[i].command) != i) return false;
  }
  return true;
}
// A new MenuCommand therefore needs its row at the same position, or the build stops here. One row
// too many is already refused by the array, whose size is kCount. The check covers positions only,
// not whether a row calls the right function.
static_assert(table_in_order(), "kMenuCommands must list every MenuCommand in order");

// There is no range check: the command must be a real one below kCount, as kCount itself would
// index one past the last row. The reference stays valid for the whole run, since the table is
// static.
const MenuCommandEntry& entry_of(MenuCommand command) {
  return kMenuCommands[static_cast<std::size_t>(command)];
}

}  // namespace

// Only looks at the pointer, without a beep, so it suits a plain question about a command.
bool menu_command_built(MenuCommand command) { return entry_of(command).run != nullptr; }

// A built command passes silently, so a caller may ask here before its prompts and then use
// run_menu_command, which asks again, without any extra sound. For a command that is not built,
// every call beeps.
bool menu_command_ready(Input& input, MenuCommand command) {
  if (menu_command_built(command)) return true;
  input.keyboard.beep();
  return false;
}

// The argument goes to the row's function unchecked, so the caller keeps it in the range that
// command expects. True means that the function was called, not that it succeeded: the rows return
// void, so a cancelled or failed command cannot be told apart here.
bool run_menu_command(Editor& ed, MenuCommand command, int argument) {
  // This test has to come before the call below, because calling through a null run pointer is
  // undefined. It also makes the beep, so the caller need not sound one when false comes back.
  if (!menu_command_ready(ed.input, command)) return false;
  entry_of(command).run(ed, argument);
  return true;
}

}  // namespace bom
