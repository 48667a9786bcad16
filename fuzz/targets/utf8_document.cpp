// A UTF-8 document built from any input (Hangul syllables, conjoining jamo,
// KS symbols and Hanja, characters Johab lacks, controls, a byte order mark,
// CR LF or LF, a last line end or none) loaded into a work area: it is read
// as UTF-8, every line holds at most 254 bytes, no NUL, CR or LF and whole
// pairs; and a document that needed no stand-in, no composition and no cut
// is saved back byte for byte.
#include <cstring>
#include <string>
#include <vector>

#include "chars/utf8.h"
#include "chars/code_readings.h"
#include "config/file_codes.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "ui/doc_window.h"

namespace {

// The character of two input bytes: the first picks the kind, the second
// (with the first's low bits) the character.
char32_t character_of(std::uint8_t kind, std::uint8_t value, bool& plain) {
  const unsigned n = ((kind & 0x0F) << 8) | value;
  switch (kind >> 4) {
    case 0: case 1: case 2: case 3: return U'a' + value % 26;                 // ASCII letters
    case 4: case 5: case 6: return 0xAC00 + (n * 7) % 11172;                  // Hangul syllables
    case 7: plain = false; return 0x1100 + n % 0x100;                          // conjoining jamo
    case 8: return 0x3131 + value % 51;                                        // compatibility letters
    case 9: return U"※★○●◎◇◆□■△▲▽▼→←↑↓↔〓≪≫"[value % 21];                   // KS symbols
    case 10: return U"漢字韓國大學校文化"[value % 9];                               // KS Hanja
    case 11: plain = false; return 0x1F600 + value % 64;                       // emoji: no Johab form
    case 12: plain = false; return 0xC0 + value % 64;                          // Latin letters with marks
    case 13: plain = false; return value % 32 == 10 || value % 32 == 13 ? U'\t' : value % 32;  // controls
    case 14: return U' ';
    default: return 0x4E00 + n * 5 % 0x5000;  // any CJK ideograph: perhaps outside KS X 1001
  }
}

}  // namespace

// Input: one byte of flags (bit 0: a byte order mark; bit 1: CR LF; bit 2:
// a last line end; bit 3: a small far heap), then pairs of bytes, each a
// character, with 0xFF 0xFF a line end.
BOM_FUZZ_TARGET(utf8_document) {
  using namespace bom;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const bool crlf = (flags & 2) != 0;
  std::string file = (flags & 1) != 0 ? "\xEF\xBB\xBF" : "";
  bool plain = true;  // no stand-in, no composition, no control
  bool multi_byte = false;
  std::size_t line_bytes = 0, longest = 0;
  std::size_t lines_made = 0;
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    if (data[i] == 0xFF && data[i + 1] == 0xFF) {
      file += crlf ? "\r\n" : "\n";
      ++lines_made;
      line_bytes = 0;
      continue;
    }
    const char32_t c = character_of(data[i], data[i + 1], plain);
    if (c >= 0x4E00 && c < 0xA000 && !(c == U'漢' || c == U'字' || c == U'韓' || c == U'國' || c == U'大' ||
                                         c == U'學' || c == U'校' || c == U'文' || c == U'化'))
      plain = false;  // an ideograph KS X 1001 may lack
    multi_byte = multi_byte || c >= 0x80;
    append_utf8(file, c);
    line_bytes += c < 0x80 ? 1 : 2;
    longest = std::max(longest, line_bytes);
  }
  if ((flags & 4) != 0) {
    file += crlf ? "\r\n" : "\n";
    ++lines_made;
  }
  // A file without any line end keeps CR LF or LF by the setting: not compared.
  if (lines_made == 0) plain = false;

  fuzz::MachineOptions options;
  options.screen = true;
  options.work_areas = true;
  options.max_lines = 300;
  options.heap_bytes = (flags & 8) != 0 ? 96 * 1024 : 1024 * 1024;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  ed.settings().file_code = 0;
  ed.settings().backup_on_save = 0;
  fuzz::write_program_file("UTF8.TXT", reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  const std::string name = "C:\\UTF8.TXT";
  ed.text.doc.doc_name.fill(0);
  std::memcpy(ed.text.doc.doc_name.data(), name.data(), name.size());
  ed.text.doc.doc_named = 1;
  for (int i = 0; i < 6; ++i) machine.queue_key(fuzz::KEY_WORD_ENTER);

  load_document_at_start(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
  const LineStore& store = ed.text.store;
  FUZZ_CHECK(store.line_count >= 1 && store.line_count <= store.max_lines, std::to_string(store.line_count));
  // A UTF-8 file is read as UTF-8 unless another code reads every byte of
  // it and its text looks more like text (a single é alone is also a valid
  // Johab syllable).
  CodeReadings readings;
  readings.feed(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  readings.finish();
  const std::uint16_t taken = ed.text.doc_files.file_code.code;
  if (multi_byte && ed.text.doc.doc_named && taken != FILE_CODE_UTF8)
    FUZZ_CHECK(readings.valid(taken) && readings.score(taken) >= readings.score(FILE_CODE_UTF8),
               "a UTF-8 file read in a less plausible code");
  const std::vector<std::string> lines = machine.lines();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    FUZZ_CHECK(lines[n].size() <= 254, "line " + std::to_string(n + 1) + " holds " + std::to_string(lines[n].size()));
    FUZZ_CHECK(lines[n].find_first_of(std::string("\0\r\n", 3)) == std::string::npos,
               "line " + std::to_string(n + 1) + " holds a line end or NUL");
  }
  redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  machine.check_screen_pairs();

  // Saved back unchanged when nothing had to change in the reading.
  const bool whole = ed.text.doc.doc_named && !ed.text.doc_files.partial && longest < 250 && lines_made < 290 &&
                     plain && multi_byte && taken == FILE_CODE_UTF8;
  if (whole) {
    ed.text.doc.modified = 1;
    for (int i = 0; i < 6; ++i) machine.queue_key(fuzz::KEY_WORD_ENTER);
    FUZZ_CHECK(save_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer) == 1,
               "the save failed");
    FILE* saved = std::fopen((fuzz::program_directory() + "UTF8.TXT").c_str(), "rb");
    FUZZ_CHECK(saved != nullptr, "the saved file is gone");
    std::string back;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, saved)) > 0) back.append(chunk, got);
    std::fclose(saved);
    FUZZ_CHECK(back == file, "the save changed the file (" + std::to_string(back.size()) + " bytes, was " +
                                 std::to_string(file.size()) + ")");
  }
  fuzz::remove_program_file("UTF8.TXT");
  return 0;
}
