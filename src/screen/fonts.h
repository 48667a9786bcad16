#pragma once
// The editor's font buffers and the loaders that fill them from the font
// files in the program directory.
//
// hangul_font holds 988 composed 16x16 glyphs (block A: syllables without a
// final consonant, block B: with one, then four final-consonant sets);
// single_font the 256 8x16 glyphs of single-byte codes (0..127 English font,
// 128..147 line font); symbol_font the 1177 16x16 graphic characters. The
// glyph rule that picks from them is in glyph_rule.h.
//
// Every loader returns 1 on success and 0 on any failure; on failure the
// buffer keeps what it held (a file is read whole before anything is copied),
// and *error, when given, says why (a wrong length reads as kInvalidData).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bom_driver.h"
#include "pc/dos_errors.h"

namespace bom {

inline constexpr std::size_t HANGUL_FONT_BYTES = BOM_HANGUL_FONT_BYTES;  // 31616
inline constexpr std::size_t SINGLE_FONT_BYTES = BOM_SINGLE_FONT_BYTES;  // 4096
inline constexpr std::size_t SYMBOL_FONT_BYTES = BOM_SYMBOL_FONT_BYTES;  // 37696

// Hangul font files, told apart by their length.
inline constexpr std::size_t HANGUL_PIECES_BYTES = 12800;      // 10 initial, 4 medial, 4 final sets
inline constexpr std::size_t HANGUL_PIECES8_BYTES = 11520;     // the same with 8 initial sets
inline constexpr std::size_t HANGUL_PIECES8_LONG_BYTES = 15584;  // 11520 bytes used, the rest ignored
inline constexpr std::size_t HANGUL_COMPOSED_BYTES = 29184;    // 912 composed glyphs

inline constexpr std::size_t ENGLISH_FONT_BYTES = 2048;       // codes 0..127
inline constexpr std::size_t ENGLISH_FONT_LONG_BYTES = 4096;  // 256 codes, the first half used
inline constexpr std::size_t LINE_FONT_BYTES = 320;           // codes 128..147
inline constexpr std::size_t SYMBOL_FILE_BYTES = 37664;       // 1177 glyphs

inline constexpr std::uint8_t LINE_FONT_FIRST_CODE = 0x80;

// Piece layout of a 12800-byte Hangul font: byte offsets of each kind's sets.
inline constexpr std::size_t PIECE_BYTES = 32;
inline constexpr std::size_t INITIAL_SET_BYTES = 640;  // 20 pieces, initial index 0..19
inline constexpr std::size_t MEDIAL_PIECES_AT = 6400;
inline constexpr std::size_t MEDIAL_SET_BYTES = 704;   // 22 pieces, medial index 0..21
inline constexpr std::size_t FINAL_PIECES_AT = 9248;
inline constexpr std::size_t FINAL_SET_BYTES = 896;    // finals 1..27 in the first 27 pieces

// Which initial set goes with a medial, and which medial set with an
// initial, when block A is composed (block B adds 5 and 2).
extern const std::uint8_t INITIAL_SET_OF_MEDIAL[22];
extern const std::uint8_t MEDIAL_SET_OF_INITIAL[20];

// The three buffers handed to the screen driver. They own plain arrays of
// the sizes the driver expects, zeroed at construction.
class FontBuffers {
 public:
  FontBuffers();

  std::uint8_t* hangul_font() { return hangul_.get(); }
  std::uint8_t* single_font() { return single_.get(); }
  std::uint8_t* symbol_font() { return symbol_.get(); }
  const std::uint8_t* hangul_font() const { return hangul_.get(); }
  const std::uint8_t* single_font() const { return single_.get(); }
  const std::uint8_t* symbol_font() const { return symbol_.get(); }

 private:
  std::unique_ptr<std::uint8_t[]> hangul_;
  std::unique_ptr<std::uint8_t[]> single_;
  std::unique_ptr<std::uint8_t[]> symbol_;
};

// Composes hangul_font (31616 bytes) from a 12800-byte piece font.
void build_hangul_font(const std::uint8_t* pieces, std::uint8_t* hangul_font);

// Fills hangul_font from the contents of a Hangul font file of the given
// length (data holds its first min(length, 29184) bytes). 0 for a length
// that is not a Hangul font's.
int decode_hangul_font(const std::uint8_t* data, std::size_t length, std::uint8_t* hangul_font);

// The loaders take the file's full path (the program directory + its name).
int load_hangul_font(const std::string& path, std::uint8_t* hangul_font, DosError* error = nullptr);
int load_english_font(const std::string& path, std::uint8_t* single_font, DosError* error = nullptr);
int load_line_font(const std::string& path, std::uint8_t* single_font, DosError* error = nullptr);
int load_symbol_font(const std::string& path, std::uint8_t* symbol_font, DosError* error = nullptr);

}  // namespace bom
