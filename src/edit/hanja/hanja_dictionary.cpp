/*
 * Reads one Hanja's record from an open dictionary file and turns it into a DictionaryRecord,
 * whose numbers can then be formatted for display.
 */
#include "edit/hanja/hanja_dictionary.h"

#include "chars/hanja_number.h"

namespace bom {

namespace {

std::string field_text(const std::uint8_t* bytes, int size) {
  int n = 0;
  while (n < size && bytes[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
}

}  // namespace

DictionaryRecord parse_dictionary_record(const std::uint8_t* bytes) {
  DictionaryRecord record;
  // Low byte first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1 through the signed cast.
  for (int i = 0; i < 3; ++i)
    record.numbers[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
  record.first_text = field_text(bytes + 6, DICTIONARY_FIRST_TEXT_BYTES);
  record.second_text = field_text(bytes + 6 + DICTIONARY_FIRST_TEXT_BYTES, DICTIONARY_SECOND_TEXT_BYTES);
  return record;
}

std::optional<DictionaryRecord> read_dictionary_record(std::FILE* file, std::uint16_t code) {
  const int k = hanja_number_of_code(code);
  if (file == nullptr || k == 0) return std::nullopt;
  // Hanja numbers start at 1, so number 3 is read from byte 94.
  if (std::fseek(file, static_cast<long>(k - 1) * DICTIONARY_RECORD_BYTES, SEEK_SET) != 0) return std::nullopt;
  std::uint8_t bytes[DICTIONARY_RECORD_BYTES];
  // A short read leaves end-of-file or error marks on the caller's file; they are cleared for
  // later reads.
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) {
    std::clearerr(file);
    return std::nullopt;
  }
  return parse_dictionary_record(bytes);
}

std::string dictionary_numbers_text(const DictionaryRecord& record) {
  // Room for three numbers of up to six characters ("-32768"), two commas and the zero.
  char text[3 * 7 + 3];
  std::snprintf(text, sizeof text, "%3d,%3d,%3d", record.numbers[0], record.numbers[1], record.numbers[2]);
  return text;
}

}  // namespace bom
