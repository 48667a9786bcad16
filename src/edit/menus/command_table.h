#pragma once
// The one table of the editor's commands, for keys and menus alike: each
// command once, with its name, what it needs, whether it marks the document
// modified, and its function. The key tables (edit/main/key_bindings.h) and
// the menus' items name its entries. A command whose function is not part of
// this build beeps and changes nothing; connecting one is one line of the
// table in command_table.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace bom {

class Editor;

enum class Command : std::uint8_t {
  // Cursor and scrolling
  kCharLeft, kCharRight, kLineUp, kLineDown, kWordLeft, kWordRight, kPageUp, kPageDown, kLineStart, kLineEnd,
  kWindowTop, kWindowBottom, kDocStart, kDocEnd, kScrollUp, kScrollDown, kGotoPrevPosition,
  // Typing and deleting
  kEnterLiteral, kNewLine, kDeleteLeft,
  // File
  kLoadDocument, kPickRecentDocument, kSaveDocument, kSaveAllDocuments, kNewDocument, kSaveDocumentAs,
  kFileList, kChangeDirectory, kPrintDocument, kDosShell, kQuitEditor, kReadDocumentAgain,
  kChooseDocumentCode,
  // Run (the argument is the item, 0..4)
  kRunUserCommand, kEditUserCommand,
  // Options
  kChooseHangulFont, kChooseEnglishFont, kChooseKeyboardLayout, kToggleFileCode, kBlockAlignSettings,
  kPrintSettings, kEditDefaultExtensions, kToggleAutoLoadLast, kToggleBackupOnSave, kToggleSaveBeforeShell,
  kCycleQuickUpdate, kSaveConfiguration,
  // Area (switch: the argument is the area, 0..2)
  kSwitchArea, kNextArea, kShowAreaStatus, kCompactArea,
  // Block (get and send: the argument is the area, 0..2)
  kStartCharBlock, kStartColumnBlock, kStartLineBlock, kMarkBlockBegin, kMarkBlockEnd, kMarkCurrentLine,
  kCancelMarking, kGotoBlockStart, kGotoBlockEnd, kToggleBlockDisplay, kCopyBlock, kMoveBlock, kCutBlock,
  kEraseBlock, kEraseLineChars, kEraseTextChars, kShiftBlockRight, kShiftBlockLeft, kAlignBlockMenu,
  kGetBlockFromArea, kSendBlockToArea, kReadBlockFile, kWriteBlockFile, kAppendBlockFile, kPrintBlock,
  kCopyBlockToClipboard,
  // Insert
  kInsertEmptyLine, kSplitLine, kDeleteLine, kDeleteToEol, kDeleteChar, kDeleteWord, kUndeleteLine, kUndo, kRedo,
  // Input
  kToggleHangul, kToggleInsert, kToggleIndent, kToggleLineProtect, kToggleLengthLimit,
  // Find
  kFindText, kReplaceText, kRepeatSearch,
  // Special
  kFollowUpperLine, kRestoreLine, kInsertGraphicChar, kLineDrawingMode, kDrawBlockBorder, kAlignLineLeft,
  kAlignLineCenter, kAlignLineRight, kExpandTabs, kConvertHanjaInText,
  // Hanja, help and the menu bar
  kShowHanjaEntry, kShowHelp, kRunMenuBar,
  kCount,
};

// What is done with the edit line before the command runs.
enum class StoreFirst : std::uint8_t {
  kNo,
  // Stored into the document first (the command reads or writes the whole
  // document), loaded again after. When it cannot be stored the command is
  // skipped and the edit line kept: reloading it would drop the changes
  // that could not be stored.
  kAndReload,
  // Stored first, skipped when that fails; the command leaves the work
  // area, whose edit line it loads itself.
  kToLeave,
  // Stored when it can; the command runs either way (quitting asks about
  // every work area).
  kAnyway,
};

// How a command marks the document modified.
enum class Marks : std::uint8_t {
  kNothing,  // it changes nothing in this document
  kBefore,   // the caller marks the document before the command runs
  kItself,   // it marks it itself once it has changed something; a refused one leaves the flag
};

struct CommandInfo {
  Command command;
  std::string_view name;  // the function it runs, by which the tests name it
  bool needs_block;       // a menu item refuses it with a message while no block is shown
  StoreFirst store_first;
  Marks marks;
  void (*run)(Editor& ed, int argument);  // null: not part of this build
};

// Every command, in the order of Command.
std::span<const CommandInfo> command_table();
const CommandInfo& command_info(Command command);

// True when the command is part of this build.
bool command_built(Command command);
// The check for an item whose glue (prompts, questions, marking the
// document modified) must not start without its command: beeps and
// returns false when the command is not built.
bool command_ready(Editor& ed, Command command);
// Marks the document modified when the command is one whose caller does
// (Marks::kBefore).
void mark_modified_before(Editor& ed, Command command);
// Runs the command, the edit line stored first as the command asks; a
// command not built beeps instead and gives false. The caller marks the
// document first (mark_modified_before).
bool run_command(Editor& ed, Command command, int argument = 0);

}  // namespace bom
