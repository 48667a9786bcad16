#pragma once
// The font library "zovizaz.lib": the Hangul and English fonts the user can
// switch to, each with a one-row preview picture drawn in its own glyphs.
//
// Layout (counts are little-endian words):
//   0      2      number of Hangul fonts
//   2      2      number of English fonts
//   4      11520  Hangul previews, 60 pictures of 192 bytes
//   11524  11520  English previews
//   23044  780    Hangul font file names, 60 entries of 13 bytes, NUL-terminated
//   23824  780    English font file names
// A preview is 12 cells by 1 row in the saved-area layout of the driver.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/dos_errors.h"

namespace bom {

inline constexpr std::size_t FONT_LIBRARY_BYTES = 24604;
inline constexpr std::size_t LIBRARY_ENTRIES = 60;
inline constexpr std::size_t PREVIEW_CELLS = 12;
inline constexpr std::size_t PREVIEW_BYTES = PREVIEW_CELLS * 16;  // 192
inline constexpr std::size_t FONT_NAME_BYTES = 13;                // 8.3 name and its NUL
inline constexpr std::size_t LIBRARY_PREVIEWS_BYTES = LIBRARY_ENTRIES * PREVIEW_BYTES;  // 11520
inline constexpr std::size_t LIBRARY_NAMES_BYTES = LIBRARY_ENTRIES * FONT_NAME_BYTES;   // 780

inline constexpr std::size_t LIBRARY_HANGUL_PREVIEWS_AT = 4;
inline constexpr std::size_t LIBRARY_ENGLISH_PREVIEWS_AT = 11524;
inline constexpr std::size_t LIBRARY_HANGUL_NAMES_AT = 23044;
inline constexpr std::size_t LIBRARY_ENGLISH_NAMES_AT = 23824;

enum class FontKind { kHangul, kEnglish };

// One kind's part of the library as read into io_buffer: the previews at
// its start, the names LIBRARY_PREVIEWS_BYTES on.
struct FontLibrary {
  std::uint16_t count = 0;  // entries of the chosen kind, at most 60
  const std::uint8_t* previews = nullptr;
  const char* names = nullptr;

  const std::uint8_t* preview(std::size_t n) const { return previews + n * PREVIEW_BYTES; }
  const char* name(std::size_t n) const { return names + n * FONT_NAME_BYTES; }
};

// Reads the chosen kind's previews and names from the library at path into
// io_buffer (at least LIBRARY_PREVIEWS_BYTES + LIBRARY_NAMES_BYTES bytes).
// Returns 1, or 0 with *error set when the file cannot be read or is not
// exactly FONT_LIBRARY_BYTES long. A count above 60 is taken as 60, and every
// name is cut at its 13th byte, so a damaged file never reads past the buffer.
int read_font_library(const std::string& path, FontKind kind, std::uint8_t* io_buffer, FontLibrary& library,
                      DosError* error = nullptr);

}  // namespace bom
