/*
 * Loads the line, Hangul, English, symbol and Hanja fonts in the constructor, under the names from
 * bom.cnf or the default ones, and offers them as one glyph table.
 */
#include "print_fonts.h"

#include "config/config_file.h"

namespace prnview {

PrintFonts::PrintFonts(const bom::ProgramPlaces& places) {
  const std::string& prog_dir = places.data_dir;
  bom::ConfigFile config;
  // Without a settings directory (no home) the default fonts are taken.
  const bool configured = !places.config_dir.empty() && config.load_configuration(places.config_dir) == 1;
  const auto& s = config.settings;
  const std::string hangul = configured ? std::string(bom::text_of(s.hangul_font_file)) : "HANGUL.FNT";
  const std::string english = configured ? std::string(bom::text_of(s.english_font_file)) : "ENGLISH.FNT";
  const std::string symbol = configured ? std::string(bom::text_of(s.symbol_font_file)) : "SYMBOL.FNT";
  // The chain stops at the first font that fails, so a missing bom.lin leaves the other three
  // unread as well; the glyph table is filled in below all the same.
  ok_ = bom::load_line_font(prog_dir + "bom.lin", fonts_.single_font()) &&
        bom::load_hangul_font(prog_dir + hangul, fonts_.hangul_font()) &&
        bom::load_english_font(prog_dir + english, fonts_.single_font()) &&
        bom::load_symbol_font(prog_dir + symbol, fonts_.symbol_font());
  glyphs_.single_font = fonts_.single_font();
  glyphs_.two_byte.hangul_font = fonts_.hangul_font();
  glyphs_.two_byte.symbol_font = fonts_.symbol_font();
  if (hanja_file_.open(prog_dir + "BOM.HAN")) {
    // The reader captures this object's address, so the cache can be used only while the object
    // stays where it was built.
    hanja_ = std::make_unique<bom::HanjaGlyphCache>(
        [this](std::uint32_t offset, std::uint8_t* out, std::size_t size) {
          return hanja_file_.read_at(offset, out, size);
        });
    glyphs_.two_byte.hanja_glyph_hook = &bom::hanja_glyph;
    glyphs_.two_byte.hanja_glyph_context = hanja_.get();
  } else {
    ok_ = false;
  }
}

}  // namespace prnview
