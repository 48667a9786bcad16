// bom.hlp of any contents (NULs, lone CRs, lone lead bytes, lines of any
// length, no line end): at most 200 lines of at most 80 bytes are kept, a
// failed load gives all its far heap back, and the viewer pages through
// whatever was read without showing half a two-byte character.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "ui/help.h"

namespace {

// The help lines a file holds: read as a text stream (CR LF is one line
// end), cut into entries of at most 80 bytes (a line of exactly 80 ends at
// its line end; a two-byte character the cut would part goes to the next
// entry whole), an empty last line dropped; each entry as a C string keeps
// what comes before its first NUL.
std::vector<std::string> expected_help_lines(const std::uint8_t* data, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') continue;
    text += static_cast<char>(data[i]);
  }
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (lines.size() < static_cast<std::size_t>(bom::HELP_MAX_LINES)) {
    const std::size_t limit = bom::HELP_LINE_BYTES;
    std::string line;
    bool ended = false, cut_before_pair = false, second_byte_next = false;
    while (line.size() < limit && at < text.size()) {
      const char c = text[at];
      if (c == '\n') {
        ++at;
        ended = true;
        break;
      }
      const bool lead = !second_byte_next && static_cast<std::uint8_t>(c) >= 0x80;
      if (lead && line.size() + 1 == limit) {
        cut_before_pair = true;
        break;
      }
      second_byte_next = lead;
      line += c;
      ++at;
    }
    // A full entry takes the line end right after it; nothing read at the
    // end of the text is no entry.
    if (!cut_before_pair && line.size() == limit && at < text.size() && text[at] == '\n') ++at;
    if (!cut_before_pair && !ended && line.empty()) break;
    lines.push_back(line.substr(0, line.find('\0')));
  }
  return lines;
}

}  // namespace

BOM_FUZZ_TARGET(help_text) {
  using namespace bom;
  // Small enough that a long help text runs the far heap low.
  fuzz::MachineOptions options;
  options.heap_bytes = 64 * 1024;
  options.screen = true;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  fuzz::write_program_file(std::string(HELP_FILE), data, size);

  const std::size_t free_before = ed.pc.far_heap().free_bytes();
  const int ok = load_help(ed.pc, ed.places, ed.screen, ed.io_buffer);
  const HelpText& help = ed.screen.help;
  if (!ok) {
    FUZZ_CHECK(help.help_count == 0, "a failed load keeps no lines");
    FUZZ_CHECK(ed.pc.far_heap().free_bytes() == free_before, "a failed load gives its far heap back");
    return 0;
  }
  FUZZ_CHECK(help.help_count <= HELP_MAX_LINES, std::to_string(help.help_count));
  FUZZ_CHECK(ed.pc.far_heap().free_bytes() > HELP_HEAP_RESERVE, "the reserve stays free");
  FUZZ_CHECK(help.help_top < help.help_count || help.help_count == 0, "the viewer starts on a line");
  std::size_t kept = 0;
  for (int i = 0; i < help.help_count; ++i) {
    const std::uint8_t* line = help.help_lines[i];
    FUZZ_CHECK(line != nullptr, "line " + std::to_string(i));
    const std::size_t length = std::strlen(reinterpret_cast<const char*>(line));
    FUZZ_CHECK(length <= HELP_LINE_BYTES, "line " + std::to_string(i) + " of " + std::to_string(length));
    kept += length;
  }
  FUZZ_CHECK(kept <= size, "no more text than the file held");
  const std::vector<std::string> expected = expected_help_lines(data, size);
  FUZZ_CHECK(help.help_count == expected.size(), std::to_string(help.help_count) + " lines, not " + std::to_string(expected.size()));
  for (int i = 0; i < help.help_count; ++i) {
    FUZZ_CHECK(reinterpret_cast<const char*>(help.help_lines[i]) == expected[i], "line " + std::to_string(i) + " as the file has it: " + std::to_string(std::strlen(reinterpret_cast<const char*>(help.help_lines[i]))) + " bytes, not " + std::to_string(expected[i].size()));
  }

  // Page through it: down, a page down, to the end and back, then leave.
  for (std::uint16_t key : {fuzz::KEY_WORD_DOWN, fuzz::KEY_WORD_PGDN, fuzz::KEY_WORD_PGDN, fuzz::KEY_WORD_PGDN,
                            fuzz::KEY_WORD_PGUP, fuzz::KEY_WORD_UP, fuzz::KEY_WORD_ESC}) {
    machine.queue_key(key);
  }
  ed.pc.set_hang_up_handler([&machine] { machine.check_screen_pairs(); });
  show_help(ed.pc, ed.settings(), ed.text, ed.screen, ed.input);
  machine.check_screen_pairs();
  FUZZ_CHECK(help.help_top < help.help_count || help.help_top == 0, "the viewer stops on a line");

  // A second load replaces the first and keeps the heap accounting whole.
  const std::size_t free_loaded = ed.pc.far_heap().free_bytes();
  FUZZ_CHECK(load_help(ed.pc, ed.places, ed.screen, ed.io_buffer) == 1, "the same file loads again");
  FUZZ_CHECK(ed.pc.far_heap().free_bytes() == free_loaded, "reloading leaks nothing");
  return 0;
}
