#pragma once
// The spelling of names on both sides of the virtual PC: a DOS name is Johab
// (two-byte codes, lead byte above 0x7F), a host name is UTF-8. ASCII is the
// same on both sides. A name one side cannot spell keeps its bytes as they
// are, so every host entry can still be reached by the name the PC shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bom {

// The characters besides ASCII and Hangul a name may hold (symbols, Hanja):
// given by the owner of the character tables. Either may be empty; a
// function gives 0 for a character or code it has no counterpart for.
struct NameCharacters {
  std::function<char32_t(std::uint16_t johab)> unicode_of;
  std::function<std::uint16_t(char32_t)> johab_of;
};

class HostNameCoding {
 public:
  void set_characters(NameCharacters characters) { characters_ = std::move(characters); }

  // The UTF-8 spelling of a Johab name; nothing when a two-byte code has no
  // character (or a lead byte ends the name).
  std::optional<std::string> utf8_of(std::string_view dos_name) const;
  // The Johab spelling of a UTF-8 name; nothing when the name is not UTF-8 or
  // holds a character without a Johab code.
  std::optional<std::string> johab_of(std::string_view host_name) const;

  // The same with the fall-back to the bytes as they are.
  std::string host_name(std::string_view dos_name) const { return utf8_of(dos_name).value_or(std::string(dos_name)); }
  std::string dos_name(std::string_view host_name) const { return johab_of(host_name).value_or(std::string(host_name)); }

 private:
  char32_t unicode_of_code(std::uint16_t code) const;
  std::uint16_t code_of_unicode(char32_t c) const;

  NameCharacters characters_;
};

}  // namespace bom
