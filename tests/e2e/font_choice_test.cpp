// Choosing a font from the Options menu: the list of the library's fonts,
// the new font loaded and the whole screen drawn anew in its glyphs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "e2e/scenario.h"
#include "screen/font_library.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_O = 0x1800;
constexpr std::uint16_t KW_H = 0x2368;
constexpr std::uint16_t KW_F = 0x2166;

// The pixels of the document's first row (screen row 2).
std::vector<std::uint8_t> document_row_pixels(EditorRun& run) {
  // A screen row takes 80 * 16 = 1280 bytes, so row 2 is bytes 2560 to 3839. They are copied out
  // because `before` is still compared after its run has been destroyed.
  const std::uint8_t* pixels = run.mem().pixels();
  const std::size_t row_bytes = 80 * 16;
  return std::vector<std::uint8_t>(pixels + 2 * row_bytes, pixels + 3 * row_bytes);
}

struct FontCase {
  const char* name;
  // The key that picks the font item in the Options menu; `hangul` has to match it, as it decides
  // which setting is read back.
  std::uint16_t item;
  bool hangul;
  std::uint16_t move;  // to a font drawn unlike the configured one
};

class FontChoiceTest : public ::testing::TestWithParam<FontCase> {};

// Two separate runs type the same text, one keeping the configured font and one changing it, and
// the row's pixels are compared. The text is 한글 Abc, so a change of either font shows in it.
TEST_P(FontChoiceTest, TheNextFontIsLoadedAndTheScreenRedrawnInIt) {
  const FontCase& c = GetParam();
  std::vector<std::uint8_t> before, after;
  std::string old_name, new_name;
  {
    EditorRun run;
    run.key(KW_ESC);
    type_hangul(run, "gksrmf");
    type_latin(run, " Abc");
    run.key(KW_ALT_X);
    run.key(KW_N);
    run.run({}, [&](Editor& ed) {
      before = document_row_pixels(run);
      old_name = std::string(text_of(c.hangul ? ed.settings().hangul_font_file : ed.settings().english_font_file));
    });
  }
  EditorRun run;
  run.key(KW_ESC);
  type_hangul(run, "gksrmf");
  type_latin(run, " Abc");
  // The text is on the screen before the font changes, so different pixels mean that what was
  // already there was drawn again.
  run.key(KW_ALT_O);
  run.key(c.item);
  run.key(c.move);
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run({}, [&](Editor& ed) {
    after = document_row_pixels(run);
    new_name = std::string(text_of(c.hangul ? ed.settings().hangul_font_file : ed.settings().english_font_file));
  });
  EXPECT_NE(new_name, old_name);
  EXPECT_FALSE(new_name.empty());
  EXPECT_NE(after, before) << "the row is drawn in the new glyphs: " << old_name << " -> " << new_name;
}

TEST(FontChoice, AMissingFontFileIsReportedAndTheFontKept) {
  EditorRun run;
  std::string last;
  // Start-up alone is enough to read the library. A failed ASSERT inside the lambda leaves only
  // the lambda, so the check of `last` below is what stops the test.
  run.run_instead_of_main_loop({}, [&](Editor& ed) {
    FontLibrary library;
    ASSERT_EQ(read_font_library(ed.prog_dir + "zovizaz.lib", FontKind::kHangul, ed.io_buffer, library), 1);
    last = library.name(library.count - 1u);
  });
  ASSERT_NE(last, "");
  // Entries taken over from the build are symbolic links, so this removes the link and leaves the
  // build's own font in place.
  std::remove((run.prog_dir() + last).c_str());
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_H);
  // End goes to the last entry, the font whose name was kept in `last`.
  run.key(KW_END);
  run.key(KW_ENTER);
  const std::string screen = screen_when_keys_run_out(run);
  EXPECT_NE(screen.find("No such file or directory"), std::string::npos) << screen;
  run.key(KW_ESC);
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  std::string name;
  run.run({}, [&](Editor& ed) { name = std::string(text_of(ed.settings().hangul_font_file)); });
  EXPECT_NE(name, last);
}

// In the window each row of the picker names its font beside the preview
// drawn in the font's own glyphs.
TEST(FontChoice, ThePickerNamesEachFontBesideItsPreview) {
  EditorRun run;
  std::vector<std::string> names;
  std::string screen;
  int pictures = 0;
  run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_H);
  // Asked once the picker is open and before the Escapes that close it; answering true lets those
  // keys go on.
  run.at_wait([&] {
    screen = run.screen_text();
    BomMemCell cell{};
    for (int x = 0; x < 80; ++x)
      if (run.mem().read_cell(x, 2, &cell) && cell.kind == BOM_MEM_CELL_PICTURE) ++pictures;
    return true;
  });
  run.key(KW_ESC);
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  run.key(KW_N);
  // The main loop doesn't run here, so the keys queued above are left for run.run() below.
  run.run_instead_of_main_loop({}, [&](Editor& ed) {
    FontLibrary library;
    ASSERT_EQ(read_font_library(ed.prog_dir + "zovizaz.lib", FontKind::kHangul, ed.io_buffer, library), 1);
    for (int i = 0; i < library.count; ++i) names.emplace_back(library.name(static_cast<std::size_t>(i)));
  });
  run.run();
  // An empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_NE(screen.find(name), std::string::npos) << name << "\n" << screen;
  EXPECT_GT(pictures, 0);  // the first row's preview (its blank cells count as blank)
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontChoiceTest,
                         ::testing::Values(FontCase{"Hangul", KW_H, true, KW_END}, FontCase{"English", KW_F, false, KW_DOWN}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
