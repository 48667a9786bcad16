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

// One sheet: width x height pixels, 1 where ink is, at dpi dots per inch.
struct PreviewPage {
  int width = 0;
  int height = 0;
  int dpi = 0;
  std::vector<std::uint8_t> ink;  // row by row, one byte a pixel
  bool inked(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x] != 0; }
};

enum class PreviewCode { kAuto, kJohab, kWansung };

struct PreviewOptions {
  PreviewCode code = PreviewCode::kAuto;  // of text bytes
  double page_width_inches = 8.5;
  double page_height_inches = 11.0;
  int max_pages = 2000;  // a stream of form feeds makes no more sheets than this
};

using PageSink = std::function<void(PreviewPage&&)>;

// Draws a whole print stream, handing over each sheet as it is finished;
// text is drawn with glyphs.
void render_print_stream(std::span<const std::uint8_t> stream, const PrintGlyphs& glyphs, const PreviewOptions& options,
                         const PageSink& sink);
// The same, all the sheets at once.
std::vector<PreviewPage> render_print_stream(std::span<const std::uint8_t> stream, const PrintGlyphs& glyphs,
                                             const PreviewOptions& options);

// Which code two-byte text is in: Wansung when every pair lies in the KS
// rows, else Johab.
PreviewCode guess_text_code(std::span<const std::uint8_t> stream);

}  // namespace bom
