// A command's output drawn with the editor's fonts: characters the terminal
// gives one column.
#include "screen/terminal_cells.h"

#include <gtest/gtest.h>

#include <array>

#include "screen/crt_driver.h"
#include "screen_fixture.h"

namespace bom::test {
namespace {

class TerminalCellsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenOptions options;
    options.real_fonts = true;
    start(options);
  }

  using Picture = std::array<std::uint8_t, 16>;
  Picture drawn(char32_t c, bool reverse = false) {
    TerminalCell cell;
    cell.column = 5;
    cell.row = 4;
    cell.character = c;
    cell.reverse = reverse;
    draw_terminal_cell(ed->screen.crt(), cell);
    Picture picture;
    ed->screen.crt().drv_save_area(5, 4, 5, 4, picture.data());
    return picture;
  }
};

TEST_F(TerminalCellsTest, ANarrowKsSymbolIsDrawnWithItsGlyphNotThePlaceholder) {
  const Picture placeholder = drawn(U'?');
  const Picture blank = drawn(U' ');
  for (char32_t c : {U'①', U'“', U'”', U'※'}) {
    const Picture picture = drawn(c);
    EXPECT_NE(picture, placeholder) << static_cast<unsigned>(c);
    EXPECT_NE(picture, blank) << static_cast<unsigned>(c);
    Picture inverse;
    for (int i = 0; i < 16; ++i) inverse[i] = static_cast<std::uint8_t>(~picture[i]);
    EXPECT_EQ(drawn(c, true), inverse) << static_cast<unsigned>(c);
  }
  // The two quotes stay told apart.
  EXPECT_NE(drawn(U'“'), drawn(U'”'));
  // What no font holds keeps its placeholder.
  EXPECT_EQ(drawn(U'é'), placeholder);
}

}  // namespace
}  // namespace bom::test
