/*
 * Builds fixed-size dictionary records from Unihan data and a list of Korean meanings.
 * read_hanja_meanings fills the map once, then dictionary_record is called per Hanja and combines
 * the stroke numbers with two lines of text. Each line has a preferred source and a fallback, and
 * fit_phrases shortens meanings and glosses to the space available. The byte limits matter: the
 * record is copied into without further checks, and its zero fill supplies the terminators. The
 * figures passed along count which source was used.
 */
#include "dictionary.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "chars/utf8.h"
#include "johab_utf8.h"

namespace bom::tools {

namespace {

std::string utf8_of(char32_t cp) {
  std::string s;
  append_utf8(s, cp);
  return s;
}

// Gives at least one part, even for an empty text, so callers may take element 0. The separator
// must not be empty, or the search would never advance.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  return parts;
}

// A meaning's phrases in Johab; phrases with a character that has no Johab
// form are left out.
std::string johab_meaning(const std::string& utf8) {
  std::string out;
  for (const std::string& phrase : split(utf8, ", ")) {
    std::optional<std::string> johab = johab_of_utf8(phrase);
    if (!johab || johab->empty()) continue;
    if (!out.empty()) out += ", ";
    out += *johab;
  }
  return out;
}

// A definition reduced to printable ASCII, its first sense only.
std::string ascii_gloss(const std::string& definition) {
  std::string sense = split(definition, ";")[0];
  std::string out;
  // Bytes of non-ASCII characters fail this range test whether char is signed or not, so such
  // characters vanish without a replacement.
  for (char c : sense)
    if (c >= 0x20 && c < 0x7F) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Gives the meaning, ending with the reading where that fits, or else the reading alone. The
// reading must have a Johab form, because the conversion result is dereferenced directly.
std::string first_line(const KsHanja& hanja, const HanjaMeanings& meanings, DictionaryFigures& figures) {
  // The lookup uses the unified ideograph, so a compatibility duplicate finds the meaning listed
  // under the ordinary character, with its own reading.
  auto it = meanings.find({hanja.reading, utf8_of(hanja.unified)});
  if (it != meanings.end() && !it->second.empty()) {
    std::string line = fit_phrases(johab_meaning(it->second), ", ", FIRST_LINE_BYTES);
    if (!line.empty()) {
      ++figures.with_meaning;
      // Meanings normally end with the reading ("집 가"); add it to those that do not.
      std::string reading = *johab_of_utf8(hanja.reading);
      bool ends_with_reading = line.size() >= reading.size() &&
                               line.compare(line.size() - reading.size(), reading.size(), reading) == 0;
      // A Hangul syllable takes two bytes in Johab, so a 16-byte meaning can still take a space
      // and the reading (19), while a 17-byte one stays as it is.
      if (!ends_with_reading && line.size() + 1 + reading.size() <= FIRST_LINE_BYTES) line += ' ' + reading;
      return line;
    }
  }
  return *johab_of_utf8(hanja.reading);
}

std::string second_line(const KsHanja& hanja, const Unihan& unihan, DictionaryFigures& figures) {
  std::vector<std::string> others;
  // Starting with the position's own reading keeps it out of the list. The set also makes the
  // second pass harmless when unified and code_point are the same character.
  std::set<std::string> seen{hanja.reading};
  for (char32_t cp : {hanja.unified, hanja.code_point}) {
    auto it = unihan.find(cp);
    if (it == unihan.end()) continue;
    for (const HangulReading& r : parse_hangul_readings(it->second.hangul))
      if (seen.insert(r.syllable).second) others.push_back(r.syllable);
  }
  // The heading takes 8 bytes in Johab and each reading 3 with its space, so four readings fill
  // the 20 bytes exactly. Readings that do not fit are left out.
  std::string line = *johab_of_utf8("다른 음:");
  bool any = false;
  for (const std::string& r : others) {
    std::optional<std::string> johab = johab_of_utf8(r);
    if (!johab || line.size() + 1 + johab->size() > SECOND_LINE_BYTES) continue;
    line += ' ' + *johab;
    any = true;
  }
  // The heading is never returned alone; without a further reading the English gloss is tried.
  if (any) {
    ++figures.with_other_readings;
    return line;
  }
  // For the gloss the position's own character comes first and the unified one is the fallback,
  // the reverse of the order above.
  for (char32_t cp : {hanja.code_point, hanja.unified}) {
    auto it = unihan.find(cp);
    if (it == unihan.end() || it->second.definition.empty()) continue;
    std::string gloss = fit_phrases(ascii_gloss(it->second.definition), ", ", SECOND_LINE_BYTES);
    if (gloss.empty()) continue;
    ++figures.with_gloss;
    return gloss;
  }
  return "";
}

// The first number of a field such as "167.0" or "120'.3": its leading digits.
int leading_number(const std::string& text, std::size_t from = 0) {
  // Gives 0 when no digit stands at from, which covers empty fields too.
  int value = 0;
  for (std::size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Writes the low byte first: 300 is 0x012C and is stored as 2C 01. Both bytes must lie inside the
// record.
void put_int16(std::string& record, std::size_t offset, int value) {
  std::uint16_t v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  record[offset] = static_cast<char>(v & 0xFF);
  record[offset + 1] = static_cast<char>(v >> 8);
}

}  // namespace

bool read_hanja_meanings(const std::string& path, HanjaMeanings& meanings) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::size_t c1 = line.find(':');
    // A missing first colon is passed on as npos, so one test rejects lines with fewer than two
    // colons. Further colons stay part of the meaning.
    std::size_t c2 = c1 == std::string::npos ? c1 : line.find(':', c1 + 1);
    if (c2 == std::string::npos) continue;
    std::string reading = line.substr(0, c1);
    std::string hanja = line.substr(c1 + 1, c2 - c1 - 1);
    std::string meaning = line.substr(c2 + 1);
    std::optional<std::vector<char32_t>> cps = decode_utf8(hanja);
    // Entries for words of several characters are skipped, as records are for single Hanja.
    if (!cps || cps->size() != 1) continue;
    // Creates the entry even if the meaning is empty; a later line for the same pair can then
    // still fill it.
    std::string& kept = meanings[{reading, hanja}];
    if (kept.empty()) kept = meaning;  // the first meaning given wins
  }
  // Reaching the end of the file sets the fail state but not bad, so only a real read error
  // returns false.
  return !in.bad();
}

std::string fit_phrases(const std::string& johab, const std::string& separator, std::size_t max_bytes) {
  std::vector<std::string> phrases = split(johab, separator);
  std::string out;
  for (const std::string& phrase : phrases) {
    // With a limit of 7, "ab, cde, f" gives 2, then 2 + 2 + 3 = 7, which fits; adding "f" would
    // need 10, so the result is "ab, cde".
    std::size_t needed = out.empty() ? phrase.size() : out.size() + separator.size() + phrase.size();
    if (needed > max_bytes) break;
    out = out.empty() ? phrase : out + separator + phrase;
  }
  // Reached with text only when even the first phrase is too long.
  if (out.empty() && !phrases.empty()) {
    out = cut_johab(phrases[0], max_bytes);
    // Prefer ending at a word boundary when the cut falls inside a word.
    std::size_t space = out.rfind(' ');
    if (out.size() < phrases[0].size() && space != std::string::npos && space > 0) out.resize(space);
  }
  // A parenthesis the cut (or a separator inside it) leaves open goes.
  std::size_t open = out.rfind('(');
  // Byte searches are sound here because the second byte of a Johab character is never as low as a
  // space, comma or parenthesis. Text that begins with the parenthesis is kept, since cutting
  // there would leave nothing.
  if (open != std::string::npos && open > 0 && out.find(')', open) == std::string::npos) {
    out.resize(open);
    while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
  }
  return out;
}

std::string dictionary_record(const KsHanja& hanja, const Unihan& unihan, const HanjaMeanings& meanings,
                              DictionaryFigures& figures) {
  // The layout is 6 bytes of numbers, 20 for the first line from offset 6 and 21 for the second
  // from offset 26. With at most 19 and 20 bytes of text, offsets 25 and 46 stay NUL.
  std::string record(DICTIONARY_RECORD_BYTES, '\0');
  int radical = 0, remaining = 0, total = 0;
  // The first character with a radical field supplies all three numbers, so they are not mixed
  // from two entries. If neither has one, they stay 0.
  for (char32_t cp : {hanja.code_point, hanja.unified}) {
    auto it = unihan.find(cp);
    if (it == unihan.end() || it->second.radical_stroke.empty()) continue;
    const std::string& rs = it->second.radical_stroke;
    radical = leading_number(rs);
    std::size_t dot = rs.find('.');
    // "120'.3" gives radical 120 and 3 remaining strokes; the dot is searched for because a mark
    // may follow the radical number.
    remaining = dot == std::string::npos ? 0 : leading_number(rs, dot + 1);
    total = leading_number(it->second.total_strokes);
    break;
  }
  put_int16(record, 0, radical);
  put_int16(record, 2, remaining);
  put_int16(record, 4, total);
  std::string line1 = first_line(hanja, meanings, figures);
  std::string line2 = second_line(hanja, unihan, figures);
  std::memcpy(&record[6], line1.data(), line1.size());
  std::memcpy(&record[26], line2.data(), line2.size());
  return record;
}

}  // namespace bom::tools
