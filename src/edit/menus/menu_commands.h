#pragma once
// The one table from menu items to the commands they run. An item whose
// command is not part of this build beeps and changes nothing; connecting
// a command is one line of the table in menu_commands.cpp.
#include <string_view>

namespace bom {

class Editor;
class Input;

enum class MenuCommand : int {
  // File
  kLoadDocument, kPickRecentDocument, kSaveDocument, kSaveAllDocuments, kNewDocument, kSaveDocumentAs,
  kFileList, kChangeDirectory, kPrintDocument, kDosShell, kQuitEditor,
  // Run (the argument is the item, 0..4)
  kRunUserCommand, kEditUserCommand,
  // Options
  kChooseHangulFont, kChooseEnglishFont, kChooseKeyboardLayout, kToggleFileCode, kBlockAlignSettings,
  kPrintSettings, kEditDefaultExtensions, kToggleAutoLoadLast, kToggleBackupOnSave, kToggleSaveBeforeShell,
  kCycleQuickUpdate, kSaveConfiguration,
  // Area (switch: the argument is the area, 0..2)
  kSwitchArea, kNextArea, kShowAreaStatus, kCompactArea,
  // Block (get and send: the argument is the area, 0..2)
  kStartCharBlock, kStartColumnBlock, kStartLineBlock, kToggleBlockDisplay, kCopyBlock, kMoveBlock,
  kCutBlock, kEraseBlock, kEraseLineChars, kEraseTextChars, kShiftBlockRight, kShiftBlockLeft,
  kAlignBlockMenu, kGetBlockFromArea, kSendBlockToArea, kReadBlockFile, kWriteBlockFile, kPrintBlock,
  kCopyBlockToClipboard,
  // Insert
  kInsertEmptyLine, kSplitLine, kDeleteLine, kDeleteToEol, kDeleteChar, kDeleteWord, kUndeleteLine,
  // Input
  kToggleHangul, kToggleInsert, kToggleIndent, kToggleLineProtect, kToggleLengthLimit,
  // Find
  kFindText, kReplaceText, kRepeatSearch,
  // Special
  kFollowUpperLine, kRestoreLine, kInsertGraphicChar, kLineDrawingMode, kDrawBlockBorder, kAlignLineLeft,
  kAlignLineCenter, kAlignLineRight, kExpandTabs, kConvertHanjaInText,
  kCount,
};

// True when the command is part of this build.
bool menu_command_built(MenuCommand command);
// Runs the command; a command not built beeps instead. True when it ran.
bool run_menu_command(Editor& ed, MenuCommand command, int argument = 0);
// The same check for an item whose glue (prompts, questions, marking the
// document modified) must not start without its command: beeps and
// returns false when the command is not built.
bool menu_command_ready(Input& input, MenuCommand command);

}  // namespace bom
