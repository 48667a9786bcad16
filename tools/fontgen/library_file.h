#pragma once
// The font library zovizaz.lib and the title picture bom.til.

#include <cstdint>
#include <string>
#include <vector>

#include "glyph.h"
#include "picture.h"

namespace fontgen {

struct LibraryEntry {
  std::string name;                  // 8.3 file name
  std::vector<std::uint8_t> file;    // the font file's bytes
};

// Glyphs of text written in Johab, drawn from a Hangul font file as the
// editor would load it and from an English font file's codes 0..127.
class TextDrawer {
 public:
  TextDrawer(const std::vector<std::uint8_t>& hangul_file, const std::vector<std::uint8_t>& english_file);
  // Draws the Johab text at cell column x, pixel row y, each pixel `scale`
  // times; returns the x after the text.
  int draw(Picture& picture, std::string_view johab, int x, int y, int scale = 1) const;
  Wide wide_glyph(std::uint8_t lead, std::uint8_t second) const;

 private:
  std::vector<std::uint8_t> hangul_font_;
  std::vector<std::uint8_t> english_;
};

// A 12-cell preview of each font drawn in its own glyphs.
Picture hangul_preview(const std::vector<std::uint8_t>& hangul_file);
Picture english_preview(const std::vector<std::uint8_t>& english_file);

std::vector<std::uint8_t> font_library(const std::vector<LibraryEntry>& hangul,
                                       const std::vector<LibraryEntry>& english);

// 35 by 8 cells: the program's name drawn large, and a line under it.
Picture title_picture(const TextDrawer& text);

}  // namespace fontgen
