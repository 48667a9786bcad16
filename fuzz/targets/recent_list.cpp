// bom.pik of any length and contents: only a list of exactly its size is
// read, every entry left holds a terminated path short enough for a
// document name, and reopening any entry's document puts the cursor, view
// and block inside this screen and this document, whatever numbers the
// entry held. The list saved afterwards reads back as it was saved.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "ui/doc_window.h"

namespace {

using namespace bom;

constexpr auto HANGUL_TEXT = "한글 문서 편집기 "_j;

// Forty lines of 0 to 254 bytes, with two-byte characters.
std::vector<std::string> sample_document() {
  const std::string hangul(HANGUL_TEXT.view());
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) {
    std::string line;
    for (int k = 0; k < i % 9; ++k) line += k % 2 ? hangul : std::string("text ") + std::to_string(i);
    lines.push_back(line.substr(0, 254));
  }
  return lines;
}

// Holds only straight after restore_position, with the sample document still loaded, since the
// limits come from the live window geometry and line_count. The entry number goes into each
// message to tell which record gave the bad position.
void check_position(const Editor& ed, const std::string& entry) {
  const CursorState& c = ed.text.cursor;
  const ScreenGeometry& g = ed.screen.geo;
  const LineStore& s = ed.text.store;
  const std::string where = " (entry " + entry + ")";
  FUZZ_CHECK(c.cursor_x >= g.win_left && c.cursor_x <= g.win_right, "cursor_x " + std::to_string(c.cursor_x) + where);
  FUZZ_CHECK(c.cursor_y >= g.win_top && c.cursor_y <= g.win_bottom, "cursor_y " + std::to_string(c.cursor_y) + where);
  FUZZ_CHECK(c.view_col >= 1 && c.view_col <= 254, "view_col " + std::to_string(c.view_col) + where);
  FUZZ_CHECK(c.view_top >= 1 && c.view_top <= s.line_count, "view_top " + std::to_string(c.view_top) + where);
  FUZZ_CHECK(s.cur_line >= 1 && s.cur_line <= s.line_count, "cur_line " + std::to_string(s.cur_line) + where);
  // Ties three separately stored numbers together: with win_top 3, view_top 10 and cursor_y 5,
  // cur_line must be 12. Each could be in range alone and still disagree.
  FUZZ_CHECK(s.cur_line == c.view_top + c.cursor_y - g.win_top, "the cursor row shows cur_line" + where);
  // One more than the limit for view_col, as the cursor may stand just after the last byte of a
  // full 254-byte line.
  FUZZ_CHECK(c.column() >= 1 && c.column() <= 255, "column " + std::to_string(c.column()) + where);
  const BlockState& b = ed.text.block;
  FUZZ_CHECK(b.block_kind <= BLOCK_COLUMN, "block kind " + std::to_string(b.block_kind) + where);
  FUZZ_CHECK(b.block_shown <= 1 && b.block_marking == 0, "block flags" + where);
  // Only upper limits are checked here, so a zero line passes.
  FUZZ_CHECK(b.block_start_line <= s.line_count && b.block_end_line <= s.line_count, "block lines" + where);
  FUZZ_CHECK(b.block_start_col <= 254 && b.block_end_col <= 254, "block columns" + where);
}

// A file that cannot be opened gives an empty string, which the size check in the caller then
// reports.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

BOM_FUZZ_TARGET(recent_list) {
  fuzz::MachineOptions options;
  options.screen = true;
  options.work_areas = true;
  options.max_lines = 100;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  const std::string path = fuzz::write_program_file(RECENT_LIST_FILE, data, size);

  const int ok = load_recent_list(ed.places, ed.files);
  FUZZ_CHECK(ok == (size == RECENT_IMAGE_BYTES ? 1 : 0), "list of " + std::to_string(size) + " bytes");
  for (int i = 0; i < RECENT_ENTRIES; ++i) {
    const std::uint8_t* entry = ed.files.recent_buffer + i * RECENT_ENTRY_BYTES;
    // The search stops at the end of the path field, so a NUL in the entry's later bytes cannot
    // pass for the terminator. The length below has meaning only once one is found.
    const void* nul = std::memchr(entry, 0, RECENT_PATH_BYTES);
    FUZZ_CHECK(nul != nullptr, "entry " + std::to_string(i) + " has a terminated path");
    const std::size_t length = static_cast<const std::uint8_t*>(nul) - entry;
    FUZZ_CHECK(length <= DOS_PATH_LIMIT, "entry " + std::to_string(i) + " path of " + std::to_string(length));
    if (!ok) FUZZ_CHECK(length == 0, "a refused list stays empty");
  }

  // The lines must be in place before the loop, because restored positions are judged against this
  // document's line count.
  machine.set_lines(sample_document());
  for (int i = 0; i < RECENT_ENTRIES; ++i) {
    const RecentEntry entry = read_recent_entry(ed.files.recent_buffer, i);
    if (entry.path.empty()) continue;
    // The copy below brings no terminator. Clearing first supplies it and removes the tail of a
    // longer name from the previous round.
    ed.text.doc.doc_name.fill(0);
    std::memcpy(ed.text.doc.doc_name.data(), entry.path.data(), entry.path.size());
    ed.text.doc.doc_named = 1;
    restore_position(ed.text, ed.screen.geo, ed.files);
    check_position(ed, std::to_string(i));
  }
  redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  machine.check_screen_pairs();

  // The last document reopened goes to the front; the list saved reads back.
  bring_to_front(ed.text, ed.screen.geo, ed.files);
  remember_position(ed.text, ed.files);
  FUZZ_CHECK(save_recent_list(ed.places, ed.settings(), ed.text, ed.screen, ed.input, ed.files) == 1, "save");
  const std::string saved = read_file(path);
  // The size is compared first, so memcmp never runs past the buffer on a longer file.
  FUZZ_CHECK(saved.size() == RECENT_IMAGE_BYTES && std::memcmp(saved.data(), ed.files.recent_buffer, saved.size()) == 0,
             "the file holds the list");
  // Loading fills the same buffer, so without this copy the last check would compare the buffer
  // with itself.
  const std::string before(reinterpret_cast<const char*>(ed.files.recent_buffer), RECENT_IMAGE_BYTES);
  FUZZ_CHECK(load_recent_list(ed.places, ed.files) == 1, "the saved list reads");
  FUZZ_CHECK(std::memcmp(before.data(), ed.files.recent_buffer, RECENT_IMAGE_BYTES) == 0,
             "the saved list reads back as saved");
  return 0;
}
