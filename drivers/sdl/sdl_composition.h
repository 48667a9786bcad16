#pragma once
// The input method's composition (the syllable it is still making) shown at
// the editor's cursor: drawn inverted over the cells there for one present,
// and the cells put back at once, so the editor's own picture never holds it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/pixel_drawing.h"
#include "sdl/sdl_window.h"

namespace bom {

// Presents the screen with the composition drawn from cell (x, y) on; cells
// past the right edge are left out.
void present_with_composition(PixelDrawing& drawing, SdlWindow& window, int x, int y, std::string_view utf8);

}  // namespace bom
