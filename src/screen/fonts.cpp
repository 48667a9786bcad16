/*
 * Turns font files into the glyph tables the screen uses. The Hangul table has two blocks of 440
 * ready-made combinations of initial and medial, then four sets of 27 finals. The file's length
 * alone tells its form: pieces to be combined here, pieces with fewer initial sets that are
 * widened first, or glyphs already combined that only need placing. The loaders check the length
 * before they write, so a failed load leaves the old font in place.
 */
#include "screen/fonts.h"

#include <array>
#include <cstring>

#include "screen/font_file.h"

namespace bom {

// Indexed by medial: which of a block's five initial sets fits beside it, counted from the block's
// first. Entry 0 is not used, as column 0 takes the first set directly.
const std::uint8_t INITIAL_SET_OF_MEDIAL[22] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3,
                                                3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0};
// Indexed by initial: which of a block's two medial sets goes with it. Entry 0 is not used, as row
// 0 takes the first set directly.
const std::uint8_t MEDIAL_SET_OF_INITIAL[20] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                                1, 1, 1, 1, 1, 1, 0, 1, 1, 1};

namespace {

constexpr std::size_t GLYPH_BYTES = 32;
// Positions in the Hangul table are counted in glyphs, not bytes. A block is 20 initials by 22
// medials, so block B starts at 440 and the finals at 880.
constexpr int BLOCK_B = 440;
constexpr int FINAL_SETS = 880;
constexpr int FINALS_PER_SET = 27;

const std::uint8_t* initial_piece(const std::uint8_t* pieces, int set, int index) {
  return pieces + set * INITIAL_SET_BYTES + index * PIECE_BYTES;
}

const std::uint8_t* medial_piece(const std::uint8_t* pieces, int set, int index) {
  return pieces + MEDIAL_PIECES_AT + set * MEDIAL_SET_BYTES + index * PIECE_BYTES;
}

// Both pieces are drawn at their final place in a full glyph cell, so OR is enough to join them.
void or_pieces(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* out) {
  for (std::size_t k = 0; k < GLYPH_BYTES; ++k) out[k] = a[k] | b[k];
}

// One block of 440 glyphs: initial sets from initial_base, medial sets from
// medial_base on.
void build_block(const std::uint8_t* pieces, int initial_base, int medial_base, std::uint8_t* out) {
  // Row 0 holds the medials alone, and column 0 of the later rows the initials alone. Elsewhere
  // the glyph is at initial * 22 + medial: initial 2 with medial 9 is glyph 53, and in block B
  // (bases 5 and 2) it joins initial set 6 with medial set 3.
  for (int m = 0; m < 22; ++m) std::memcpy(out + m * GLYPH_BYTES, medial_piece(pieces, medial_base, m), GLYPH_BYTES);
  for (int i = 1; i < 20; ++i) {
    std::uint8_t* row = out + i * 22 * GLYPH_BYTES;
    std::memcpy(row, initial_piece(pieces, initial_base, i), GLYPH_BYTES);
    for (int m = 1; m < 22; ++m) {
      or_pieces(initial_piece(pieces, initial_base + INITIAL_SET_OF_MEDIAL[m], i),
                medial_piece(pieces, medial_base + MEDIAL_SET_OF_INITIAL[i], m), row + m * GLYPH_BYTES);
    }
  }
}

// An 8-initial-set font widened to the 10-set layout: block B's sets 7 and
// 8..9 repeat the file's sets 6 and 7.
void widen_eight_set_pieces(std::uint8_t* pieces) {
  // The medials and finals move up by two initial sets to free places 8 and 9. Source and target
  // overlap, hence memmove, and the buffer must have room for the full 10-set size.
  std::memmove(pieces + 10 * INITIAL_SET_BYTES, pieces + 8 * INITIAL_SET_BYTES,
               HANGUL_PIECES8_BYTES - 8 * INITIAL_SET_BYTES);
  // Set 7 has to be copied to 8 and 9 before set 6 overwrites it. The places then hold the file's
  // sets 0..6, 6, 7, 7.
  std::memcpy(pieces + 8 * INITIAL_SET_BYTES, pieces + 7 * INITIAL_SET_BYTES, INITIAL_SET_BYTES);
  std::memcpy(pieces + 9 * INITIAL_SET_BYTES, pieces + 7 * INITIAL_SET_BYTES, INITIAL_SET_BYTES);
  std::memcpy(pieces + 7 * INITIAL_SET_BYTES, pieces + 6 * INITIAL_SET_BYTES, INITIAL_SET_BYTES);
}

void copy_glyphs(const std::uint8_t* from, int first, int count, std::uint8_t* to, int at) {
  std::memcpy(to + at * GLYPH_BYTES, from + first * GLYPH_BYTES, count * GLYPH_BYTES);
}

// A composed font's 912 glyphs: block A, block B without its row for the
// fill initial (the row of the initial ieung stands in for it), and two final
// sets, the first serving sets 0..2.
void place_composed_font(const std::uint8_t* glyphs, std::uint8_t* hangul_font) {
  copy_glyphs(glyphs, 0, 440, hangul_font, 0);
  // The file's block B begins with row 1 at glyph 440, so glyph 682 (440 + 11 * 22) starts row 12,
  // which fills the missing row 0.
  copy_glyphs(glyphs, 682, 22, hangul_font, BLOCK_B);
  copy_glyphs(glyphs, 440, 418, hangul_font, BLOCK_B + 22);
  // The finals follow at 440 + 418 = 858. This set lands at 880, 907 and 934, and the file's last
  // one at 961.
  for (int set = 0; set < 3; ++set) copy_glyphs(glyphs, 858, FINALS_PER_SET, hangul_font, FINAL_SETS + set * FINALS_PER_SET);
  copy_glyphs(glyphs, 885, FINALS_PER_SET, hangul_font, FINAL_SETS + 3 * FINALS_PER_SET);
}

void set_error(DosError* error, DosError value) {
  if (error) *error = value;
}

// Reads at most limit bytes of the file; false (with the error) when it
// cannot be read at all. The caller checks the length.
bool read_checked(const std::string& path, std::size_t limit, DosError* error, FontFile& file) {
  file = read_font_file(path, limit);
  if (!file.ok()) {
    set_error(error, file.error);
    return false;
  }
  return true;
}

}  // namespace

