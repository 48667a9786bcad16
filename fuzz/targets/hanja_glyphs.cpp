// BOM.HAN of any length and contents, read through the glyph cache for any
// codes: every code gets a glyph inside the cache, which is the file's
// record for that Hanja when the file holds it and blank otherwise, also
// after the round-robin cache has reused its slots. The Hanja numbering
// agrees with itself for every code asked for.
#include <cstring>
#include <vector>

#include "screen/hanja_glyph.h"
#include "screen/hanja_glyph_file.h"
#include "chars/hanja_number.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"

namespace {

using namespace bom;

void check_numbering(std::uint16_t code) {
  const std::uint8_t first = code & 0xFF, second = code >> 8;
  const int n = hanja_number_of_code(code);
  FUZZ_CHECK(n >= 0 && n <= HANJA_COUNT, std::to_string(n));
  FUZZ_CHECK(n == hanja_number(first, second), "both forms agree");
  if (n == 0) return;
  const std::uint16_t high_first = static_cast<std::uint16_t>(first << 8 | second);
  FUZZ_CHECK(hanja_code_of_number(n) == high_first, "number " + std::to_string(n) + " gives its code back");
  if (n < HANJA_COUNT) {
    const std::uint16_t next = next_hanja_code(high_first);
    FUZZ_CHECK(hanja_number(next >> 8, next & 0xFF) == n + 1, "the next code is the next number");
  }
}

}  // namespace

// Input: a count n, n codes of two bytes (lead byte first), then the file.
BOM_FUZZ_TARGET(hanja_glyphs) {
  if (size == 0) return 0;
  const std::size_t count = std::min<std::size_t>(data[0], (size - 1) / 2);
  std::vector<std::uint16_t> codes;
  for (std::size_t i = 0; i < count; ++i) codes.push_back(static_cast<std::uint16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8));
  // The first and last Hanja, a non-Hanja, and enough distinct Hanja to make
  // the cache reuse every slot.
  for (std::uint16_t code : {std::uint16_t{0x31E0}, std::uint16_t{0xFEF9}, std::uint16_t{0x0000}}) codes.push_back(code);
  for (int k = 1; k <= HANJA_CACHE_SLOTS + 10; k += 1 + data[0] % 3) {
    const std::uint16_t c = hanja_code_of_number(k);
    codes.push_back(static_cast<std::uint16_t>(c >> 8 | (c & 0xFF) << 8));
  }
  const std::uint8_t* file = data + 1 + 2 * count;
  const std::size_t file_size = size - 1 - 2 * count;
  const std::string path = fuzz::write_program_file("BOM.HAN", file, file_size);

  HanjaGlyphFile glyph_file;
  FUZZ_CHECK(glyph_file.open(path), path);
  std::vector<std::uint8_t> storage(HANJA_CACHE_BYTES);
  HanjaGlyphCache cache(
      [&glyph_file](std::uint32_t offset, std::uint8_t* out, std::size_t n) { return glyph_file.read_at(offset, out, n); },
      storage.data());
  const std::uint8_t blank[HANJA_GLYPH_BYTES] = {};
  for (std::uint16_t code : codes) {
    check_numbering(code);
    const std::uint8_t* glyph = hanja_glyph(&cache, code);
    FUZZ_CHECK(glyph >= storage.data() && glyph + HANJA_GLYPH_BYTES <= storage.data() + storage.size(),
               "the glyph lies in the cache");
    const std::size_t at = static_cast<std::size_t>(hanja_number_of_code(code)) * HANJA_GLYPH_BYTES;
    const std::uint8_t* expected = at + HANJA_GLYPH_BYTES <= file_size ? file + at : blank;
    FUZZ_CHECK(std::memcmp(glyph, expected, HANJA_GLYPH_BYTES) == 0, "glyph of code " + std::to_string(code));
  }
  return 0;
}
