/*
 * Wraps text in a terminal escape sequence, encoding it as base64 so that no control byte in it
 * can end the sequence early. Empty text leaves the data part empty.
 */
#include "clipboard_sequence.h"

#include <cstdint>

namespace bom::term {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void append_base64(std::string_view bytes, std::string& out) {
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts keep bytes of 0x80 and above from being sign-extended over their neighbours.
    const std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16 | static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kBase64[(v >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // Absent bytes count as zero and '=' fills the group: "Hi" gives "SGk=".
  std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
  if (rest == 2) v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
  out += kBase64[(v >> 18) & 63];
  out += kBase64[(v >> 12) & 63];
  out += rest == 2 ? kBase64[(v >> 6) & 63] : '=';
  out += '=';
}

}  // namespace

std::string osc52_copy_sequence(std::string_view utf8) {
  std::string out = "\x1b]52;c;";
  append_base64(utf8, out);
  out += '\a';
  return out;
}

}  // namespace bom::term
