#include "edit/documents/quit_editor.h"

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "files/document_save.h"
#include "text/work_areas.h"
#include "ui/yes_no.h"

namespace bom {

void quit_editor(Editor& ed) {
  ed.keyboard.take_hot_key();
  if (ed.doc.modified || any_area_modified(ed)) {
    int answer = 1;
    if (!ask_yes_no(ed, "저장되지 않은 문서가 존재 합니다. 모두 저장할까요?"_j, answer)) return;
    if (answer == 1 && !save_all_documents(ed)) return;
  }
  ed.quitting = true;
}

}  // namespace bom
