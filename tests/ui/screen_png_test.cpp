// A whole screen drawn with the built fonts, written as a PNG to look at:
// the menu bar, Hangul text, a highlighted block and the status line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "chars/korean_literal.h"
#include "screen_fixture.h"
#include "ui/doc_window.h"
#include "ui/help.h"
#include "ui/status_line.h"
#include "ui/title.h"

namespace bom::test {
namespace {

// Copies the bytes of a _j literal into the std::string that set_lines takes; a template, so it
// accepts whatever type offers view().
template <class Text>
std::string johab(const Text& text) {
  return std::string(text.view());
}

class ScreenPicture : public ScreenFixture {
 protected:
  // Replaces the base SetUp instead of calling it, so the PC and editor are built once, with the
  // real fonts. The files are checked first because start asserts that each font loads: a missing
  // one would fail the test where a skip is wanted.
  void SetUp() override {
    const std::string built = BOM_PROG_DIR;
    for (const char* name : {"HANGUL.FNT", "ENGLISH.FNT", "bom.lin", "SYMBOL.FNT"}) {
      if (!std::filesystem::exists(built + name)) GTEST_SKIP() << "fonts not built: " << name;
    }
    ScreenOptions options;
    options.real_fonts = true;
    start(options);
  }
};

TEST_F(ScreenPicture, DocumentWithBlockMenuBarAndStatusLine) {
  set_lines({johab("봄은 한글 문서 편집기입니다."_j), "", johab("  가나다라마바사 ABC abc 123"_j),
             johab("블럭의 첫 줄: 여기부터 밝게"_j), johab("가운데 줄 전체"_j),
             johab("끝 줄은 여기까지 밝음"_j), johab("줄 블럭 뒤의 보통 줄"_j),
             johab("한자와 기호는 없는 줄"_j)});
  ed->text.cursor.view_top = 1;
  ed->text.cursor.cursor_y = 3;
  BlockState& b = ed->text.block;
  b.block_kind = BLOCK_CHAR;
  b.block_start_line = 4;
  b.block_start_col = 8;
  b.block_end_line = 6;
  b.block_end_col = 8;
  b.block_shown = 1;
  ed->input.keyboard.hangul_mode = 1;
  ed->text.doc.modified = 1;
  std::strcpy(ed->text.doc.doc_name.data(), "C:\\DOCS\\SPRING.TXT");

  draw_menu_bar(ed->screen);
  redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
  draw_status(ed->settings(), ed->text, ed->screen, ed->input);
  draw_status_numbers(ed->text, ed->screen);

  EXPECT_EQ(text_row(2), "봄은 한글 문서 편집기입니다.");
  EXPECT_EQ(reverse_map(6).substr(0, 8), "RRRRRRRR");  // the middle line, whole
  // Written outside prog_dir, which TearDown deletes.
  const std::string path = std::string(BOM_SCREEN_TEST_OUT) + "screen.png";
  EXPECT_EQ(mem->dump_png(path.c_str()), 1);
}

TEST_F(ScreenPicture, TitleWindowWithTheBuiltPicture) {
  const std::string built = std::string(BOM_PROG_DIR) + "bom.til";
  if (!std::filesystem::exists(built)) GTEST_SKIP() << "bom.til not built";
  // The editor was given prog_dir as its program directory, so the picture has to be there before
  // the title is shown.
  std::filesystem::copy_file(built, prog_dir / "bom.til");
  set_lines({johab("봄은 한글 문서 편집기입니다."_j)});
  draw_menu_bar(ed->screen);
  redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
  draw_status(ed->settings(), ed->text, ed->screen, ed->input);
  const std::string path = std::string(BOM_SCREEN_TEST_OUT) + "title.png";
  int written = 0;
  // show_title returns only after its wait, with the window gone again. The handler runs when the
  // idle limit ends that wait, so the dump catches the window still up; written stays 0 if it
  // never runs.
  pc->set_hang_up_handler([&] { written = mem->dump_png(path.c_str()); });
  mem->set_idle_limit(200);
  show_title(ed->places, ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer);
  EXPECT_EQ(written, 1);
}

// The help text built for the program loads within the viewer's limits.
TEST_F(ScreenPicture, BuiltHelpTextLoads) {
  const std::string built = std::string(BOM_PROG_DIR) + "bom.hlp";
  if (!std::filesystem::exists(built)) GTEST_SKIP() << "bom.hlp not built";
  std::filesystem::copy_file(built, prog_dir / "bom.hlp");
  // Loaded separately and asserted, since the viewer below has nothing to show without it. The
  // handler and the idle limit then work as for the title.
  ASSERT_EQ(load_help(ed->pc, ed->places, ed->screen, ed->io_buffer), 1);
  EXPECT_GT(ed->screen.help.help_count, 50);
  const std::string path = std::string(BOM_SCREEN_TEST_OUT) + "help.png";
  int written = 0;
  pc->set_hang_up_handler([&] { written = mem->dump_png(path.c_str()); });
  mem->set_idle_limit(200);
  show_help(ed->pc, ed->settings(), ed->text, ed->screen, ed->input);
  EXPECT_EQ(written, 1);
}

}  // namespace
}  // namespace bom::test
