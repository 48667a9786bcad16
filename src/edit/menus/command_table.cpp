/*
 * Holds the table of every editor command and the one way to run them, run_command. A row combines
 * a command's function with two rules: what happens to the line being edited before the function
 * runs, and who marks the document as modified. The functions take differing parameters;
 * call_with_parts looks at the types and passes the matching parts of the editor. Storing the edit
 * line belongs to run_command, but marking does not: callers use mark_modified_before first.
 */
#include "edit/menus/command_table.h"

#include <array>
#include <cstdint>
#include <type_traits>

#include "chars/johab_chars.h"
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
#include "edit/drawing/line_writing.h"
#include "edit/editor/editor.h"
#include "edit/hanja/hanja_conversion.h"
#include "edit/hanja/hanja_entry.h"
#include "edit/layout/block_align.h"
#include "edit/layout/line_align.h"
#include "edit/menus/document_code_commands.h"
#include "edit/menus/font_choice.h"
#include "edit/menus/insert_menu.h"
#include "edit/menus/menu_bar.h"
#include "edit/menus/option_commands.h"
#include "edit/printing/print_commands.h"
#include "edit/search/search_commands.h"
#include "edit/shell/dos_shell.h"
#include "edit/shell/user_commands.h"
#include "edit/typing/cursor_commands.h"
#include "edit/typing/deleting.h"
#include "edit/typing/line_breaks.h"
#include "edit/typing/line_restore.h"
#include "edit/typing/scrolling.h"
#include "edit/typing/typing.h"
#include "edit/typing/undo_commands.h"
#include "edit/typing/word_motion.h"
#include "files/area_status.h"
#include "files/document_load.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "files/recent_pick.h"
#include "files/work_area_switch.h"
#include "ui/help.h"
#include "ui/status_line.h"

