// The title window, with the picture from bom.til and without it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "ui/title.h"

namespace bom::test {
namespace {

// Captures the screen from inside the title's wait, since the window is gone by the time
// show_title returns. A test calls picture first if it wants a bom.til, then show, and then
// compares the seen_ copies with what it expects.
class Title : public ScreenFixture {
 protected:
  // Shows the title and keeps what the screen looked like while it waited.
  void show() {
    fill_screen('X');
    pc->set_hang_up_handler([this] {
      for (int y = 0; y <= 29; ++y) {
        seen_cells.push_back(cells(y));
        seen_text.push_back(text_row(y));
      }
      // Copied, because closing the window changes the pixels. Each cell has 16 bytes, and the
      // cells run row by row, 80 to a row.
      seen_pixels.assign(mem->pixels(), mem->pixels() + 80 * 30 * 16);
      frame_reversed = reversed(19, 7);
    });
    mem->set_idle_limit(200);
    show_title(ed->places, ed->text, ed->screen, ed->input, ed->ui, ed->io_buffer);
  }
  std::vector<std::uint8_t> picture(std::size_t bytes) {
    std::vector<std::uint8_t> p(bytes);
    // The i / 16 term makes neighbouring cells differ, so a shifted picture is noticed. Cell 35
    // begins at byte 560 with 560 * 7 + 35 = 3955, stored as 115.
    for (std::size_t i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(i * 7 + i / 16);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // show reads it.
    std::ofstream(prog_dir / "bom.til", std::ios::binary)
        .write(reinterpret_cast<const char*>(p.data()), static_cast<std::streamsize>(p.size()));
    return p;
  }
  void expect_screen_restored() {
    for (int y = 0; y <= 29; ++y) EXPECT_EQ(cells(y), std::string(80, 'X')) << y;
  }

  std::vector<std::string> seen_cells;
  std::vector<std::string> seen_text;
  std::vector<std::uint8_t> seen_pixels;
  bool frame_reversed = false;
};

TEST_F(Title, PictureWithTheVersionLine) {
  const std::vector<std::uint8_t> p = picture(TITLE_PICTURE_BYTES);
  show();
  // Thirty rows mean that the handler ran exactly once; the indexing below depends on it.
  ASSERT_EQ(seen_cells.size(), 30u);
  // 35 x 8 picture cells centred in the window, from (22, 8).
  for (int y = 8; y <= 15; ++y) EXPECT_EQ(seen_cells[y].substr(22, 35), std::string(35, '#')) << y;
  // The rows just above and below are not all picture, which fixes the height at eight rows.
  EXPECT_NE(seen_cells[7].substr(22, 35), std::string(35, '#'));
  EXPECT_NE(seen_cells[16].substr(22, 35), std::string(35, '#'));
  // The second picture row starts 35 cells into the file.
  const std::size_t cell_22_9 = (9 * 80 + 22) * 16;
  EXPECT_EQ(std::memcmp(seen_pixels.data() + cell_22_9, p.data() + 35 * 16, 16), 0);
  EXPECT_EQ(seen_cells[16].substr(32, 16), "Version 1.2-vexo");
  EXPECT_NE(seen_text[18].find_first_not_of(" X"), std::string::npos);
  EXPECT_NE(seen_text[19].find_first_not_of(" X"), std::string::npos);
  EXPECT_TRUE(frame_reversed);
  expect_screen_restored();
  EXPECT_EQ(ed->screen.crt().reverse_video(), 0);
}

TEST_F(Title, TextFormWithoutThePicture) {
  // prog_dir starts out empty, so there is no bom.til to find.
  show();
  ASSERT_EQ(seen_cells.size(), 30u);
  EXPECT_NE(seen_text[10].find(" 봄 "), std::string::npos);
  EXPECT_NE(seen_text[12].find(" 한글 문서 편집기 "), std::string::npos);
  EXPECT_NE(seen_text[14].find("1.2-vexo"), std::string::npos);
  for (const std::string& row : seen_cells) EXPECT_EQ(row.find('#'), std::string::npos);
  expect_screen_restored();
}

TEST_F(Title, ShortPictureFileGivesTheTextForm) {
  // One 16-byte cell short: the file is turned down as a whole, and no part of it is drawn.
  picture(TITLE_PICTURE_BYTES - 16);
  show();
  ASSERT_EQ(seen_cells.size(), 30u);
  EXPECT_NE(seen_text[12].find(" 한글 문서 편집기 "), std::string::npos);
  for (const std::string& row : seen_cells) EXPECT_EQ(row.find('#'), std::string::npos);
}

}  // namespace
}  // namespace bom::test
