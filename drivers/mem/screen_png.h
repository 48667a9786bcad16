#pragma once
// The mem driver's pixels as a PNG picture (640x480, 8-bit grey).

#include <string>

#include "common/pixel_screen.h"

namespace bom {

// Lit pixels are white, dark ones black. Returns false when the file cannot
// be written.
bool write_screen_png(const PixelScreen& screen, const std::string& path);

}  // namespace bom