namespace bom {

namespace {

// The dictionary entry window opens on a Hanja; on anything else the
// command only beeps.
void show_hanja_entry_at_cursor(Editor& ed) {
  // The column is checked before it is used as an index. The upper limit of 254 keeps the second
  // byte of a two-byte character, at column + 1, at 255 or below. The kind must be a lead byte,
  // since a trail byte could have a value that looks like a Hanja lead.
  const int column = ed.text.cursor.column();
  const EditLine& line = ed.text.store.edit_line;
  if (column >= 1 && column <= 254 && line.kind[column] == kLeadByte && is_hanja_lead(line.text[column]))
    show_hanja_entry(ed, pair_at(line, column));
  else
    ed.input.keyboard.beep();
}

// Short names that keep each table row on one line. This one leaves the edit line alone.
constexpr StoreFirst kNo = StoreFirst::kNo;
constexpr StoreFirst kAndReload = StoreFirst::kAndReload;
constexpr StoreFirst kToLeave = StoreFirst::kToLeave;
constexpr StoreFirst kAnyway = StoreFirst::kAnyway;
constexpr Marks kNothing = Marks::kNothing;
constexpr Marks kBefore = Marks::kBefore;
constexpr Marks kItself = Marks::kItself;
// Fills the row's block field. run_command does not test it, so a caller that cares whether a
// command works on a block has to read it from the row.
constexpr bool kBlock = true;
constexpr bool kAny = false;

// A command's function is handed what its parameters ask for, found by
// their types: the editor, one of its parts, or (an int) the command's
// argument, an area or a Run menu item. So each function may take the
// narrowest parts it uses, and its entry below stays one line.
template <typename T>
struct Want {};
// Each overload answers one parameter type, picked by its empty Want tag. The tags do not convert
// into one another, so a command function with a parameter type that is not listed fails to
// compile instead of receiving the wrong part. To offer commands a new part, add an overload here.
inline Editor& part(Editor& ed, int, Want<Editor>) { return ed; }
inline Pc& part(Editor& ed, int, Want<Pc>) { return ed.pc; }
inline ProgramPlaces& part(Editor& ed, int, Want<ProgramPlaces>) { return ed.places; }
inline ConfigFile& part(Editor& ed, int, Want<ConfigFile>) { return ed.config; }
inline Settings& part(Editor& ed, int, Want<Settings>) { return ed.settings(); }
inline Text& part(Editor& ed, int, Want<Text>) { return ed.text; }
inline ScreenGeometry& part(Editor& ed, int, Want<ScreenGeometry>) { return ed.screen.geo; }
inline Screen& part(Editor& ed, int, Want<Screen>) { return ed.screen; }
inline Input& part(Editor& ed, int, Want<Input>) { return ed.input; }
inline Ui& part(Editor& ed, int, Want<Ui>) { return ed.ui; }
inline Files& part(Editor& ed, int, Want<Files>) { return ed.files; }
// The tag here is the pointer type itself, because stripping references and const from a pointer
// parameter leaves the pointer.
inline std::uint8_t* part(Editor& ed, int, Want<std::uint8_t*>) { return ed.io_buffer; }
inline DrawingState& part(Editor& ed, int, Want<DrawingState>) { return ed.drawing; }
inline SearchState& part(Editor& ed, int, Want<SearchState>) { return ed.search; }
inline MenuBarState& part(Editor& ed, int, Want<MenuBarState>) { return ed.menu_bar; }
// The one overload that uses the argument; the others ignore it. A function with two int
// parameters would get the same value in both.
inline int part(Editor&, int argument, Want<int>) { return argument; }

// Deduces the parameter list from the function pointer and asks part() for each entry in turn. For
// draw_status this builds draw_status(ed.settings(), ed.text, ed.screen, ed.input). Every
// parameter is filled this way, so default arguments play no role, and an overloaded function
// cannot be named without a cast because its type would be ambiguous.
template <typename Result, typename... Params>
void call_with_parts(Result (*function)(Params...), Editor& ed, int argument) {
  // remove_cvref_t makes Text& and const Text& ask for the same part. Any value the function
  // returns is dropped, so a command cannot report failure through its result.
  function(part(ed, argument, Want<std::remove_cvref_t<Params>>{})...);
}

// Writes the function's name once and uses it twice, as the row's text and in the call:
// undo_command gives "undo_command" and &undo_command. As the name is pasted into the lambda's
// body, the lambda captures nothing and the row can be a compile-time constant. Commands that need
// a second step, or that call a member function, are written out by hand and must spell their name
// themselves.
#define BOM_COMMAND(id, function, block, store, marks) \
  {Command::id, #function, block, store, marks,       \
   [](Editor& ed, int argument) { call_with_parts(&function, ed, argument); }}

// Every command in the order of Command.
constexpr std::array<CommandInfo, static_cast<std::size_t>(Command::kCount)> kCommands{{
    BOM_COMMAND(kCharLeft, char_left, kAny, kNo, kNothing),
    BOM_COMMAND(kCharRight, char_right, kAny, kNo, kNothing),
    BOM_COMMAND(kLineUp, line_up, kAny, kNo, kNothing),
    BOM_COMMAND(kLineDown, line_down, kAny, kNo, kNothing),
    BOM_COMMAND(kWordLeft, word_left, kAny, kNo, kNothing),
    BOM_COMMAND(kWordRight, word_right, kAny, kNo, kNothing),
    BOM_COMMAND(kPageUp, page_up, kAny, kNo, kNothing),
    BOM_COMMAND(kPageDown, page_down, kAny, kNo, kNothing),
    BOM_COMMAND(kLineStart, line_start, kAny, kNo, kNothing),
    BOM_COMMAND(kLineEnd, line_end, kAny, kNo, kNothing),
    BOM_COMMAND(kWindowTop, window_top, kAny, kNo, kNothing),
    BOM_COMMAND(kWindowBottom, window_bottom, kAny, kNo, kNothing),
    BOM_COMMAND(kDocStart, doc_start, kAny, kNo, kNothing),
    BOM_COMMAND(kDocEnd, doc_end, kAny, kNo, kNothing),
    BOM_COMMAND(kScrollUp, scroll_up, kAny, kNo, kNothing),
    BOM_COMMAND(kScrollDown, scroll_down, kAny, kNo, kNothing),
    BOM_COMMAND(kGotoPrevPosition, goto_prev_position, kAny, kNo, kNothing),

    BOM_COMMAND(kEnterLiteral, enter_literal, kAny, kNo, kBefore),
    BOM_COMMAND(kNewLine, new_line, kAny, kNo, kBefore),
    BOM_COMMAND(kDeleteLeft, delete_left, kAny, kNo, kBefore),

    // Loading and a new document show a new window.
    {Command::kLoadDocument, "load_document", kAny, kNo, kNothing,
     [](Editor& ed, int argument) {
       call_with_parts(&load_document, ed, argument);
       // Set whatever came of the loading, as call_with_parts passes no result back.
       ed.text.redraw_all = true;
     }},
    BOM_COMMAND(kPickRecentDocument, pick_recent_document, kAny, kAndReload, kNothing),
    BOM_COMMAND(kSaveDocument, save_document, kAny, kAndReload, kNothing),
    BOM_COMMAND(kSaveAllDocuments, save_all_documents, kAny, kAndReload, kNothing),
    {Command::kNewDocument, "new_document", kAny, kNo, kNothing,
     [](Editor& ed, int argument) {
       call_with_parts(&new_document, ed, argument);
       // As with loading, the flag is set after the call and does not depend on its outcome.
       ed.text.redraw_all = true;
     }},
    BOM_COMMAND(kSaveDocumentAs, save_document_as, kAny, kAndReload, kNothing),
    BOM_COMMAND(kFileList, file_list, kAny, kNo, kNothing),
    BOM_COMMAND(kChangeDirectory, change_directory, kAny, kNo, kNothing),
    BOM_COMMAND(kPrintDocument, print_document, kAny, kNo, kNothing),
    BOM_COMMAND(kDosShell, dos_shell, kAny, kNo, kNothing),
    BOM_COMMAND(kQuitEditor, quit_editor, kAny, kAnyway, kNothing),
    BOM_COMMAND(kReadDocumentAgain, read_document_again, kAny, kNo, kNothing),
    BOM_COMMAND(kChooseDocumentCode, choose_document_code, kAny, kNo, kNothing),

    BOM_COMMAND(kRunUserCommand, run_user_command, kAny, kNo, kNothing),
    BOM_COMMAND(kEditUserCommand, edit_user_command, kAny, kNo, kNothing),

    BOM_COMMAND(kChooseHangulFont, choose_hangul_font, kAny, kNo, kNothing),
    BOM_COMMAND(kChooseEnglishFont, choose_english_font, kAny, kNo, kNothing),
    BOM_COMMAND(kChooseKeyboardLayout, choose_keyboard_layout, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleFileCode, toggle_file_code, kAny, kNo, kNothing),
    BOM_COMMAND(kBlockAlignSettings, block_align_settings, kAny, kNo, kNothing),
    BOM_COMMAND(kPrintSettings, print_settings, kAny, kNo, kNothing),
    BOM_COMMAND(kEditDefaultExtensions, edit_default_extensions, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleAutoLoadLast, toggle_auto_load_last, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleBackupOnSave, toggle_backup_on_save, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleSaveBeforeShell, toggle_save_before_shell, kAny, kNo, kNothing),
    BOM_COMMAND(kCycleQuickUpdate, cycle_quick_update, kAny, kNo, kNothing),
    BOM_COMMAND(kSaveConfiguration, save_options, kAny, kNo, kNothing),

    BOM_COMMAND(kSwitchArea, switch_area, kAny, kToLeave, kNothing),
    BOM_COMMAND(kNextArea, next_area, kAny, kToLeave, kNothing),
    BOM_COMMAND(kShowAreaStatus, show_area_status, kAny, kNo, kNothing),
    BOM_COMMAND(kCompactArea, compact_area, kAny, kNo, kNothing),

    BOM_COMMAND(kStartCharBlock, start_char_block, kAny, kNo, kNothing),
    BOM_COMMAND(kStartColumnBlock, start_column_block, kAny, kNo, kNothing),
    BOM_COMMAND(kStartLineBlock, start_line_block, kAny, kNo, kNothing),
    BOM_COMMAND(kMarkBlockBegin, mark_block_begin, kAny, kNo, kNothing),
    BOM_COMMAND(kMarkBlockEnd, mark_block_end, kAny, kNo, kNothing),
    BOM_COMMAND(kMarkCurrentLine, mark_current_line, kAny, kNo, kNothing),
    BOM_COMMAND(kCancelMarking, cancel_marking, kAny, kNo, kNothing),
    BOM_COMMAND(kGotoBlockStart, goto_block_start, kAny, kNo, kNothing),
    BOM_COMMAND(kGotoBlockEnd, goto_block_end, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleBlockDisplay, toggle_block_display, kAny, kNo, kNothing),
    BOM_COMMAND(kCopyBlock, copy_block, kBlock, kNo, kBefore),
    BOM_COMMAND(kMoveBlock, move_block, kBlock, kNo, kBefore),
    BOM_COMMAND(kCutBlock, cut_block, kBlock, kNo, kBefore),
    BOM_COMMAND(kEraseBlock, erase_block, kBlock, kNo, kBefore),
    BOM_COMMAND(kEraseLineChars, erase_line_chars, kBlock, kNo, kBefore),
    BOM_COMMAND(kEraseTextChars, erase_text_chars, kBlock, kNo, kBefore),
    BOM_COMMAND(kShiftBlockRight, shift_block_right, kBlock, kNo, kBefore),
    BOM_COMMAND(kShiftBlockLeft, shift_block_left, kBlock, kNo, kBefore),
    BOM_COMMAND(kAlignBlockMenu, align_block_menu, kBlock, kNo, kItself),
    BOM_COMMAND(kGetBlockFromArea, get_block_from_area, kAny, kNo, kBefore),
    // It marks the area it sends to.
    BOM_COMMAND(kSendBlockToArea, send_block_to_area, kBlock, kNo, kItself),
    BOM_COMMAND(kReadBlockFile, read_block_file, kAny, kNo, kBefore),
    BOM_COMMAND(kWriteBlockFile, write_block_file, kBlock, kNo, kNothing),
    BOM_COMMAND(kAppendBlockFile, append_block_file, kBlock, kNo, kNothing),
    BOM_COMMAND(kPrintBlock, print_block, kBlock, kNo, kNothing),
    BOM_COMMAND(kCopyBlockToClipboard, copy_block_to_clipboard, kBlock, kNo, kNothing),

    BOM_COMMAND(kInsertEmptyLine, insert_line_at_cursor, kAny, kNo, kBefore),
    BOM_COMMAND(kSplitLine, split_line_at_cursor, kAny, kNo, kBefore),
    {Command::kDeleteLine, "delete_line", kAny, kNo, kBefore,
     [](Editor& ed, int) { ed.text.store.delete_line(ed.text.store.cur_line); }},
    BOM_COMMAND(kDeleteToEol, delete_to_eol, kAny, kNo, kBefore),
    BOM_COMMAND(kDeleteChar, delete_char, kAny, kNo, kBefore),
    BOM_COMMAND(kDeleteWord, delete_word, kAny, kNo, kBefore),
    BOM_COMMAND(kUndeleteLine, undelete_line, kAny, kNo, kBefore),
    // Undo and redo set the modified flag as the document then stands.
    BOM_COMMAND(kUndo, undo_command, kAny, kNo, kItself),
    BOM_COMMAND(kRedo, redo_command, kAny, kNo, kItself),

    BOM_COMMAND(kToggleHangul, toggle_hangul, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleInsert, toggle_insert, kAny, kNo, kNothing),
    BOM_COMMAND(kToggleIndent, toggle_indent, kAny, kNo, kNothing),
    // The status line shows the switch, and the length limit it may end.
    {Command::kToggleLineProtect, "toggle_line_protect", kAny, kNo, kNothing,
     [](Editor& ed, int argument) {
       call_with_parts(&toggle_line_protect, ed, argument);
       // Has to follow the toggle, or the status line would show the old setting.
       call_with_parts(&draw_status, ed, argument);
     }},
    BOM_COMMAND(kToggleLengthLimit, toggle_length_limit, kAny, kNo, kNothing),

    BOM_COMMAND(kFindText, find_text, kAny, kNo, kNothing),
    BOM_COMMAND(kReplaceText, replace_text, kAny, kNo, kBefore),
    BOM_COMMAND(kRepeatSearch, repeat_search, kAny, kNo, kNothing),

    BOM_COMMAND(kFollowUpperLine, follow_upper_line, kAny, kNo, kBefore),
    BOM_COMMAND(kRestoreLine, restore_line, kAny, kNo, kNothing),
    BOM_COMMAND(kInsertGraphicChar, insert_graphic_char, kAny, kNo, kItself),
    BOM_COMMAND(kLineDrawingMode, line_drawing_mode, kAny, kNo, kItself),
    BOM_COMMAND(kDrawBlockBorder, draw_block_border, kAny, kNo, kBefore),
    BOM_COMMAND(kAlignLineLeft, align_line_left, kAny, kNo, kItself),
    BOM_COMMAND(kAlignLineCenter, align_line_center, kAny, kNo, kItself),
    BOM_COMMAND(kAlignLineRight, align_line_right, kAny, kNo, kItself),
    BOM_COMMAND(kExpandTabs, expand_tabs, kAny, kNo, kBefore),
    BOM_COMMAND(kConvertHanjaInText, convert_hanja_in_text, kAny, kNo, kItself),

    BOM_COMMAND(kShowHanjaEntry, show_hanja_entry_at_cursor, kAny, kNo, kNothing),
    BOM_COMMAND(kShowHelp, show_help, kAny, kNo, kNothing),
    BOM_COMMAND(kRunMenuBar, run_menu_bar, kAny, kNo, kNothing),
}};

#undef BOM_COMMAND

// True only if row i holds the command with value i for the whole table. Swapping two rows breaks
// it at the first of them. Too few rows break it as well: the array has kCount elements, and those
// left over are zeroed, so their command 0 does not match their index. Too many rows do not
// compile at all.
constexpr bool table_in_order() {
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
  }
  return true;
}
// command_info relies on this and does no search of its own; a row out of place would otherwise
// run a different command from the one asked for.
static_assert(table_in_order(), "kCommands must list every Command in order");

}  // namespace

