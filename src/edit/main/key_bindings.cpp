/*
 * Pairs key codes with editor commands in four constant tables and looks a key up in whichever
 * table the caller passes. Dispatch searches the plain table for a single key, or the table of a
 * prefix once its second key is read, then uses the entry found both to mark the document modified
 * and to run the command with its argument. Compile-time checks keep the prefixes out of the plain
 * table and duplicate keys out of each table. Nothing here changes at run time.
 */
#include "edit/main/key_bindings.h"

namespace bom {

namespace {

using enum Command;

// Codes 32 to 127 are typed by dispatch_key before it searches this table, so an entry for one
// would never run. kind_of_command in the main loop lists the cursor keys by code, not by command:
// a key moved to or from cursor movement here must be changed there too.
constexpr KeyBinding kPlainKeys[] = {
    {KEY_CTRL_A, kWordLeft},         {KEY_CTRL_LEFT, kWordLeft},
    {KEY_CTRL_B, kEnterLiteral},
    {KEY_CTRL_C, kPageDown},         {KEY_PGDN, kPageDown},
    {KEY_CTRL_D, kCharRight},        {KEY_RIGHT, kCharRight},
    {KEY_CTRL_E, kLineUp},           {KEY_UP, kLineUp},
    {KEY_CTRL_F, kWordRight},        {KEY_CTRL_RIGHT, kWordRight},
    {KEY_CTRL_G, kDeleteChar},       {KEY_DEL, kDeleteChar},
    {KEY_BACKSPACE, kDeleteLeft},
    {KEY_TAB, kFollowUpperLine},
    {KEY_CTRL_L, kRepeatSearch},
    {KEY_ENTER, kNewLine},
    {KEY_CTRL_N, kSplitLine},
    {KEY_CTRL_R, kPageUp},           {KEY_PGUP, kPageUp},
    {KEY_CTRL_S, kCharLeft},         {KEY_LEFT, kCharLeft},
    {KEY_CTRL_T, kDeleteWord},
    {KEY_CTRL_U, kUndeleteLine},
    {KEY_CTRL_V, kToggleInsert},     {KEY_INS, kToggleInsert},
    {KEY_CTRL_W, kScrollUp},
    {KEY_CTRL_X, kLineDown},         {KEY_DOWN, kLineDown},
    {KEY_CTRL_Y, kDeleteLine},
    {KEY_CTRL_Z, kScrollDown},
    {KEY_ESC, kCancelMarking},
    {KEY_ALT_W, kSaveDocumentAs},
    {KEY_ALT_R, kCompactArea},
    {KEY_ALT_T, kExpandTabs},
    {KEY_ALT_Z, kUndo},
    {KEY_ALT_Q, kRedo},
    {KEY_ALT_U, kToggleBlockDisplay},
    {KEY_ALT_A, kStartCharBlock},
    {KEY_ALT_S, kShowAreaStatus},
    {KEY_ALT_J, kReadDocumentAgain},
    {KEY_ALT_D, kLineDrawingMode},
    {KEY_ALT_G, kInsertGraphicChar}, {KEY_F4, kInsertGraphicChar},
    {KEY_F9, kConvertHanjaInText},
    {KEY_ALT_K, kStartColumnBlock},
    {KEY_ALT_L, kStartLineBlock},
    {KEY_ALT_X, kQuitEditor},
    {KEY_ALT_N, kNextArea},
    {KEY_F1, kShowHelp},
    {KEY_F2, kSaveDocument},
    {KEY_F3, kLoadDocument},
    {KEY_F6, kAlignLineLeft},
    {KEY_F7, kAlignLineCenter},
    {KEY_F8, kAlignLineRight},
    {KEY_HOME, kLineStart},
    {KEY_END, kLineEnd},
    {KEY_ALT_F3, kPickRecentDocument},
    {KEY_CTRL_END, kWindowBottom},
    {KEY_CTRL_PGDN, kDocEnd},
    {KEY_CTRL_HOME, kWindowTop},
    {KEY_ALT_1, kSwitchArea, 0},     {KEY_ALT_2, kSwitchArea, 1},     {KEY_ALT_3, kSwitchArea, 2},
    {KEY_CTRL_PGUP, kDocStart},
    {KEY_SHIFT_F9, kShowHanjaEntry}, {KEY_CTRL_F9, kShowHanjaEntry},
};

// Letters must be entered as control codes: 'c' is 0x63, and 0x63 & 0x1F gives 3, the code of ^C.
// Digits are not folded, so '2' matches as itself and passes area index 1.
constexpr KeyBinding kCtrlKKeys[] = {
    {KEY_CTRL_A, kAppendBlockFile},
    {KEY_CTRL_B, kMarkBlockBegin},
    {KEY_CTRL_C, kCopyBlock},
    {KEY_CTRL_D, kDrawBlockBorder},
    {KEY_CTRL_E, kEraseBlock},
    {KEY_CTRL_F, kCopyBlockToClipboard},
    {KEY_CTRL_H, kToggleBlockDisplay},
    {KEY_CTRL_I, kShiftBlockRight},
    {KEY_CTRL_K, kMarkBlockEnd},
    {KEY_CTRL_L, kAlignBlockMenu},
    {KEY_CTRL_P, kPrintBlock},
    {KEY_CTRL_Q, kRunMenuBar},
    {KEY_CTRL_R, kReadBlockFile},
    {KEY_CTRL_S, kSaveDocument},
    {KEY_CTRL_T, kMarkCurrentLine},
    {KEY_CTRL_U, kShiftBlockLeft},
    {KEY_CTRL_V, kMoveBlock},
    {KEY_CTRL_W, kWriteBlockFile},
    {KEY_CTRL_X, kEraseTextChars},
    {KEY_CTRL_Y, kCutBlock},
    {KEY_CTRL_Z, kEraseLineChars},
    {'1', kGetBlockFromArea, 0},     {'2', kGetBlockFromArea, 1},     {'3', kGetBlockFromArea, 2},
};

// The digits repeat those of the ^K table with the opposite direction, which is allowed because
// keys need to be unique only within one table.
constexpr KeyBinding kCtrlQKeys[] = {
    {KEY_CTRL_A, kReplaceText},
    {KEY_CTRL_B, kGotoBlockStart},
    {KEY_CTRL_C, kDocEnd},
    {KEY_CTRL_D, kLineEnd},
    {KEY_CTRL_E, kWindowTop},
    {KEY_CTRL_F, kFindText},
    {KEY_CTRL_I, kToggleIndent},
    {KEY_CTRL_K, kGotoBlockEnd},
    {KEY_CTRL_L, kRestoreLine},
    {KEY_CTRL_P, kGotoPrevPosition},
    {KEY_CTRL_R, kDocStart},
    {KEY_CTRL_S, kLineStart},
    {KEY_CTRL_X, kWindowBottom},
    {KEY_CTRL_Y, kDeleteToEol},
    {'1', kSendBlockToArea, 0},      {'2', kSendBlockToArea, 1},      {'3', kSendBlockToArea, 2},
};

constexpr KeyBinding kCtrlOKeys[] = {
    {KEY_CTRL_I, kToggleIndent},
    {KEY_CTRL_K, kToggleLengthLimit},
    {KEY_CTRL_L, kToggleLineProtect},
};

// The prefixes are read by dispatch, never bound to a command.
constexpr bool binds_no_prefix() {
  // Only the plain table is searched, since a prefix key is valid as a second key: ^K ^K marks the
  // block end. A prefix bound here would have its command passed to mark_modified_before but never
  // run.
  for (const KeyBinding& binding : kPlainKeys) {
    if (binding.key == KEY_CTRL_K || binding.key == KEY_CTRL_Q || binding.key == KEY_CTRL_O) return false;
  }
  return true;
}
static_assert(binds_no_prefix(), "^K, ^Q and ^O are prefixes");

// A key bound twice would run only its first command.
constexpr bool each_key_once(std::span<const KeyBinding> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Starting at i + 1 compares each pair once and no entry with itself; three entries give
    // (0,1), (0,2) and (1,2).
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      if (table[i].key == table[j].key) return false;
    }
  }
  return true;
}
static_assert(each_key_once(kPlainKeys) && each_key_once(kCtrlKKeys) && each_key_once(kCtrlQKeys) &&
              each_key_once(kCtrlOKeys), "a key is bound once in its table");

}  // namespace

// The arrays have static storage, so these spans and the pointers found in them stay valid for the
// whole run.
std::span<const KeyBinding> plain_keys() { return kPlainKeys; }
std::span<const KeyBinding> ctrl_k_keys() { return kCtrlKKeys; }
std::span<const KeyBinding> ctrl_q_keys() { return kCtrlQKeys; }
std::span<const KeyBinding> ctrl_o_keys() { return kCtrlOKeys; }

const KeyBinding* find_binding(std::span<const KeyBinding> table, KeyCode key) {
  for (const KeyBinding& binding : table) {
    if (binding.key == key) return &binding;
  }
  // An ordinary result, not an error: run_bound then hands the key to check_hot_key.
  return nullptr;
}

}  // namespace bom
