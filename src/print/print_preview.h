#pragma once
// A print preview: the pages a printer would put on paper for the byte
// streams this program sends (ESC/P text and bit images, PCL raster, plain
// text), drawn as pictures. It understands exactly what the print modes
// emit and skips anything else.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "print/printer_job.h"

namespace bom {

// A character of text printed with the printer's own font: the top left
// corner of its cell in pixels, its width in text columns (1 or 2).
struct PrintedChar {
  int x = 0;
  int y = 0;
  int columns = 1;
  char32_t character = U' ';
};

// One sheet: width x height pixels, 1 where ink is, at dpi dots per inch,
// and the text on it.
struct PreviewPage {
  int width = 0;
  int height = 0;
  int dpi = 0;
  std::vector<std::uint8_t> ink;  // row by row, one byte a pixel
  std::vector<PrintedChar> text;  // in the order printed
  bool inked(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x] != 0; }
};

enum class PreviewCode { kAuto, kJohab, kWansung };

struct PreviewOptions {
  PreviewCode code = PreviewCode::kAuto;  // of text bytes
  double page_width_inches = 8.5;
  double page_height_inches = 11.0;
  // A stream of form feeds or line feeds makes no more sheets than this;
  // the longest document, one line a sheet, makes 65535.
  int max_pages = 100000;
  // Text is drawn as ink with the glyphs; when false it is only listed in
  // the page's text (for a document that holds text as text).
  bool text_as_ink = true;
};

struct PrintSummary {
  int pages = 0;           // sheets handed over
  bool cut_short = false;  // the page limit was reached with more to draw
};

using PageSink = std::function<void(PreviewPage&&)>;

// Draws a whole print stream, handing over each sheet as it is finished
// (a sheet of continuous paper as soon as the paper has moved past it);
// text is drawn with glyphs.
PrintSummary render_print_stream(std::span<const std::uint8_t> stream, const PrintGlyphs& glyphs,
                                 const PreviewOptions& options, const PageSink& sink);
// The same, all the sheets at once.
std::vector<PreviewPage> render_print_stream(std::span<const std::uint8_t> stream, const PrintGlyphs& glyphs,
                                             const PreviewOptions& options);

// Which code two-byte text is in: Wansung when every pair lies in the KS
// rows, else Johab.
PreviewCode guess_text_code(std::span<const std::uint8_t> stream);

}  // namespace bom
