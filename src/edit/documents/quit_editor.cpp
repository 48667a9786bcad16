/*
 * Quits by setting the key code to 0, after offering to save when the current document or a work
 * area is modified.
 */
#include "edit/documents/quit_editor.h"

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "files/document_save.h"
#include "text/work_areas.h"
#include "ui/yes_no.h"

namespace bom {

void quit_editor(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                 std::uint8_t* io_buffer) {
  input.keyboard.menu_active = 0;
  if (text.doc.modified || any_area_modified(text)) {
    int answer = 1;
    if (!ask_yes_no(text, screen, input, ui, "저장되지 않은 문서가 존재 합니다. 모두 저장할까요?"_j, answer)) return;
    // An answer other than 1 goes on to quit without saving.
    if (answer == 1 && !save_all_documents(pc, settings, text, screen, input, ui, files, io_buffer)) return;
  }
  input.keyboard.key_code = 0;
}

}  // namespace bom
