#include "edit/editor/memory_exhausted.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "chars/korean_literal.h"
#include "edit/editor/banner.h"
#include "edit/editor/editor.h"
#include "files/document_save.h"
#include "files/recent_list.h"
#include "files/rescue.h"
#include "files/work_area_switch.h"
#include "screen/drawing.h"
#include "text/line_pairs.h"
#include "text/work_areas.h"
#include "ui/doc_window.h"
#include "ui/messages.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto OUT_OF_MEMORY = "메모리가 부족합니다. 추가된 데이터는 처리될 수 없습니다"_j;
constexpr auto EXIT_LINE_1 = "봄의 처리 능력을 초과해서 사용하시고 계십니다."_j;
constexpr auto EXIT_LINE_2 = "더 이상의 처리는 불가능 하므로 현재까지 작업하신 내용을"_j;
constexpr auto EXIT_LINE_3 = "저장해 놓으실 수 있도록 해드리겠습니다."_j;
constexpr auto EXIT_LINE_4 = "문서 저장이 끝난후 '봄'의 작업은 종료 됩니다."_j;
constexpr auto PRESS_ANY_KEY = "아무 글쇠나 눌러 주세요."_j;
constexpr auto SAVE_THIS_AREA = "현재 작업 마당의 문서를 저장 하시겠습니까?"_j;

// The edit line without its filler spaces.
std::string edit_line_text(const EditLine& line) { return std::string(text_to_store(line)); }

}  // namespace

int memory_exhausted(Editor& ed) {
  // While the exit saves, every further shortage simply fails its operation.
  if (ed.oom_exit_running || !ed.screen.crt_driver) return 0;
  show_message(ed.text, ed.screen, ed.input, ed.ui, OUT_OF_MEMORY.view());
  ++ed.oom_strikes;
  if (ed.pc.far_heap().free_bytes() >= OOM_EXIT_BYTES && ed.oom_strikes <= OOM_WARNINGS) return 1;
  emergency_exit(ed);
}

void emergency_exit(Editor& ed) {
  ed.oom_exit_running = true;
  CrtDriver& crt = ed.screen.crt();
  const ScreenGeometry& g = ed.screen.geo;
  crt.drv_clear_area(g.win_left - 1, g.win_top - 1, g.win_right, g.win_bottom);
  center_text(ed.screen, g.center_row - 4, EXIT_LINE_1.view());
  center_text(ed.screen, g.center_row - 2, EXIT_LINE_2.view());
  center_text(ed.screen, g.center_row, EXIT_LINE_3.view());
  center_text(ed.screen, g.center_row + 2, EXIT_LINE_4.view());
  bottom_message(ed.text, ed.screen, ed.input, ed.ui, PRESS_ANY_KEY.view());

  // The deleted lines cannot be brought back any more; their memory is
  // worth more to the saves.
  ed.text.store.undelete_ring.clear();
  // The line under the cursor must reach its record before the areas are
  // switched. When even that fails, the save writes it from the edit line.
  const int typing_area = ed.text.cur_area;
  const std::uint16_t typing_line = ed.text.store.cur_line;
  std::optional<std::string> unstored_line;
  if (ed.text.store.store_edit_line() != 1) unstored_line = edit_line_text(ed.text.store.edit_line);

  // The areas the user wants kept whose save did not happen (declined
  // over a partly read file, cancelled, failed) go to rescue files, as at
  // a hang-up.
  unsigned unsaved_areas = 0;
  for (int i = 0; i < WORK_AREAS; ++i) {
    switch_area(ed.settings(), ed.text, ed.screen, ed.input, i);
    if (!ed.text.doc.modified) continue;
    redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
    int answer = 1;
    if (ask_yes_no(ed.text, ed.screen, ed.input, ed.ui, SAVE_THIS_AREA.view(), answer) != 1 || answer != 1) continue;
    int saved = 0;
    if (i == typing_area && unstored_line) {
      const LineOverride line{typing_line, *unstored_line};
      saved =
          save_document_with(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer, &line);
    } else {
      saved = save_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
    }
    if (saved != 1 || ed.text.doc.modified) unsaved_areas |= 1u << i;
  }
  // After a hang-up its own rescue has kept every modified area already.
  UnstoredLine unstored;
  if (unstored_line) unstored = {typing_area, typing_line, *unstored_line};
  const std::vector<RescueOutcome> rescued =
      ed.pc.hung_up() ? std::vector<RescueOutcome>{}
                      : rescue_modified_areas(ed.pc, ed.places, ed.settings(), ed.text, unsaved_areas, unstored);

  ed.hanja_font_file.close();
  int recent_error = 0;
  const bool recent_saved =
      save_recent_list(ed.places, ed.settings(), ed.text, ed.screen, ed.input, ed.files, &recent_error) == 1;
  crt.drv_graphics_off();
  crt.present();
  if (isatty(STDOUT_FILENO)) std::fputs("\033[H\033[2J", stdout);
  std::printf("%s\n", BANNER);
  if (!recent_saved && recent_error != 0) std::printf("%s\n", recent_list_failure(ed.places, recent_error).c_str());
  for (const std::string& line : rescue_report(rescued)) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  // Nothing is left to restore: the program ends here, and with it the
  // handlers it installed.
  std::exit(0);
}

}  // namespace bom
