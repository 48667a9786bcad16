#pragma once
// The characters of a UTF-8 document that Johab has no code for (an emoji, a
// Latin letter with a diacritic, a Hanja outside KS X 1001, a byte that is
// not UTF-8), held in its text as two-byte codes that Johab leaves unused:
// lead bytes 0x80..0x83, whose initial field names no letter. Being two-byte
// codes, each is one character to everything that steps over pairs (the
// cursor, deletion, blocks, search). The table belongs to one document: the
// same code is another character, or none, in another document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace bom {

inline constexpr std::uint8_t FOREIGN_LEAD_FIRST = 0x80;
inline constexpr std::uint8_t FOREIGN_LEAD_LAST = 0x83;

constexpr bool is_foreign_lead(std::uint8_t lead) { return lead >= FOREIGN_LEAD_FIRST && lead <= FOREIGN_LEAD_LAST; }

// What the table holds for a byte that is not UTF-8: FOREIGN_BYTE + the
// byte, a value no code point has.
inline constexpr char32_t FOREIGN_BYTE = 0x110000;
constexpr bool is_foreign_byte(char32_t c) { return c >= FOREIGN_BYTE && c < FOREIGN_BYTE + 0x100; }

class ForeignChars {
 public:
  // Second bytes 0x41..0x7E and 0x81..0xFE under each of the four leads: no
  // control byte, no blank, never a byte that ends a line.
  static constexpr std::size_t SECONDS_PER_LEAD = 62 + 126;
  static constexpr std::size_t CAPACITY = (FOREIGN_LEAD_LAST - FOREIGN_LEAD_FIRST + 1) * SECONDS_PER_LEAD;

  // The code of c (lead byte high, as johab_of_unicode gives codes), entered
  // when it is new; 0 when the table is full.
  std::uint16_t code_of(char32_t c);
  // The code c already has; 0 when it has none.
  std::uint16_t code_if_held(char32_t c) const;
  // The character of a code; 0 when the code holds none here.
  char32_t char_of(std::uint8_t lead, std::uint8_t second) const;

  bool empty() const { return chars_.empty(); }
  std::size_t size() const { return chars_.size(); }
  void clear();

 private:
  std::vector<char32_t> chars_;  // by slot
  std::unordered_map<char32_t, std::uint16_t> codes_;
};

// The number of two-byte characters on foreign lead bytes in a Johab text.
std::size_t foreign_char_count(const std::uint8_t* text, std::size_t n);
// Puts the stand-in in place of each of them (for a file in Johab, which
// has no code for them); their number.
std::size_t johab_stand_ins_for_foreign(std::uint8_t* text, std::size_t n);

// Gives the foreign characters of a Johab text from one document (from) the
// codes of another: each its own code in that document's table (to), or,
// when there is none (a Johab or Wansung document) or it is full, the
// stand-in; the number of stand-ins. A text from a document without foreign
// characters is left as it is.
std::size_t carry_foreign_chars(std::string& text, const ForeignChars& from, ForeignChars* to);
std::size_t carry_foreign_chars(std::uint8_t* text, std::size_t n, const ForeignChars& from, ForeignChars* to);

// The UTF-8 bytes of a held character: its UTF-8 form, or the byte itself.
void append_foreign_char(std::string& out, char32_t c);

}  // namespace bom
