// fontgen: builds the editor's font files, font library and title picture
// from the Debian font packages.
//
//   fontgen OUTPUT_DIR [--sheets SHEET_DIR]
//
// Prints, for every Hangul font, how many of the 11172 syllables the glyph
// rule draws exactly as the source and the largest difference in pixels.
// With --sheets it also writes PNG contact sheets to look at.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "hangul_files.h"
#include "library_file.h"
#include "png_sheet.h"
#include "screen/glyph_rule.h"
#include "single_fonts.h"
#include "symbol_font.h"

using namespace fontgen;

namespace {

const std::string UNIFONT = "/usr/share/unifont/unifont.hex";
const std::string BAEKMUK = "/usr/share/fonts/X11/75dpi/";
const std::string CONSOLE = "/usr/share/consolefonts/";

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

Wide drawn_syllable(const std::vector<std::uint8_t>& font, int s) {
  bom::GlyphSources sources;
  sources.hangul_font = font.data();
  const std::uint16_t code = johab_of_indices(s / 588 + 1, s % 588 / 28 + 1, s % 28);
  std::uint8_t bytes[32];
  bom::glyph_of_code(sources, code >> 8, code & 0xFF, bytes);
  return Wide::from_bytes(bytes);
}

// Three sheets per Hangul font: every syllable through the glyph rule, a
// sample of every 13th at twice the size, and the 40 worst syllables, each
// beside its source.
void hangul_sheets(const std::vector<std::uint8_t>& file, const HangulSource& source, const std::string& path) {
  const std::vector<std::uint8_t> font = loaded_hangul_font(file);
  Sheet all(84, 1), sample(40, 2), worst(20, 2);
  std::vector<std::pair<int, int>> differences;
  for (int s = 0; s < SYLLABLES; ++s) {
    const Wide g = drawn_syllable(font, s);
    all.add(g);
    if (s % 13 == 0) sample.add(g);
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

// The line font as the editor uses it: a framed window with a separator
// between the menu-bar and status lines (drawn inverted, as the editor does).
void line_font_sheet(const std::string& path) {
  const std::vector<Narrow> g = line_font_glyphs();
  Picture picture(24, 10);
  auto put = [&](int code, int cx, int cy, bool inverted = false) {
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
  put(0x8B, l, t + 2);
  put(0x8C, r, t + 2);
  put(0x80, l, t);
  put(0x82, r, t);
  put(0x86, l, b);
  put(0x88, r, b);
  for (int code = 0x80; code <= 0x93; ++code) put(code, 16 + (code - 0x80) % 8, 2 + (code - 0x80) / 8 * 2);
  write_picture_png(picture, path, 3);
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
    const HangulSource gulim = pcf_hangul("baekmuk gulim", PcfFont(BAEKMUK + "gulim16.pcf.gz"), unifont);

    // Baekmuk's batang and dotum were tried too: their hand-placed letters fit
    // the fixed set tables far worse than gulim's (twice the stray pixels),
    // so only gulim is offered.
    const std::vector<HangulFont> hangul_fonts = {
        {"HANGUL.FNT", &uni, 0}, {"HANGUL8.FNT", &uni, 1}, {"HANGULC.FNT", &uni, 2}, {"BAEKMUK.FNT", &gulim, 2},
    };
    std::vector<LibraryEntry> hangul_entries;
    for (const HangulFont& f : hangul_fonts) {
      std::vector<std::uint8_t> file = f.layout == 2 ? composed_font(*f.source) : piece_font(*f.source, f.layout == 1);
      const Fidelity fid = measure(file, *f.source);
      std::printf("%-12s %5zu bytes from %-15s: %5d of %d syllables identical, largest difference %d pixels, mean %.2f\n",
                  f.name.c_str(), file.size(), f.source->name.c_str(), fid.identical, fid.counted, fid.worst, fid.mean);
      if (f.source != &uni) {
        const Fidelity own = measure(file, *f.source, true);
        std::printf("%-12s %5s       of those the font's own: %5d of %d identical, largest difference %d pixels, mean %.2f\n",
                    "", "", own.identical, own.counted, own.worst, own.mean);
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
    write_file(out + "SYMBOL.FNT", symbol_font(symbols));
    write_file(out + "zovizaz.lib", font_library(hangul_entries, english_entries));
    const TextDrawer text(hangul_entries[0].file, english_entries[0].file);
    const Picture title = title_picture(text);
    write_file(out + "bom.til", title.bytes());

    if (!sheets.empty()) {
      Sheet symbol_sheet(32, 2);
      for (const Wide& g : symbols) symbol_sheet.add(g);
      symbol_sheet.write(sheets + "SYMBOL.FNT.png");
      line_font_sheet(sheets + "bom.lin.png");
      write_picture_png(title, sheets + "bom.til.png", 3);
      // Every preview of the library, stacked: Hangul fonts, then English.
      const std::vector<std::uint8_t> lib = font_library(hangul_entries, english_entries);
      std::vector<std::uint8_t> stacked(lib.begin() + 4, lib.begin() + 4 + hangul_entries.size() * 192);
      stacked.insert(stacked.end(), lib.begin() + 11524, lib.begin() + 11524 + english_entries.size() * 192);
      write_picture_png(Picture(12, static_cast<int>(stacked.size() / 192), stacked), sheets + "zovizaz.lib.png", 3);
      Sheet english_sheet(16, 2);
      for (const auto& e : english_entries)
        for (std::size_t c = 0; c < e.file.size() / 16; ++c) {
          Narrow n;
          for (int y = 0; y < 16; ++y) n.rows[y] = e.file[c * 16 + y];
          english_sheet.add(n);
        }
      english_sheet.write(sheets + "english.png");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
