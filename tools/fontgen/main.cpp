// fontgen: builds the editor's font files, font library, title picture and
// the glyphs of other characters (BOM.UNI) from the Debian font packages.
//
//   fontgen OUTPUT_DIR [--sheets SHEET_DIR]
//
// Prints, for every Hangul font, how many of the 11172 syllables the glyph
// rule draws exactly as the source and the largest difference in pixels.
// With --sheets it also writes PNG contact sheets to look at.

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "hangul_files.h"
#include "library_file.h"
#include "font_sheets.h"
#include "png_sheet.h"
#include "single_fonts.h"
#include "symbol_font.h"

using namespace fontgen;

namespace {

// The build names the Debian font files it has checked.
const std::string UNIFONT = BOM_UNIFONT_HEX;
const std::string BAEKMUK_GULIM = BOM_BAEKMUK_GULIM;
const std::string CONSOLE = BOM_CONSOLE_FONT_DIR;

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The glyphs of the characters a document holds without an editor code:
// for each code point of the BMP in order, its 16x16 glyph (an 8-wide one
// centred), all blank where unifont has none.
std::vector<std::uint8_t> unicode_glyph_file(const HexFont& unifont) {
  std::vector<std::uint8_t> file(0x10000 * 32);
  for (char32_t c = 0; c < 0x10000; ++c)
    if (const auto glyph = unifont.any_wide(c)) glyph->to_bytes(file.data() + c * 32);
  return file;
}

struct HangulFont {
  std::string name;
  const HangulSource* source;
  int layout;  // 0 pieces, 1 eight-set pieces, 2 composed
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheets")) {
    std::fprintf(stderr, "usage: fontgen OUTPUT_DIR [--sheets SHEET_DIR]\n");
    return 2;
  }
  const std::string out = std::string(argv[1]) + "/";
  const std::string sheets = argc == 4 ? std::string(argv[3]) + "/" : "";
  try {
    const HexFont unifont(UNIFONT);
    const HangulSource uni = unifont_hangul(unifont);
    const HangulSource gulim = pcf_hangul("baekmuk gulim", PcfFont(BAEKMUK_GULIM), unifont);

    // Baekmuk's batang and dotum were tried too: their hand-placed letters fit
    // the fixed set tables far worse than gulim's (twice the stray pixels),
    // so only gulim is offered.
    const std::vector<HangulFont> hangul_fonts = {
        {"HANGUL.FNT", &uni, 0}, {"HANGUL8.FNT", &uni, 1}, {"HANGULC.FNT", &uni, 2}, {"BAEKMUK.FNT", &gulim, 2},
    };
    std::vector<LibraryEntry> hangul_entries;
    for (const HangulFont& f : hangul_fonts) {
      // Baekmuk's letters are placed by hand: its bodies and finals are kept apart.
      std::vector<std::uint8_t> file = f.layout == 2 ? composed_font(*f.source, 2, f.source != &uni)
                                                     : piece_font(*f.source, f.layout == 1);
      const Fidelity fid = measure(file, *f.source);
      std::printf("%-12s %5zu bytes from %-15s: %5d of %d syllables identical, largest difference %d pixels, mean %.2f\n",
                  f.name.c_str(), file.size(), f.source->name.c_str(), fid.identical, fid.counted, fid.worst, fid.mean);
      if (f.source != &uni) {
        const Fidelity own = measure(file, *f.source, true);
        std::printf("%-12s the font's own syllables: %5d of %d identical, largest difference %d pixels, mean %.2f\n", "",
                    own.identical, own.counted, own.worst, own.mean);
      }
      write_file(out + f.name, file);
      if (!sheets.empty()) hangul_sheets(file, *f.source, sheets + f.name);
      hangul_entries.push_back({f.name, std::move(file)});
    }

    const PsfFont vga(CONSOLE + "Lat15-VGA16.psf.gz");
    const PsfFont terminus(CONSOLE + "Lat15-Terminus16.psf.gz");
    const PsfFont fixed(CONSOLE + "Lat15-Fixed16.psf.gz");
    const std::vector<LibraryEntry> english_entries = {
        {"ENGLISH.FNT", english_font(128, nullptr, unifont)},
        {"ENGVGA.FNT", english_font(256, &vga, unifont)},
        {"ENGTERM.FNT", english_font(256, &terminus, unifont)},
        {"ENGFIXED.FNT", english_font(128, &fixed, unifont)},
    };
    for (const LibraryEntry& e : english_entries) write_file(out + e.name, e.file);

    write_file(out + "bom.lin", line_font());
    const std::vector<Wide> symbols = symbol_glyphs(unifont);
    const std::vector<std::uint8_t> symbol_file = symbol_font(symbols);
    write_file(out + "SYMBOL.FNT", symbol_file);
    write_file(out + "zovizaz.lib", font_library(hangul_entries, english_entries));
    const TextDrawer text(hangul_entries[0].file, english_entries[0].file);
    const Picture title = title_picture(text);
    write_file(out + "bom.til", title.bytes());
    write_file(out + "BOM.UNI", unicode_glyph_file(unifont));

    if (!sheets.empty()) {
      symbol_sheet(symbols, sheets + "SYMBOL.FNT.png");
      symbol_frames_sheet(symbol_file, sheets + "SYMBOL.FNT.frames.png");
      line_font_sheet(sheets + "bom.lin.png");
      write_picture_png(title, sheets + "bom.til.png", 3);
      preview_sheet(font_library(hangul_entries, english_entries), hangul_entries.size(), english_entries.size(),
                    sheets + "zovizaz.lib.png");
      english_sheet(english_entries, sheets + "english.png");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
