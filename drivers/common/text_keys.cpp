/*
 * Turns UTF-8 text into key words, each with a scan marker in the high byte and one byte of data
 * in the low. text_key_words_of_utf8() takes the length from the lead byte, checks that the
 * sequence fits, decodes it and appends its words. Malformed input is not dropped but leaves a
 * word of its own.
 */
#include "common/text_keys.h"

#include "bom_driver.h"
#include "chars/unicode_johab.h"

namespace bom {

namespace {

constexpr std::uint16_t text_word(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>(scan << 8 | character);
}

// Lies above 0x10FFFF, so append_text_key_words() takes it to its last push.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

}  // namespace

void append_text_key_words(char32_t c, std::vector<std::uint16_t>& out) {
  if ((c >= 0x20 && c <= 0x7E) || c == 13 || c == 9) {
    out.push_back(text_word(TEXT_SCAN_SINGLE, static_cast<std::uint8_t>(c)));
    return;
  }
  if (c >= 0x80 && c <= 0x10FFFF) {
    if (const std::optional<std::uint16_t> johab = unicode_to_johab(c)) {
      out.push_back(text_word(TEXT_SCAN_LEAD, static_cast<std::uint8_t>(*johab >> 8)));
      out.push_back(text_word(TEXT_SCAN_SECOND, static_cast<std::uint8_t>(*johab & 0xFF)));
      return;
    }
    // U+1F600, if it has no Johab code, sends 0x01 joined with the marker bits, then 0xF6, then
    // 0x00.
    out.push_back(text_word(TEXT_SCAN_UNHELD, static_cast<std::uint8_t>(TEXT_UNHELD_CODE_POINT | c >> 16)));
    out.push_back(text_word(TEXT_SCAN_SECOND, static_cast<std::uint8_t>(c >> 8 & 0xFF)));
    out.push_back(text_word(TEXT_SCAN_SECOND, static_cast<std::uint8_t>(c & 0xFF)));
    return;
  }
  out.push_back(text_word(TEXT_SCAN_UNHELD, 1));
}

int utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t decode_utf8_sequence(const unsigned char* bytes, int n) {
  if (n == 1) return bytes[0];
  char32_t c = bytes[0] & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (int i = 1; i < n; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return kIllFormed;
    c = c << 6 | (bytes[i] & 0x3F);
  }
  static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
  if (c < kSmallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kIllFormed;
  return c;
}

std::vector<std::uint16_t> text_key_words_of_utf8(std::string_view utf8) {
  std::vector<std::uint16_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int n = utf8_sequence_length(p[i]);
    // The length test keeps the decoder from reading past the end.
    if (n == 0 || i + static_cast<std::size_t>(n) > utf8.size()) {
      append_text_key_words(kIllFormed, out);
      ++i;
      continue;
    }
    const char32_t c = decode_utf8_sequence(p + i, n);
    if (c == kIllFormed) {
      append_text_key_words(kIllFormed, out);
      // Skipping one byte keeps what follows: in E3 41 42 the two letters still get through.
      ++i;
      continue;
    }
    append_text_key_words(c, out);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace bom
