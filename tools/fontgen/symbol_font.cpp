#include "symbol_font.h"

#include <iconv.h>

#include <stdexcept>

#include "box_glyphs.h"
#include "chars/glyph_rule.h"
#include "chars/ks_conversion.h"
#include "chars/ks_tables.h"

namespace fontgen {

namespace {

// KS C 5601 (EUC-KR) to Unicode through glibc's converter.
class KsToUnicode {
 public:
  KsToUnicode() : cd_(iconv_open("UTF-32LE", "EUC-KR")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no EUC-KR");
  }
  ~KsToUnicode() { iconv_close(cd_); }
  KsToUnicode(const KsToUnicode&) = delete;
  KsToUnicode& operator=(const KsToUnicode&) = delete;

  char32_t operator()(std::uint16_t ks) {
    char in[2] = {static_cast<char>(ks >> 8), static_cast<char>(ks & 0xFF)};
    unsigned char out[8] = {};
    char* in_p = in;
    char* out_p = reinterpret_cast<char*>(out);
    std::size_t in_left = 2, out_left = sizeof out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1)) return 0;
    if (out_left != sizeof out - 4) return 0;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
  }

 private:
  iconv_t cd_;
};

Wide no_glyph_box() {
  Wide g;
  for (int x = 2; x <= 13; ++x) {
    g.set(x, 1);
    g.set(x, 14);
  }
  for (int y = 1; y <= 14; ++y) {
    g.set(2, y);
    g.set(13, y);
  }
  return g;
}

Wide glyph_of_ks(std::uint16_t ks, KsToUnicode& to_unicode, const HexFont& unifont) {
  char32_t c = to_unicode(ks);
  // Unifont shows these invisible characters as dotted boxes with their
  // abbreviation; in a document the filler is blank and the hyphen a hyphen.
  if (c == U'\u3164') return Wide{};
  if (c == U'\u00AD') c = U'\u2010';
  if (!c) return Wide{};
  // Unifont's box-drawing glyphs are 8 pixels wide; centred in the 16-pixel
  // cell their lines would stop short of the edges, so frames are drawn as
  // pieces that join their neighbours.
  if (const auto arms = unicode_box_arms(c)) return wide_box(*arms);
  return unifont.any_wide(c).value_or(Wide{});
}

}  // namespace

std::vector<Wide> symbol_glyphs(const HexFont& unifont) {
  KsToUnicode to_unicode;
  std::vector<Wide> glyphs(SYMBOL_GLYPHS);
  for (int second = 0x81; second <= 0xFD; ++second) {
    Wide& g = glyphs[second - 0x81];
    // The editor's own line characters, in the box-drawing positions of the
    // PC character set, are drawn to join each other in 16x16.
    if (second >= 0xB3 && second <= 0xDA) g = wide_box(pc_box_arms(second));
    else g = glyph_of_ks(bom::GraphicKsTable[second & 0x7F], to_unicode, unifont);
  }
  for (int lead = 0xD9; lead <= 0xDE; ++lead) {
    for (int second = 0x31; second <= 0xFE; ++second) {
      const int index = bom::symbol_glyph_index(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second));
      if (index < 0 || index == bom::kNoGlyph || index < 125) continue;
      const std::uint16_t johab = static_cast<std::uint16_t>(lead << 8 | second);
      glyphs[index] = glyph_of_ks(bom::wansung_of_johab(johab), to_unicode, unifont);
    }
  }
  glyphs[bom::kNoGlyph] = no_glyph_box();
  return glyphs;
}

std::vector<std::uint8_t> symbol_font(const std::vector<Wide>& glyphs) {
  std::vector<std::uint8_t> font(glyphs.size() * 32);
  for (std::size_t n = 0; n < glyphs.size(); ++n) glyphs[n].to_bytes(font.data() + n * 32);
  return font;
}

}  // namespace fontgen
