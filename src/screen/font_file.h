#pragma once
// Reading a font or font-library file whole. This is the only place the font
// code touches files, so that it can be pointed at the virtual PC's DOS file
// calls without touching the loaders.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/dos_errors.h"

namespace bom {

struct FontFile {
  std::uint32_t length = 0;         // the file's length in bytes
  std::vector<std::uint8_t> bytes;  // its first min(length, limit) bytes
  DosError error = DosError::kNone;

  bool ok() const { return error == DosError::kNone; }
};

// Opens path, measures it and reads at most limit bytes from its start.
FontFile read_font_file(const std::string& path, std::size_t limit);

}  // namespace bom
