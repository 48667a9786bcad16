// A document of any bytes (Johab or Wansung, NULs, 0x1A, CRs alone, lone
// lead bytes, lines of any length, no line end) loaded into a work area:
// every line holds at most 254 bytes and no NUL, CR, LF or 0x1A; together
// the lines are exactly the file's text (converted to Johab when the file
// is in Wansung), pieces of a cut line never part a two-byte character; a
// file with a NUL is not taken at all; and the window shows the document
// without a half character.
#include <cstring>
#include <string>
#include <vector>

#include "chars/cp949_conversion.h"
#include "chars/ks_conversion.h"
#include "config/file_codes.h"
#include "files/document_load.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "ui/doc_window.h"

namespace {

using namespace bom;

constexpr std::size_t LINE_LIMIT = 254;
constexpr char END_MARK = 0x1A;

// Whether text ends in a lead byte without its second byte.
bool ends_in_lone_lead(const std::string& text) {
  bool lone = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<std::uint8_t>(text[i]) > 0x7F) {
      lone = i + 1 == text.size();
      ++i;
    }
  }
  return lone;
}

// Valid UTF-8 (no overlong form, surrogate or code past U+10FFFF) holding
// at least one multi-byte sequence: such a file is read as UTF-8.
bool utf8_with_multi_byte(const std::string& text) {
  bool multi = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      const auto t = static_cast<std::uint8_t>(text[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    multi = multi || n > 1;
    i += n;
  }
  return multi;
}

// A piece of the file as the load turns it into Johab in `code`. In Wansung
// a first byte outside the KS rows (below 0xA1, or 0xFE and 0xFF) is no
// character and becomes the fallback; a lead byte at the end stays.
std::string as_johab(std::string piece, std::uint16_t code) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(piece.data());
  unsigned blanks = 0;
  if (code == FILE_CODE_WANSUNG) {
    for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
      const auto lead = static_cast<std::uint8_t>(piece[i]);
      if (lead < 0x80) continue;
      if (lead < 0xA1 || lead > 0xFD) {
        piece[i] = static_cast<char>(JOHAB_FALLBACK >> 8);
        piece[i + 1] = static_cast<char>(JOHAB_FALLBACK & 0xFF);
      } else {
        text_to_johab(reinterpret_cast<std::uint8_t*>(piece.data() + i), 2);
      }
      ++i;
    }
  } else if (code == FILE_CODE_CP949) {
    cp949_line_to_johab(bytes, piece.size(), blanks);
  }
  return piece;
}

// Walks the file's text (CRs dropped) along the lines read. A line ends at
// an LF, which it takes, or before a 0x1A, which is then stepped over (only
// a first line can be empty for a 0x1A); or it is cut. complete: the whole
// file was read (no line or memory limit stopped the load).
void check_lines_against_file(const std::vector<std::string>& lines, const std::string& text, std::uint16_t code,
                              bool complete) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string where = "line " + std::to_string(n + 1);
    if (n > 0) {
      while (at < text.size() && text[at] == END_MARK) ++at;
    }
    FUZZ_CHECK(line.size() <= LINE_LIMIT, where + " holds " + std::to_string(line.size()) + " bytes");
    FUZZ_CHECK(line.find_first_of(std::string("\0\r\n\x1a", 4)) == std::string::npos, where + " holds a line end or NUL");
    const std::string piece = text.substr(at, line.size());
    FUZZ_CHECK(as_johab(piece, code) == line, where + " is not the file's text at byte " + std::to_string(at));
    at += line.size();
    if (at < text.size() && text[at] == '\n') {
      ++at;
    } else if (at < text.size() && text[at] != END_MARK) {
      FUZZ_CHECK(line.size() >= LINE_LIMIT - 1, where + " was cut short at " + std::to_string(line.size()));
      FUZZ_CHECK(!ends_in_lone_lead(piece), where + " was cut inside a two-byte character");
    }
  }
  while (at < text.size() && text[at] == END_MARK) ++at;
  if (complete) FUZZ_CHECK(at == text.size(), "the lines end at byte " + std::to_string(at) + " of " + std::to_string(text.size()));
}

}  // namespace

// Input: one byte (bit 0: the file is in Wansung; bit 1: a small far heap),
// then the file.
BOM_FUZZ_TARGET(document_load) {
  if (size == 0) return 0;
  const bool wansung = (data[0] & 1) != 0;
  const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);

  fuzz::MachineOptions options;
  options.screen = true;
  options.work_areas = true;
  options.max_lines = 300;
  // Small: what the buffers leave runs low after a few kilobytes of text.
  options.heap_bytes = (data[0] & 2) != 0 ? 64 * 1024 : 1024 * 1024;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  ed.settings().file_code = wansung ? 1 : 0;
  fuzz::write_program_file("FUZZ.TXT", data + 1, size - 1);
  const std::string name = "C:\\FUZZ.TXT";
  ed.text.doc.doc_name.fill(0);
  std::memcpy(ed.text.doc.doc_name.data(), name.data(), name.size());
  ed.text.doc.doc_named = 1;

  load_document_at_start(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
  const std::vector<std::string> lines = machine.lines();
  const LineStore& store = ed.text.store;
  FUZZ_CHECK(store.line_count >= 1 && store.line_count <= store.max_lines, std::to_string(store.line_count));
  FUZZ_CHECK(store.cur_line >= 1 && store.cur_line <= store.line_count, "cur_line " + std::to_string(store.cur_line));

  const bool limited = store.line_count == store.max_lines || ed.pc.far_heap().free_bytes() <= LOAD_MEMORY_RESERVE + 300;
  const std::uint16_t taken = ed.text.doc_files.file_code.code;
  if (taken == FILE_CODE_UTF8 && ed.text.doc.doc_named) {
    // Read as UTF-8 and converted (the utf8_document target follows the
    // text): here only the lines' limits hold.
    FUZZ_CHECK(utf8_with_multi_byte(file) || file.rfind("\xEF\xBB\xBF", 0) == 0, "a file not UTF-8 read as UTF-8");
    for (const std::string& line : lines) {
      FUZZ_CHECK(line.size() <= LINE_LIMIT, "a line of " + std::to_string(line.size()) + " bytes");
      FUZZ_CHECK(line.find_first_of(std::string("\0\r\n", 3)) == std::string::npos, "a line end or NUL in a line");
    }
  } else if (file.find('\0') != std::string::npos && ed.text.doc.doc_named == 0) {
    FUZZ_CHECK(lines.size() == 1 && lines[0].empty(), "a file with a NUL gives an empty document");
  } else {
    FUZZ_CHECK(file.find('\0') == std::string::npos || limited, "a file with a NUL was taken");
    std::string text;
    for (char c : file)
      if (c != '\r') text += c;
    check_lines_against_file(lines, text, taken, !limited);
  }

  redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  machine.check_screen_pairs();
  return 0;
}
