#pragma once
// HANJA.DIC: one 47-byte record per Hanja, record k - 1 for Hanja number k:
// three 16-bit signed little-endian numbers, a 20-byte and a 21-byte text
// line, each zero-terminated (Johab). The editor shows them as they are.
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace bom {

inline constexpr int DICTIONARY_RECORD_BYTES = 47;
inline constexpr int DICTIONARY_FIRST_TEXT_BYTES = 20;
inline constexpr int DICTIONARY_SECOND_TEXT_BYTES = 21;

struct DictionaryRecord {
  std::array<std::int16_t, 3> numbers{};
  // Up to the zero byte, or the whole field when a damaged record has none.
  std::string first_text;
  std::string second_text;
};

// The record from its 47 bytes.
DictionaryRecord parse_dictionary_record(const std::uint8_t* bytes);

// The record of the Hanja code (lead byte low): nothing when the code is not
// a Hanja, or the seek or the read of the whole record fails.
std::optional<DictionaryRecord> read_dictionary_record(std::FILE* file, std::uint16_t code);

// The numbers as the entry window shows them: "%3d,%3d,%3d".
std::string dictionary_numbers_text(const DictionaryRecord& record);

}  // namespace bom
