/*
 * Draws built fonts into PNG pictures, so that faults of shape can be seen by eye. Hangul and
 * symbol characters go through bom::glyph_of_code, so their sheets show what the glyph rule makes
 * of the font data, while the line, English and preview sheets use the bitmaps directly. Plain
 * runs of glyphs are added to a Sheet one after another; layouts where position matters are placed
 * on a Picture counted in cells of 8 x 16 pixels. The functions share no state and can be called
 * in any order.
 */
#include "font_sheets.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "chars/glyph_rule.h"
#include "hangul_files.h"
#include "picture.h"
#include "png_sheet.h"
#include "screen/font_library.h"
#include "single_fonts.h"

namespace fontgen {

namespace {

// Takes a font already expanded by loaded_hangul_font, not the raw file. The syllable number
// splits as initial x 588 + medial x 28 + final, with initials and medials counted from 1 and
// final 0 meaning none: 600 gives initial 2, medial 1, final 12.
Wide drawn_syllable(const std::vector<std::uint8_t>& font, int s) {
  bom::GlyphSources sources;
  sources.hangul_font = font.data();
  const std::uint16_t code = johab_of_indices(s / 588 + 1, s % 588 / 28 + 1, s % 28);
  std::uint8_t bytes[32];
  bom::glyph_of_code(sources, code >> 8, code & 0xFF, bytes);
  return Wide::from_bytes(bytes);
}

}  // namespace

void hangul_sheets(const std::vector<std::uint8_t>& file, const HangulSource& source, const std::string& path) {
  // Throws when the file's length is not accepted, before any of the three sheets is written.
  const std::vector<std::uint8_t> font = loaded_hangul_font(file);
  Sheet all(84, 1), sample(40, 2), worst(20, 2);
  std::vector<std::pair<int, int>> differences;
  for (int s = 0; s < SYLLABLES; ++s) {
    const Wide g = drawn_syllable(font, s);
    all.add(g);
    // 13 and 28 have no common factor, so 28 picks in a row show 28 different finals.
    if (s % 13 == 0) sample.add(g);
    // The difference is negated so that the plain ascending sort puts the worst first; equal ones
    // stay in syllable order.
    differences.emplace_back(-difference(g, source.syllables[s]), s);
  }
  std::sort(differences.begin(), differences.end());
  for (int k = 0; k < 40; ++k) {
    worst.add(drawn_syllable(font, differences[k].second));
    worst.add(source.syllables[differences[k].second]);
  }
  all.write(path + ".png");
  sample.write(path + ".sample.png");
  worst.write(path + ".worst.png");
}

// A framed window with a separator between the menu-bar and status lines
// (those drawn inverted, as the editor does), and every glyph beside it.
void line_font_sheet(const std::string& path) {
  const std::vector<Narrow> g = line_font_glyphs();
  Picture picture(24, 10);
  auto put = [&](int code, int cx, int cy, bool inverted = false) {
    // A copy, so that inverting it leaves the glyph in the font as it was for later calls.
    Narrow n = g[code - 0x80];
    if (inverted)
      for (auto& row : n.rows) row = static_cast<std::uint8_t>(~row);
    picture.draw(n, cx * 8, cy * 16);
  };
  for (int x = 0; x < 24; ++x) {
    put(0x89, x, 0, true);
    put(0x8A, x, 9, true);
  }
  const int l = 2, t = 2, r = 14, b = 7;
  for (int x = l + 1; x < r; ++x) {
    put(0x81, x, t);
    put(0x87, x, b);
    put(0x84, x, t + 2);
  }
  for (int y = t + 1; y < b; ++y) {
    put(0x83, l, y);
    put(0x85, r, y);
  }
  // The side pieces were already put in this row by the loop above, so the junctions with the
  // separator must come after it.
  put(0x8B, l, t + 2);
  put(0x8C, r, t + 2);
  put(0x80, l, t);
  put(0x82, r, t);
  put(0x86, l, b);
  put(0x88, r, b);
  // Eight codes to a line from column 16, on every other row: 0x93 is number 19 and lands in
  // column 19, row 6.
  for (int code = 0x80; code <= 0x93; ++code) put(code, 16 + (code - 0x80) % 8, 2 + (code - 0x80) / 8 * 2);
  write_picture_png(picture, path, 3);
}

void symbol_sheet(const std::vector<Wide>& glyphs, const std::string& path) {
  Sheet sheet(32, 2);
  for (const Wide& g : glyphs) sheet.add(g);
  sheet.write(path);
}

void symbol_frames_sheet(const std::vector<std::uint8_t>& symbol_file, const std::string& path) {
  // The box characters of KS row 6 in code order: Johab lead 0xDB, second
  // byte 0xA1 + position.
  static const std::u32string kRowSix =
      U"─│┌┐┘└├┬┤┴┼━┃┏┓┛┗┣┳┫┻╋┠┯┨┷┿┝┰┥┸╂┒┑┚┙┖┕┎┍┞┟┡┢┦┧┩┪┭┮┱┲┵┶┹┺┽┾╀╁╃╄╅╆╇╈╉╊";
  static const std::u32string kFrames[] = {
      U"┌─┬─┐ ┏━┳━┓ ┏━┯━┓ ┌─┰─┐ ┏━┱─┐",
      U"│ │ │ ┃ ┃ ┃ ┃ │ ┃ │ ┃ │ ┃ ┃ │",
      U"├─┼─┤ ┣━╋━┫ ┠─┼─┨ ┝━╋━┥ ┡━╃─┤",
      U"│ │ │ ┃ ┃ ┃ ┃ │ ┃ │ ┃ │ │ │ │",
      U"└─┴─┘ ┗━┻━┛ ┗━┷━┛ └─┸─┘ └─┴─┘",
  };
  bom::GlyphSources sources;
  // The symbol file is used as it is, with no decoding step, and must outlive the drawing because
  // only a pointer is kept.
  sources.symbol_font = symbol_file.data();
  // Five frame rows, a gap, the KS row, a gap and the graphic row make nine. The width is doubled
  // because a wide glyph covers two 8-pixel columns.
  const int rows = std::size(kFrames) + 4;
  Picture picture(static_cast<int>(kRowSix.size()) * 2, rows);
  auto put = [&](std::uint8_t lead, std::uint8_t second, int cell, int row) {
    std::uint8_t bytes[32];
    bom::glyph_of_code(sources, lead, second, bytes);
    picture.draw(Wide::from_bytes(bytes), cell * 16, row * 16);
  };
  int row = 0;
  for (const std::u32string& line : kFrames) {
    for (std::size_t cell = 0; cell < line.size(); ++cell) {
      // The position in the string gives the second byte: ┏ is at 13, so it becomes 0xAE. A space
      // is not found and leaves its cell empty.
      const std::size_t at = kRowSix.find(line[cell]);
      if (at != std::u32string::npos) put(0xDB, static_cast<std::uint8_t>(0xA1 + at), static_cast<int>(cell), row);
    }
    ++row;
  }
  ++row;
  for (std::size_t at = 0; at < kRowSix.size(); ++at) put(0xDB, static_cast<std::uint8_t>(0xA1 + at), static_cast<int>(at), row);
  row += 2;
  for (int second = 0xB3; second <= 0xDA; ++second) put(0xD4, static_cast<std::uint8_t>(second), second - 0xB3, row);
  write_picture_png(picture, path, 3);
}

void preview_sheet(const std::vector<std::uint8_t>& library, std::size_t hangul, std::size_t english,
                   const std::string& path) {
  const auto at = [&](std::size_t offset) { return library.begin() + static_cast<std::ptrdiff_t>(offset); };
  // The two preview blocks lie at separate offsets in the library, so they are copied into one
  // unbroken buffer that the Picture takes over, one row per preview. The library must reach the
  // end of both blocks, as the iterators are not checked.
  std::vector<std::uint8_t> stacked(at(bom::LIBRARY_HANGUL_PREVIEWS_AT),
                                    at(bom::LIBRARY_HANGUL_PREVIEWS_AT + hangul * bom::PREVIEW_BYTES));
  stacked.insert(stacked.end(), at(bom::LIBRARY_ENGLISH_PREVIEWS_AT),
                 at(bom::LIBRARY_ENGLISH_PREVIEWS_AT + english * bom::PREVIEW_BYTES));
  const int rows = static_cast<int>(hangul + english);
  write_picture_png(Picture(static_cast<int>(bom::PREVIEW_CELLS), rows, std::move(stacked)), path, 3);
}

void english_sheet(const std::vector<LibraryEntry>& fonts, const std::string& path) {
  Sheet sheet(16, 2);
  for (const LibraryEntry& e : fonts)
    for (std::size_t c = 0; c < e.file.size() / 16; ++c) {
      Narrow n;
      for (int y = 0; y < 16; ++y) n.rows[y] = e.file[c * 16 + y];
      sheet.add(n);
    }
  sheet.write(path);
}

}  // namespace fontgen
