// Any file read in as a block (^K R) below the cursor line of a document:
// the document's own lines stay as they were, every line read holds at most
// 254 bytes and no NUL, CR or LF, the count stays within max_lines, the
// block marks the lines read, and the window shows no half character.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "edit/blocks/block_file_commands.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "ui/doc_window.h"

// Input: one byte (bit 0: files are Wansung; bit 1: a small far heap), then
// the file, read in below the first line.
BOM_FUZZ_TARGET(block_file_read) {
  using namespace bom;
  if (size == 0) return 0;
  fuzz::MachineOptions options;
  options.screen = true;
  options.work_areas = true;
  options.max_lines = 200;
  options.heap_bytes = (data[0] & 2) != 0 ? 64 * 1024 : 1024 * 1024;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  ed.settings().file_code = (data[0] & 1) != 0 ? 1 : 0;
  const std::vector<std::string> before{"first line", "second line"};
  machine.set_lines(before);
  fuzz::write_program_file("BLOCK.TXT", data + 1, size - 1);
  for (char c : std::string("BLOCK.TXT")) machine.queue_key(static_cast<std::uint8_t>(c));
  machine.queue_key(fuzz::KEY_WORD_ENTER);
  // Whatever the read asks or reports is answered.
  for (int i = 0; i < 4; ++i) machine.queue_key(fuzz::KEY_WORD_ESC);

  read_block_file(ed);
  const std::vector<std::string> lines = machine.lines();
  const LineStore& store = ed.text.store;
  FUZZ_CHECK(store.line_count >= 2 && store.line_count <= store.max_lines, std::to_string(store.line_count));
  FUZZ_CHECK(lines.size() >= 2, "the document lost lines");
  FUZZ_CHECK(lines.front() == before.front(), "the first line changed: " + lines.front());
  FUZZ_CHECK(std::find(lines.begin(), lines.end(), before.back()) != lines.end(), "the second line is gone");
  for (std::size_t n = 0; n < lines.size(); ++n) {
    FUZZ_CHECK(lines[n].size() <= 254, "line " + std::to_string(n + 1) + " holds " + std::to_string(lines[n].size()));
    FUZZ_CHECK(lines[n].find_first_of(std::string("\0\r\n", 3)) == std::string::npos,
               "line " + std::to_string(n + 1) + " holds a line end or NUL");
  }
  const BlockState& block = ed.text.block;
  if (block.block_shown)
    FUZZ_CHECK(block.block_start_line >= 1 && block.block_end_line <= store.line_count &&
                   block.block_start_line <= block.block_end_line,
               "block " + std::to_string(block.block_start_line) + ".." + std::to_string(block.block_end_line));
  redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  machine.check_screen_pairs();
  return 0;
}
