#include "files/display_name.h"

#include <cstdint>

#include "chars/johab_hangul.h"

namespace bom {

std::string display_text(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(name[i]);
    if (byte < 0x80) {
      out += byte >= 0x20 && byte < 0x7F ? name[i] : '?';
      continue;
    }
    // A two-byte code shows when it is a Hangul character; a host name kept
    // in its own bytes (no Johab spelling) shows as '?' for what cannot be.
    if (i + 1 < name.size() && hangul_of_johab(static_cast<std::uint16_t>(byte << 8 | static_cast<std::uint8_t>(name[i + 1])))) {
      out.append(name, i, 2);
      ++i;
    } else {
      out += '?';
    }
  }
  return out;
}

std::string display_name(std::string_view name, std::size_t columns) {
  std::string text = display_text(name);
  if (text.size() <= columns) return text;
  if (columns == 0) return "";
  std::string cut;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t width = static_cast<std::uint8_t>(text[i]) >= 0x80 ? 2 : 1;
    if (cut.size() + width > columns - 1) break;
    cut.append(text, i, width);
    i += width;
  }
  return cut + CUT_NAME_MARK;
}

}  // namespace bom