// A view of the constant table, valid for the whole run. Position i holds the command with value
// i, so a caller can go through the commands by index or by row.
std::span<const CommandInfo> command_table() { return kCommands; }

// Indexes without a range check, so kCount, which menu code uses for "no command", must be
// filtered out before the call.
const CommandInfo& command_info(Command command) { return kCommands[static_cast<std::size_t>(command)]; }

// Asks only whether the row has a function, with no sound and no other effect.
bool command_built(Command command) { return command_info(command).run != nullptr; }

// Beeps on refusal, so a caller that gets false can simply stop.
bool command_ready(Editor& ed, Command command) {
  if (command_built(command)) return true;
  ed.input.keyboard.beep();
  return false;
}

// Marks the document only for kBefore rows: kCutBlock is marked here, while kUndo, a kItself row,
// is left to its own function, and kNothing rows leave the flag alone. Call it before run_command,
// which does no marking.
void mark_modified_before(Editor& ed, Command command) {
  // The kCount test has to stand first: it covers menu entries without a command, for which
  // command_info would index past the table's end.
  if (command != Command::kCount && command_info(command).marks == Marks::kBefore)
    call_with_parts(&mark_modified, ed, 0);
}

// False means that the command has no function and the beep has sounded. True does not prove that
// the function ran: when storing the edit line fails, two of the cases below skip it and still
// return true.
bool run_command(Editor& ed, Command command, int argument) {
  if (!command_ready(ed, command)) return false;
  const CommandInfo& info = command_info(command);
  // The edit line is held apart from the stored text while it is being edited, so a command that
  // saves the document or leaves it needs the line stored first. The row's rule decides what a
  // failed store means.
  switch (info.store_first) {
    // The function meets the edit line as it stands and has to deal with it itself.
    case StoreFirst::kNo: info.run(ed, argument); break;
    case StoreFirst::kAndReload:
      // On failure the command is skipped, and so is the reload, which leaves the edit line as the
      // user typed it. For kSaveDocument this prevents writing a file without the latest changes
      // to that line.
      if (!ed.text.store.store_edit_line()) break;
      info.run(ed, argument);
      // Loaded again afterwards because the command may have changed the current line or, as
      // picking a recent document can, the whole text.
      ed.text.store.load_edit_line();
      break;
    case StoreFirst::kToLeave:
      // For the commands that switch areas: if the line cannot be stored, the user stays where the
      // line is still being edited. There is no reload here as there is for kAndReload.
      if (ed.text.store.store_edit_line()) info.run(ed, argument);
      break;
    case StoreFirst::kAnyway:
      // The result is ignored on purpose: kQuitEditor, the one command with this rule, runs even
      // when the line could not be stored.
      ed.text.store.store_edit_line();
      info.run(ed, argument);
      break;
  }
  return true;
}

}  // namespace bom
