// HANJA.DIC of any length and contents, read for any codes: a record comes
// back exactly when the code is a Hanja whose 47 bytes the file holds, its
// numbers and texts are those bytes (each text up to its zero byte, never
// past its field); the entry window shows it, or a message when it cannot
// be read, and leaves the screen as it was and key_code as it was.
#include <cstdio>
#include <cstring>
#include <vector>

#include "chars/hanja_number.h"
#include "edit/hanja/hanja_dictionary.h"
#include "edit/hanja/hanja_entry.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "ui/window_stack.h"

namespace {

using namespace bom;

void check_record(const std::optional<DictionaryRecord>& record, std::uint16_t code, const std::uint8_t* file,
                  std::size_t file_size) {
  const int k = hanja_number_of_code(code);
  const std::size_t end = static_cast<std::size_t>(k) * DICTIONARY_RECORD_BYTES;
  const bool expected = k > 0 && end <= file_size;
  FUZZ_CHECK(record.has_value() == expected, "record " + std::to_string(k) + " of a file of " + std::to_string(file_size));
  if (!record) return;
  const std::uint8_t* r = file + end - DICTIONARY_RECORD_BYTES;
  for (int i = 0; i < 3; ++i)
    FUZZ_CHECK(record->numbers[i] == static_cast<std::int16_t>(r[2 * i] | r[2 * i + 1] << 8), "number " + std::to_string(i));
  FUZZ_CHECK(record->first_text.size() <= DICTIONARY_FIRST_TEXT_BYTES, "first text within its field");
  FUZZ_CHECK(record->second_text.size() <= DICTIONARY_SECOND_TEXT_BYTES, "second text within its field");
  FUZZ_CHECK(std::memcmp(record->first_text.data(), r + 6, record->first_text.size()) == 0, "first text");
  FUZZ_CHECK(record->first_text.find('\0') == std::string::npos, "first text without a zero byte");
  FUZZ_CHECK(std::memcmp(record->second_text.data(), r + 26, record->second_text.size()) == 0, "second text");
  FUZZ_CHECK(dictionary_numbers_text(*record).size() <= 3 * 6 + 2, "numbers text");
}

}  // namespace

// Input: a count n (at most 8 used), n codes of two bytes (lead byte first), then the file.
BOM_FUZZ_TARGET(hanja_dictionary) {
  if (size == 0) return 0;
  const std::size_t count = std::min<std::size_t>({data[0] % 9u, (size - 1) / 2});
  std::vector<std::uint16_t> codes;
  for (std::size_t i = 0; i < count; ++i) codes.push_back(static_cast<std::uint16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8));
  // The first and last Hanja, one past the low run, and a code that is no Hanja.
  for (std::uint16_t c : {std::uint16_t{0x31E0}, std::uint16_t{0xFEF9}, std::uint16_t{0x91E0}, std::uint16_t{0x7FE0}})
    codes.push_back(c);
  const std::uint8_t* file = data + 1 + 2 * count;
  const std::size_t file_size = size - 1 - 2 * count;
  const std::string path = fuzz::write_program_file("HANJA.DIC", file, file_size);

  fuzz::MachineOptions options;
  options.screen = true;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  ed.hanja_dic_file = std::fopen(path.c_str(), "rb");
  FUZZ_CHECK(ed.hanja_dic_file != nullptr, path);
  for (std::uint16_t code : codes) {
    check_record(read_dictionary_record(ed.hanja_dic_file, code), code, file, file_size);
    const std::vector<std::uint8_t> before = machine.screen_bytes();
    machine.queue_key(fuzz::KEY_WORD_SPACE);
    ed.input.keyboard.key_code = 4321;
    show_hanja_entry(ed, code);
    FUZZ_CHECK(ed.input.keyboard.key_code == 4321, "key_code kept");
    FUZZ_CHECK(ed.ui.windows.open_count() == 0, "the window closed");
    FUZZ_CHECK(machine.screen_bytes() == before, "the screen as it was");
  }
  std::fclose(ed.hanja_dic_file);
  ed.hanja_dic_file = nullptr;
  return 0;
}
