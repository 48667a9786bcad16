/*
 * Draws Johab text through the editor's glyph rule and uses it to build the font library and the
 * title picture. TextDrawer converts the Hangul file once, then draws each two-byte code as a wide
 * glyph and any other byte as a narrow one. font_library fills a zeroed buffer of fixed size with
 * the two counts, then a preview and a name for each entry.
 */
#include "library_file.h"

#include <stdexcept>

#include "chars/glyph_rule.h"
#include "chars/korean_literal.h"
#include "hangul_files.h"
#include "screen/font_library.h"

namespace fontgen {

using bom::operator""_j;

TextDrawer::TextDrawer(const std::vector<std::uint8_t>& hangul_file, const std::vector<std::uint8_t>& english_file)
    : hangul_font_(loaded_hangul_font(hangul_file)), english_(english_file) {}

// The glyph is 32 bytes, two for each of its 16 rows. Only hangul_font is set in the sources, and
// it points into this object's own buffer.
Wide TextDrawer::wide_glyph(std::uint8_t lead, std::uint8_t second) const {
  bom::GlyphSources sources;
  sources.hangul_font = hangul_font_.data();
  std::uint8_t bytes[32];
  bom::glyph_of_code(sources, lead, second, bytes);
  return Wide::from_bytes(bytes);
}

// x counts cells of 8 pixels while y counts pixels, so a wide glyph moves x by 2 * scale and a
// narrow one by scale. "BOM" at x 19 and scale 3 returns 28.
int TextDrawer::draw(Picture& picture, std::string_view johab, int x, int y, int scale) const {
  for (std::size_t k = 0; k < johab.size(); ++k) {
    const auto b = static_cast<std::uint8_t>(johab[k]);
    // A high byte at the very end has no second byte, so it takes the narrow branch, where no font
    // row is copied for it.
    if (b >= 0x80 && k + 1 < johab.size()) {
      picture.draw(wide_glyph(b, static_cast<std::uint8_t>(johab[k + 1])), x * 8, y, scale);
      x += 2 * scale;
      ++k;
    } else {
      Narrow g;
      if (b < 128 && english_.size() >= 128 * 16)
        for (int r = 0; r < 16; ++r) g.rows[r] = english_[b * 16 + r];
      picture.draw(g, x * 8, y, scale);
      x += scale;
    }
  }
  return x;
}

// No English font is passed, so the spaces only advance the position. Five syllables of two cells
// and two spaces fill the 12 cells exactly.
Picture hangul_preview(const std::vector<std::uint8_t>& hangul_file) {
  Picture picture(static_cast<int>(bom::PREVIEW_CELLS), 1);
  TextDrawer(hangul_file, {}).draw(picture, "한글 글꼴 봄"_j.view(), 0, 0);
  return picture;
}

Picture english_preview(const std::vector<std::uint8_t>& english_file) {
  Picture picture(static_cast<int>(bom::PREVIEW_CELLS), 1);
  const std::string_view text = "ABC abc 123";
  for (std::size_t k = 0; k < text.size(); ++k) {
    Narrow g;
    // at() throws if the file is too short. The highest code used is 'c' (99), so 1600 bytes are
    // enough.
    for (int r = 0; r < 16; ++r) g.rows[r] = english_file.at(static_cast<std::uint8_t>(text[k]) * 16 + r);
    picture.draw(g, static_cast<int>(k) * 8, 0);
  }
  return picture;
}

std::vector<std::uint8_t> font_library(const std::vector<LibraryEntry>& hangul,
                                       const std::vector<LibraryEntry>& english) {
  // Checked before anything is placed, because each table has room for a fixed number of entries.
  if (hangul.size() > bom::LIBRARY_ENTRIES || english.size() > bom::LIBRARY_ENTRIES)
    throw std::runtime_error("too many fonts for the library");
  std::vector<std::uint8_t> lib(bom::FONT_LIBRARY_BYTES, 0);
  lib[0] = static_cast<std::uint8_t>(hangul.size());
  lib[2] = static_cast<std::uint8_t>(english.size());
  auto place = [&](const std::vector<LibraryEntry>& entries, bool is_hangul) {
    const std::size_t previews = is_hangul ? bom::LIBRARY_HANGUL_PREVIEWS_AT : bom::LIBRARY_ENGLISH_PREVIEWS_AT;
    const std::size_t names = is_hangul ? bom::LIBRARY_HANGUL_NAMES_AT : bom::LIBRARY_ENGLISH_NAMES_AT;
    for (std::size_t n = 0; n < entries.size(); ++n) {
      // The name must be shorter than its slot, so that at least one zero of the cleared buffer
      // ends it.
      if (entries[n].name.size() >= bom::FONT_NAME_BYTES) throw std::runtime_error("font name too long");
      const Picture preview = is_hangul ? hangul_preview(entries[n].file) : english_preview(entries[n].file);
      std::copy(preview.bytes().begin(), preview.bytes().end(), lib.begin() + previews + n * bom::PREVIEW_BYTES);
      std::copy(entries[n].name.begin(), entries[n].name.end(), lib.begin() + names + n * bom::FONT_NAME_BYTES);
    }
  };
  place(hangul, true);
  place(english, false);
  return lib;
}

Picture title_picture(const TextDrawer& text) {
  Picture picture(35, 8);
  const auto bom_syllable = "봄"_j;
  // The syllable five times its size on the left, the Latin name three times
  // on the right, and what the program is along the bottom row.
  picture.draw(text.wide_glyph(bom_syllable.data()[0], bom_syllable.data()[1]), 56, 8, 5);
  text.draw(picture, "BOM", 19, 24, 3);
  text.draw(picture, "한글 문서 편집기"_j.view(), 10, 104);
  return picture;
}

}  // namespace fontgen