// The empty parentheses zero the arrays, so glyphs that no loader has filled are blank.
FontBuffers::FontBuffers()
    : hangul_(new std::uint8_t[HANGUL_FONT_BYTES]()),
      single_(new std::uint8_t[SINGLE_FONT_BYTES]()),
      symbol_(new std::uint8_t[SYMBOL_FONT_BYTES]()) {}

// Block A uses initial sets 0..4 and medial sets 0..1, block B sets 5..9 and 2..3. The finals are
// copied unchanged.
void build_hangul_font(const std::uint8_t* pieces, std::uint8_t* hangul_font) {
  build_block(pieces, 0, 0, hangul_font);
  build_block(pieces, 5, 2, hangul_font + BLOCK_B * GLYPH_BYTES);
  for (int set = 0; set < 4; ++set) {
    std::memcpy(hangul_font + (FINAL_SETS + set * FINALS_PER_SET) * GLYPH_BYTES,
                pieces + FINAL_PIECES_AT + set * FINAL_SET_BYTES, FINALS_PER_SET * GLYPH_BYTES);
  }
}

// Returns 0 for an unknown length and writes nothing. In the longer 8-set form the bytes after
// HANGUL_PIECES8_BYTES are ignored.
int decode_hangul_font(const std::uint8_t* data, std::size_t length, std::uint8_t* hangul_font) {
  if (length == HANGUL_PIECES_BYTES) {
    build_hangul_font(data, hangul_font);
    return 1;
  }
  if (length == HANGUL_PIECES8_BYTES || length == HANGUL_PIECES8_LONG_BYTES) {
    // Widening works in place and needs more room than the input has, so it runs on a copy.
    std::array<std::uint8_t, HANGUL_PIECES_BYTES> pieces{};
    std::memcpy(pieces.data(), data, HANGUL_PIECES8_BYTES);
    widen_eight_set_pieces(pieces.data());
    build_hangul_font(pieces.data(), hangul_font);
    return 1;
  }
  if (length == HANGUL_COMPOSED_BYTES) {
    place_composed_font(data, hangul_font);
    return 1;
  }
  return 0;
}

int load_hangul_font(const std::string& path, std::uint8_t* hangul_font, DosError* error) {
  FontFile file;
  if (!read_checked(path, HANGUL_COMPOSED_BYTES, error, file)) return 0;
  const bool known = file.length == HANGUL_PIECES_BYTES || file.length == HANGUL_PIECES8_BYTES ||
                     file.length == HANGUL_PIECES8_LONG_BYTES || file.length == HANGUL_COMPOSED_BYTES;
  // The decoder reports an unknown length only as 0, so the test is made here to set the error as
  // well.
  if (!known) {
    set_error(error, DosError::kInvalidData);
    return 0;
  }
  return decode_hangul_font(file.bytes.data(), file.length, hangul_font);
}

int load_english_font(const std::string& path, std::uint8_t* single_font, DosError* error) {
  FontFile file;
  if (!read_checked(path, ENGLISH_FONT_BYTES, error, file)) return 0;
  // The longer form is accepted, but only its first ENGLISH_FONT_BYTES are read and used.
  if (file.length != ENGLISH_FONT_BYTES && file.length != ENGLISH_FONT_LONG_BYTES) {
    set_error(error, DosError::kInvalidData);
    return 0;
  }
  std::memcpy(single_font, file.bytes.data(), ENGLISH_FONT_BYTES);
  return 1;
}

int load_line_font(const std::string& path, std::uint8_t* single_font, DosError* error) {
  FontFile file;
  if (!read_checked(path, LINE_FONT_BYTES, error, file)) return 0;
  if (file.length != LINE_FONT_BYTES) {
    set_error(error, DosError::kInvalidData);
    return 0;
  }
  // The line glyphs, 16 bytes each, replace only their own range of codes; the rest of the
  // single-byte font stays as loaded.
  std::memcpy(single_font + LINE_FONT_FIRST_CODE * 16, file.bytes.data(), LINE_FONT_BYTES);
  return 1;
}

int load_symbol_font(const std::string& path, std::uint8_t* symbol_font, DosError* error) {
  FontFile file;
  if (!read_checked(path, SYMBOL_FILE_BYTES, error, file)) return 0;
  // Compares the whole file's length, so a longer file fails although the read was limited.
  if (file.length != SYMBOL_FILE_BYTES) {
    set_error(error, DosError::kInvalidData);
    return 0;
  }
  std::memcpy(symbol_font, file.bytes.data(), SYMBOL_FILE_BYTES);
  return 1;
}

}  // namespace bom
