/*
 * Matches names against patterns with two matchers, and dos_name_matches picks one for each pair.
 * field_matches compares padded fields position by position, and glob_matches recurses over text
 * of any length. Either way the base and the extension must both match, and nothing is kept
 * between calls.
 */
#include "pc/dos_wildcard.h"

#include <string>

namespace bom {

namespace {

struct NameParts {
  std::string_view base;
  std::string_view extension;
};

NameParts split_at_last_dot(std::string_view name) {
  // These two names would otherwise be split at their own dots. "A.B.C" splits into "A.B" and "C",
  // while "A" and "A." both give an empty extension, so the pattern "*." finds names without one.
  if (name == "." || name == "..") return {name, {}};
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_wildcard(char c) { return c == '*' || c == '?'; }

// A pattern part in its fixed DOS field: * becomes ? up to the field's end.
std::string to_field(std::string_view part, std::size_t width) {
  std::string field;
  for (char c : part) {
    if (field.size() == width) break;
    if (c == '*') {
      field.resize(width, '?');
      break;
    }
    field += c;
  }
  field.resize(width, ' ');
  return field;
}

bool field_matches(std::string_view pattern_part, std::string_view name_part, std::size_t width) {
  std::string pattern = to_field(pattern_part, width);
  std::string name(name_part);
  name.resize(width, ' ');
  bool second_byte = false;  // name[i] completes a two-byte code
  for (std::size_t i = 0; i < width; ++i) {
    const bool exact = second_byte;
    // Updated before the ? test, so that the position within a two-byte code stays right when ?
    // skips a byte. The second byte is compared without folding, since it can have the value of a
    // letter and folding would make two different codes equal.
    second_byte = !second_byte && static_cast<unsigned char>(name[i]) >= 0x80;
    if (pattern[i] == '?') continue;
    if (exact ? pattern[i] != name[i] : fold(pattern[i]) != fold(name[i])) return false;
  }
  return true;
}

// Fits the 8.3 fields: the characters before a * count, what follows it does not.
bool fits_field(std::string_view part, std::size_t width) {
  std::size_t star = part.find('*');
  return (star == std::string_view::npos ? part.size() : star) <= width;
}

bool glob_matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // Tries every length for the *, from nothing up to the whole rest of the name. The pattern
    // gets shorter with each call, so the recursion ends.
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (glob_matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  if (name.empty()) return pattern.find_first_not_of("?*") == std::string_view::npos;
  if (pattern[0] == '?') return glob_matches(pattern.substr(1), name.substr(1));
  // A two-byte code matches only itself, its second byte compared exactly.
  if (static_cast<unsigned char>(name[0]) >= 0x80 && name.size() >= 2)
    return pattern.size() >= 2 && pattern.substr(0, 2) == name.substr(0, 2) &&
           glob_matches(pattern.substr(2), name.substr(2));
  return fold(pattern[0]) == fold(name[0]) && glob_matches(pattern.substr(1), name.substr(1));
}

}  // namespace

bool is_short_dos_name(std::string_view name) {
  if (name == "." || name == "..") return true;
  for (char c : name)
    if (c == ' ' || is_wildcard(c)) return false;
  NameParts parts = split_at_last_dot(name);
  if (parts.base.empty() || parts.base.size() > 8 || parts.extension.size() > 3) return false;
  // The split is at the last dot, so a dot left in the base means the name has more than one.
  if (parts.base.find('.') != std::string_view::npos) return false;
  return !(name.back() == '.');
}

bool dos_name_matches(std::string_view pattern, std::string_view name) {
  NameParts pattern_parts = split_at_last_dot(pattern);
  NameParts name_parts = split_at_last_dot(name);
  // Both conditions are needed: "ABCDEFGHI*" has nine characters before its *, and to_field would
  // cut it to eight and match too much.
  if (is_short_dos_name(name) && fits_field(pattern_parts.base, 8) && fits_field(pattern_parts.extension, 3))
    return field_matches(pattern_parts.base, name_parts.base, 8) &&
           field_matches(pattern_parts.extension, name_parts.extension, 3);
  return glob_matches(pattern_parts.base, name_parts.base) &&
         glob_matches(pattern_parts.extension, name_parts.extension);
}

}  // namespace bom
