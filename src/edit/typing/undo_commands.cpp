/*
 * Carries out undo and redo and closes each command's record of changes. The walk itself runs
 * first, and after_walk then reports its result and asks for a full redraw, whatever the outcome.
 * end_command hands its notice back as text for the caller to show.
 */
#include "edit/typing/undo_commands.h"

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto NOTHING_TO_UNDO = "되돌릴 것이 없습니다."_j;
constexpr auto NOTHING_TO_REDO = "다시 할 것이 없습니다."_j;
constexpr auto OLDEST_DROPPED = " 되돌리기 기억이 가득 차서 가장 오래된 것부터 잊습니다. "_j;

void after_walk(Editor& ed, UndoResult result, std::string_view nothing) {
  switch (result) {
    case UndoResult::kDone:
      draw_status(ed.settings(), ed.text, ed.screen, ed.input);
      break;
    case UndoResult::kNothing:
      show_message(ed.text, ed.screen, ed.input, ed.ui, nothing);
      break;
    case UndoResult::kLineBroken:
    case UndoResult::kNoRoom:
      // The store has said why already.
      break;
  }
  ed.text.redraw_all = true;
}

}  // namespace

std::string_view end_command(Text& text, CommandKind kind) {
  record_changes(text, kind);
  bool tell = false;
  for (ChangeLog& log : text.changes.areas) {
    // take_dropped stands first so that it is called for every log, even one already told about.
    // Several logs dropping at once still give one notice, and each log gives it once until its
    // told flag is cleared.
    if (log.take_dropped() != 0 && !log.drop_told()) {
      log.set_drop_told();
      tell = true;
    }
  }
  return tell ? OLDEST_DROPPED.view() : std::string_view{};
}

void undo_command(Editor& ed) { after_walk(ed, undo_change(ed.text, ed.screen.geo), NOTHING_TO_UNDO.view()); }
void redo_command(Editor& ed) { after_walk(ed, redo_change(ed.text, ed.screen.geo), NOTHING_TO_REDO.view()); }

}  // namespace bom
