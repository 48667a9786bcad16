/*
 * Gives characters that Johab lacks two-byte codes in order of arrival, and counts, translates or
 * replaces those codes in text. A character's slot is its index in chars_, and slot and code are
 * computed from each other, so codes_ serves only the way from character to code. The text walks
 * take two bytes whenever the lead is above 0x7F and rewrite pairs in place, so the length of a
 * text does not change.
 */
#include "chars/foreign_chars.h"

#include <string>

#include "chars/unicode_johab.h"
#include "chars/utf8.h"

namespace bom {

namespace {

// Slot 0 is 0x8041, 61 is 0x807E, 62 is 0x8081, and 188 starts the next lead at 0x8141.
std::uint16_t code_of_slot(std::size_t slot) {
  const std::size_t lead = FOREIGN_LEAD_FIRST + slot / ForeignChars::SECONDS_PER_LEAD;
  const std::size_t column = slot % ForeignChars::SECONDS_PER_LEAD;
  const std::size_t second = column < 62 ? 0x41 + column : 0x81 + (column - 62);
  return static_cast<std::uint16_t>(lead << 8 | second);
}

// The slot of a code, or -1 when it is none.
long slot_of_code(std::uint8_t lead, std::uint8_t second) {
  if (!is_foreign_lead(lead)) return -1;
  long column;
  if (second >= 0x41 && second <= 0x7E) column = second - 0x41;
  else if (second >= 0x81 && second <= 0xFE) column = 62 + (second - 0x81);
  else return -1;
  return static_cast<long>(lead - FOREIGN_LEAD_FIRST) * static_cast<long>(ForeignChars::SECONDS_PER_LEAD) + column;
}

}  // namespace

std::uint16_t ForeignChars::code_of(char32_t c) {
  // Looking the character up first keeps it to one slot, and lets a full table still answer for
  // what it holds.
  if (const std::uint16_t held = code_if_held(c); held != 0) return held;
  if (chars_.size() >= CAPACITY) return 0;
  const std::uint16_t code = code_of_slot(chars_.size());
  chars_.push_back(c);
  codes_.emplace(c, code);
  return code;
}

std::uint16_t ForeignChars::code_if_held(char32_t c) const {
  const auto found = codes_.find(c);
  return found == codes_.end() ? 0 : found->second;
}

char32_t ForeignChars::char_of(std::uint8_t lead, std::uint8_t second) const {
  const long slot = slot_of_code(lead, second);
  return slot >= 0 && static_cast<std::size_t>(slot) < chars_.size() ? chars_[static_cast<std::size_t>(slot)] : 0;
}

void ForeignChars::clear() {
  chars_.clear();
  codes_.clear();
}

std::size_t foreign_char_count(const std::uint8_t* text, std::size_t n) {
  std::size_t count = 0;
  // A second byte may itself be 0x81 to 0x83, so the walk has to step over whole pairs. The bound
  // leaves out a lead with nothing after it.
  for (std::size_t i = 0; i < n; i += text[i] > 0x7F ? 2 : 1)
    if (i + 1 < n && is_foreign_lead(text[i])) ++count;
  return count;
}

std::size_t johab_stand_ins_for_foreign(std::uint8_t* text, std::size_t n) {
  const std::uint16_t stand_in = unheld_stand_in_johab();
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; i += text[i] > 0x7F ? 2 : 1) {
    if (i + 1 < n && is_foreign_lead(text[i])) {
      text[i] = static_cast<std::uint8_t>(stand_in >> 8);
      text[i + 1] = static_cast<std::uint8_t>(stand_in & 0xFF);
      ++count;
    }
  }
  return count;
}

std::size_t carry_foreign_chars(std::string& text, const ForeignChars& from, ForeignChars* to) {
  return carry_foreign_chars(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), from, to);
}

std::size_t carry_foreign_chars(std::uint8_t* s, std::size_t n, const ForeignChars& from, ForeignChars* to) {
  if (from.empty() || &from == to) return 0;
  const std::uint16_t stand_in = unheld_stand_in_johab();
  std::size_t stand_ins = 0;
  for (std::size_t i = 0; i < n; i += s[i] > 0x7F ? 2 : 1) {
    if (i + 1 >= n || !is_foreign_lead(s[i])) continue;
    const char32_t c = from.char_of(s[i], s[i + 1]);
    // Zero covers three cases: the source table holds nothing under the code, there is no target
    // table, or that table is full.
    std::uint16_t code = c != 0 && to ? to->code_of(c) : 0;
    if (code == 0) {
      code = stand_in;
      ++stand_ins;
    }
    s[i] = static_cast<std::uint8_t>(code >> 8);
    s[i + 1] = static_cast<std::uint8_t>(code & 0xFF);
  }
  return stand_ins;
}

void append_foreign_char(std::string& out, char32_t c) {
  // A held 0x1100FF, for example, goes out as the single byte 0xFF.
  if (is_foreign_byte(c)) out += static_cast<char>(c - FOREIGN_BYTE);
  else append_utf8(out, c);
}

}  // namespace bom
