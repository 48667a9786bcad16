// Code conversion of any buffer, in place, both ways: the length and the
// places of the pairs never change, no converted pair holds a line end or a
// NUL, bytes outside pairs are left alone, the
// buffer conversion agrees with converting its pairs one by one, and a
// KS C 5601 code that has a Johab form comes back from it unchanged.
#include <cstring>
#include <vector>

#include "chars/ks_conversion.h"
#include "fuzz_target.h"

namespace {

using namespace bom;

// The places of the lead bytes by the two-byte rule, read one byte at a time.
std::vector<std::size_t> pair_places(const std::vector<std::uint8_t>& text) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 0x80 && i + 1 < text.size()) places.push_back(i++);
  }
  return places;
}

bool is_ks_byte(std::uint8_t b) { return b >= 0xA1 && b <= 0xFE; }

// Bytes that end a line or a document, or a line's text in memory.
bool is_line_end_or_nul(std::uint8_t b) { return b == 0x00 || b == 0x0A || b == 0x0D || b == 0x1A; }

void check_conversion(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                      void (*convert_pair)(std::uint8_t*), const char* direction) {
  const std::vector<std::size_t> places = pair_places(before);
  FUZZ_CHECK(pair_places(after) == places, std::string(direction) + ": the pairs stay where they were");
  for (std::size_t at : places) {
    FUZZ_CHECK(!is_line_end_or_nul(after[at]) && !is_line_end_or_nul(after[at + 1]),
               std::string(direction) + ": a converted pair holds a line end or NUL at " + std::to_string(at));
  }
  std::vector<std::uint8_t> one_by_one = before;
  for (std::size_t at : places) convert_pair(&one_by_one[at]);
  FUZZ_CHECK(one_by_one == after, std::string(direction) + ": the buffer converts as its pairs do");
}

}  // namespace

BOM_FUZZ_TARGET(ks_conversion) {
  const std::vector<std::uint8_t> original(data, data + size);

  std::vector<std::uint8_t> wansung = original;
  text_to_wansung(wansung.data(), wansung.size());
  check_conversion(original, wansung, johab_to_wansung, "to Wansung");

  std::vector<std::uint8_t> johab = original;
  text_to_johab(johab.data(), johab.size());
  check_conversion(original, johab, wansung_to_johab, "to Johab");

  // The original read as Wansung, to Johab and back.
  std::vector<std::uint8_t> back = johab;
  text_to_wansung(back.data(), back.size());
  for (std::size_t at : pair_places(original)) {
    const std::uint16_t ks = static_cast<std::uint16_t>(original[at] << 8 | original[at + 1]);
    const std::uint16_t as_johab = static_cast<std::uint16_t>(johab[at] << 8 | johab[at + 1]);
    if (!is_ks_byte(original[at]) || !is_ks_byte(original[at + 1]) || as_johab == JOHAB_FALLBACK) continue;
    const std::uint16_t again = static_cast<std::uint16_t>(back[at] << 8 | back[at + 1]);
    FUZZ_CHECK(again == ks, "KS code " + std::to_string(ks) + " comes back as " + std::to_string(again));
    FUZZ_CHECK(wansung_of_johab(as_johab) == ks && johab_of_wansung(ks) == as_johab, "the code functions agree");
  }
  return 0;
}
