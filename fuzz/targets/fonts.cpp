// One file of any length and contents given to every font loader: each
// takes it only at one of its own lengths, and otherwise leaves its buffer as
// it was; what it takes lands in its part of the buffer and nowhere else.
#include <cstring>
#include <vector>

#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "screen/fonts.h"

namespace {

using namespace bom;

// Both ranges must have n readable bytes, so callers check the load's result, and with it the file
// length, before comparing against data.
bool same(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

// Fills a buffer with a known pattern so that a stray write shows up. The step 13 is odd, so 256
// neighbouring bytes all differ before the pattern repeats: with seed 1 it starts 1, 14, 27, and
// byte 20 is 261, stored as 5. A different seed per buffer gives each its own pattern.
std::vector<std::uint8_t> marked(std::size_t n, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
  return bytes;
}

bool is_hangul_length(std::size_t n) {
  return n == HANGUL_PIECES_BYTES || n == HANGUL_PIECES8_BYTES || n == HANGUL_PIECES8_LONG_BYTES ||
         n == HANGUL_COMPOSED_BYTES;
}

}  // namespace

BOM_FUZZ_TARGET(fonts) {
  const std::string path = fuzz::write_program_file("FUZZ.FNT", data, size);

  // The Hangul font: decoding from memory and loading from the file agree.
  const std::vector<std::uint8_t> hangul_before = marked(HANGUL_FONT_BYTES, 1);
  std::vector<std::uint8_t> hangul = hangul_before;
  // Starts as kNone so that a refusal which never sets the error fails the kInvalidData check
  // below.
  DosError error = DosError::kNone;
  const int hangul_ok = load_hangul_font(path, hangul.data(), &error);
  FUZZ_CHECK(hangul_ok == (is_hangul_length(size) ? 1 : 0), "Hangul font of " + std::to_string(size) + " bytes");
  if (hangul_ok) {
    // Decoding starts from the same pattern the loader's buffer had, so comparing the whole
    // buffers also covers bytes that neither call wrote.
    std::vector<std::uint8_t> decoded = hangul_before;
    FUZZ_CHECK(decode_hangul_font(data, size, decoded.data()) == 1, "decode");
    FUZZ_CHECK(decoded == hangul, "decoding and loading agree");
  } else {
    FUZZ_CHECK(hangul == hangul_before, "a refused Hangul font changes nothing");
    // The file was written just above, so its length is the expected reason for a refusal, even
    // when it is empty.
    FUZZ_CHECK(error == DosError::kInvalidData, "a wrong length is invalid data");
    std::vector<std::uint8_t> decoded = hangul_before;
    FUZZ_CHECK(decode_hangul_font(data, size, decoded.data()) == 0 && decoded == hangul_before, "decode refuses too");
  }

  // The English and line fonts share the single-byte buffer.
  const std::vector<std::uint8_t> single_before = marked(SINGLE_FONT_BYTES, 2);
  std::vector<std::uint8_t> single = single_before;
  const int english_ok = load_english_font(path, single.data());
  FUZZ_CHECK(english_ok == (size == ENGLISH_FONT_BYTES || size == ENGLISH_FONT_LONG_BYTES ? 1 : 0), "English font");
  if (english_ok) {
    // Either accepted length must fill just this first half; the next check catches surplus bytes
    // of the other length spilling into the codes after it.
    FUZZ_CHECK(same(single.data(), data, ENGLISH_FONT_BYTES), "codes 0..127 from the file");
    FUZZ_CHECK(same(single.data() + ENGLISH_FONT_BYTES, single_before.data() + ENGLISH_FONT_BYTES,
                    SINGLE_FONT_BYTES - ENGLISH_FONT_BYTES),
               "codes 128..255 untouched");
  } else {
    FUZZ_CHECK(single == single_before, "a refused English font changes nothing");
  }

  // Restores the pattern, since an accepted English font would otherwise make the line font's
  // untouched checks fail.
  single = single_before;
  // A code takes 16 bytes, so code 128 starts at 128 * 16 = 2048 and the 20 line glyphs end before
  // byte 2368.
  const std::size_t line_at = LINE_FONT_FIRST_CODE * 16;
  const int line_ok = load_line_font(path, single.data());
  FUZZ_CHECK(line_ok == (size == LINE_FONT_BYTES ? 1 : 0), "line font");
  if (line_ok) {
    FUZZ_CHECK(same(single.data() + line_at, data, LINE_FONT_BYTES), "codes 128..147 from the file");
    FUZZ_CHECK(same(single.data(), single_before.data(), line_at), "codes below 128 untouched");
    FUZZ_CHECK(same(single.data() + line_at + LINE_FONT_BYTES, single_before.data() + line_at + LINE_FONT_BYTES,
                    SINGLE_FONT_BYTES - line_at - LINE_FONT_BYTES),
               "codes above 147 untouched");
  } else {
    FUZZ_CHECK(single == single_before, "a refused line font changes nothing");
  }

  const std::vector<std::uint8_t> symbol_before = marked(SYMBOL_FONT_BYTES, 3);
  std::vector<std::uint8_t> symbol = symbol_before;
  const int symbol_ok = load_symbol_font(path, symbol.data());
  FUZZ_CHECK(symbol_ok == (size == SYMBOL_FILE_BYTES ? 1 : 0), "symbol font");
  if (symbol_ok) {
    // The symbol file is expected byte for byte at the start of the buffer, with no decoding step
    // as the Hangul font has.
    FUZZ_CHECK(same(symbol.data(), data, SYMBOL_FILE_BYTES), "glyphs from the file");
    FUZZ_CHECK(same(symbol.data() + SYMBOL_FILE_BYTES, symbol_before.data() + SYMBOL_FILE_BYTES,
                    SYMBOL_FONT_BYTES - SYMBOL_FILE_BYTES),
               "the rest untouched");
  } else {
    FUZZ_CHECK(symbol == symbol_before, "a refused symbol font changes nothing");
  }
  return 0;
}
