#include "edit/documents/quit_editor.h"

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "files/document_save.h"
#include "text/work_areas.h"
#include "ui/yes_no.h"

namespace bom {

void quit_editor(Editor& ed) {
  ed.input.keyboard.menu_active = 0;
  if (ed.text.doc.modified || any_area_modified(ed.text)) {
    int answer = 1;
    if (!ask_yes_no(ed.text, ed.screen, ed.input, ed.ui, "저장되지 않은 문서가 존재 합니다. 모두 저장할까요?"_j,
                    answer))
      return;
    if (answer == 1 &&
        !save_all_documents(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer))
      return;
  }
  ed.input.keyboard.key_code = 0;
}

}  // namespace bom
