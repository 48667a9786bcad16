#pragma once
// The glyphs a print preview draws text with: the fonts of a program
// directory (or of an installed editor's data and the user's settings), as
// the editor loads them.
#include <memory>
#include <string>

#include "config/program_places.h"
#include "screen/hanja_glyph.h"
#include "screen/hanja_glyph_file.h"
#include "print/printer_job.h"
#include "screen/fonts.h"

namespace prnview {

class PrintFonts {
 public:
  // The fonts bom.cnf of places.config_dir names, read from
  // places.data_dir. ok() tells whether every font file was read.
  explicit PrintFonts(const bom::ProgramPlaces& places);
  bool ok() const { return ok_; }
  const bom::PrintGlyphs& glyphs() const { return glyphs_; }

 private:
  bom::FontBuffers fonts_;
  bom::HanjaGlyphFile hanja_file_;
  std::unique_ptr<bom::HanjaGlyphCache> hanja_;
  bom::PrintGlyphs glyphs_;
  bool ok_ = false;
};

}  // namespace prnview
