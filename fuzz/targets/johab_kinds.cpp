// The character model over any bytes: the kinds of a line agree with the
// two-byte rule read one byte at a time, whatever the sizes of text and
// kind buffer; the column searches stay inside the line and agree with each
// other.
#include <algorithm>
#include <span>
#include <vector>

#include "chars/johab_chars.h"
#include "fuzz_target.h"

namespace {

using namespace bom;

std::vector<ByteKind> expected_kinds(std::span<const std::uint8_t> text, std::size_t width) {
  std::vector<ByteKind> kinds(width, kSingleByte);
  const std::size_t length = std::min(text.size(), width);
  for (std::size_t i = 0; i < length; ++i) {
    // A lead byte without a byte after it is a one-byte character.
    if (text[i] > 0x7F && i + 1 < length) {
      kinds[i] = kLeadByte;
      kinds[++i] = kSecondByte;
    }
  }
  return kinds;
}

}  // namespace

// Input: one byte choosing the kind buffer's width, one a column, then text.
BOM_FUZZ_TARGET(johab_kinds) {
  if (size < 2) return 0;
  const std::span<const std::uint8_t> text(data + 2, size - 2);
  // Around the text's own length: shorter, equal, longer.
  const std::size_t shorter = std::min<std::size_t>(text.size(), data[0] / 8 % 4);
  const std::size_t width = text.size() - shorter + data[0] % 8;
  const int col = data[1] % 64 - 2;

  std::vector<ByteKind> kinds(width, kSecondByte);
  compute_kinds(text, kinds);
  FUZZ_CHECK(kinds == expected_kinds(text, width), "kinds by the two-byte rule");

  const std::span<const std::uint8_t> shown = text.first(std::min(text.size(), width));
  const LineColumns line{shown, std::span<const ByteKind>(kinds).first(shown.size())};
  const int found = next_line_char_col(line, col);
  FUZZ_CHECK(found == no_column(line) || (found >= std::max(col, 1) && found < no_column(line)),
             "column " + std::to_string(found));
  if (found != no_column(line)) {
    const std::size_t i = static_cast<std::size_t>(found - 1);
    FUZZ_CHECK(kinds[i] == kLeadByte && i + 1 < shown.size() && is_line_char(char_code(shown[i], shown[i + 1])),
               "a line character starts there");
  }
  FUZZ_CHECK(has_line_char(shown) == (next_line_char_col(line, 1) != no_column(line)), "both searches agree");

  for (int c = col; c < col + 4; ++c) {
    const bool word = is_word_column(line, c);
    if (c < 1 || static_cast<std::size_t>(c) > shown.size()) FUZZ_CHECK(!word, "outside the line");
  }
  const int nonblank = first_nonblank_col(shown);
  FUZZ_CHECK(nonblank >= 1 && static_cast<std::size_t>(nonblank) <= shown.size() + 1, std::to_string(nonblank));
  FUZZ_CHECK(rest_is_blank(shown, 1) == (static_cast<std::size_t>(nonblank) == shown.size() + 1), "blank lines");
  if (no_word_from(shown, 1)) FUZZ_CHECK(no_word_upto(shown, static_cast<int>(shown.size())), "no word either way");
  return 0;
}
