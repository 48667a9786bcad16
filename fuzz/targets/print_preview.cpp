// Any bytes given to the print preview, as a printer sink would pass them:
// it draws without failing, never more sheets than its limit, every sheet
// of the size it was asked for.
#include <vector>

#include "fuzz_target.h"
#include "print/print_preview.h"
#include "screen/fonts.h"

BOM_FUZZ_TARGET(print_preview) {
  using namespace bom;
  static FontBuffers fonts;
  PrintGlyphs glyphs;
  glyphs.single_font = fonts.single_font();
  glyphs.two_byte.hangul_font = fonts.hangul_font();
  glyphs.two_byte.symbol_font = fonts.symbol_font();
  PreviewOptions options;
  options.page_width_inches = 1.5;
  options.page_height_inches = 1;
  options.max_pages = 20;
  int sheets = 0;
  render_print_stream(std::span(data, size), glyphs, options, [&](PreviewPage&& page) {
    ++sheets;
    FUZZ_CHECK(page.ink.size() == static_cast<std::size_t>(page.width) * page.height, "sheet size");
  });
  FUZZ_CHECK(sheets <= options.max_pages, "sheet limit");
  return 0;
}
