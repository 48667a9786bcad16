#pragma once
// The glyphs a print preview draws text with: the fonts of a program
// directory, as the editor loads them.
#include <memory>
#include <string>

#include "edit/hanja_glyph.h"
#include "edit/hanja_glyph_file.h"
#include "print/printer_job.h"
#include "screen/fonts.h"

namespace prnview {

class PrintFonts {
 public:
  // prog_dir ends in '/'. ok() tells whether every font file was read.
  explicit PrintFonts(const std::string& prog_dir);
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
