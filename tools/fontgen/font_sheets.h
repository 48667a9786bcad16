#pragma once
// PNG contact sheets of the built files, for a person to look at.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "glyph.h"
#include "hangul_source.h"
#include "library_file.h"

namespace fontgen {

// Three sheets per Hangul font (path + ".png", ".sample.png", ".worst.png"):
// every syllable through the glyph rule, every 13th at twice the size, and
// the 40 worst, each beside its source.
void hangul_sheets(const std::vector<std::uint8_t>& file, const HangulSource& source, const std::string& path);
void symbol_sheet(const std::vector<Wide>& glyphs, const std::string& path);
// Frames laid out of the symbol font's line-drawing characters, cell against
// cell through the glyph rule, to see that the pieces join; then every
// KS row-6 box character and every graphic line character in a row.
void symbol_frames_sheet(const std::vector<std::uint8_t>& symbol_file, const std::string& path);
// The line font as the editor uses it.
void line_font_sheet(const std::string& path);
// The library's previews stacked, Hangul fonts first.
void preview_sheet(const std::vector<std::uint8_t>& library, std::size_t hangul, std::size_t english,
                   const std::string& path);
void english_sheet(const std::vector<LibraryEntry>& fonts, const std::string& path);

}  // namespace fontgen
