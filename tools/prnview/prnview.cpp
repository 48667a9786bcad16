// prnview: the pages a printer would give for a captured print file, as
// PNG pictures, so a print job can be checked without paper.
//
//   prnview [--out DIR] [--code johab|wansung] [--prog DIR] [FILE]
//
// FILE is what a printer sink received (standard input when it is left
// out, as the preview sink runs it). Text is drawn with the fonts of the
// program directory (the configured Hangul and English fonts, the line and
// symbol fonts and BOM.HAN; installed, those of the data directory and the
// user's settings), bit images and raster rows as they came.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "print/page_png.h"
#include "print/print_preview.h"
#include "print_fonts.h"

namespace {

int usage() {
  std::cerr << "usage: prnview [--out DIR] [--code johab|wansung] [--prog DIR] [FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir = ".";
  bom::ProgramPlaces places = bom::places_of_this_program(argv[0]);
  std::string file;
  bom::PreviewOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--out" || arg == "--code" || arg == "--prog") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--out") out_dir = value;
      else if (arg == "--prog") places = bom::portable_places(value);
      else if (value == "johab") options.code = bom::PreviewCode::kJohab;
      else if (value == "wansung") options.code = bom::PreviewCode::kWansung;
      else return usage();
    } else if (arg.empty() || arg[0] != '-' || arg == "-") {
      if (!file.empty()) return usage();
      file = arg;
    } else {
      return usage();
    }
  }
  // As a printer sink nobody reads what it says; as a command it reports.
  const bool quiet = file.empty() || file == "-";

  std::vector<std::uint8_t> stream;
  if (quiet) {
    stream.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "prnview: cannot read " << file << ": " << std::strerror(errno) << "\n";
      return 1;
    }
    stream.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  const prnview::PrintFonts fonts(places);
  if (!fonts.ok() && !quiet)
    std::cerr << "prnview: fonts missing in " << places.data_dir << "; some text is drawn blank\n";

  std::error_code error;
  std::filesystem::create_directories(out_dir, error);
  std::size_t pages = 0;
  bool written = true;
  bom::render_print_stream(stream, fonts.glyphs(), options, [&](bom::PreviewPage&& page) {
    char name[32];
    std::snprintf(name, sizeof name, "/page-%03zu.png", ++pages);
    if (written && !bom::write_page_png(page, out_dir + name)) {
      if (!quiet) std::cerr << "prnview: cannot write " << out_dir + name << "\n";
      written = false;
    }
  });
  if (!written) return 1;
  if (!quiet) std::cout << pages << (pages == 1 ? " page" : " pages") << " written to " << out_dir << "\n";
  return 0;
}
