#include "edit_fixture.h"

#include "chars/johab_chars.h"
#include "edit/editor/editor.h"
#include "edit/typing/typing.h"
#include "text/cursor_motion.h"
#include "text/line_pairs.h"
#include "ui/window_stack.h"

namespace bom::test {

namespace {

PcSettings small_pc() {
  PcSettings s;
  s.heap_bytes = 512 * 1024;
  return s;
}

constexpr std::uint16_t TEST_MAX_LINES = 300;

}  // namespace

// The pair needs at least two bytes, since the length is not checked; the casts keep bytes above
// 0x7F from becoming negative where char is signed.
std::uint16_t code_of(std::string_view pair) {
  return char_code(static_cast<std::uint8_t>(pair[0]), static_cast<std::uint8_t>(pair[1]));
}

EditTest::EditTest() : pc(small_pc()), ed(pc, BOM_PROG_DIR) {}

void EditTest::SetUp() {
  CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
  ASSERT_TRUE(load.driver) << load.detail;
  mem = static_cast<const BomMemControl*>(load.driver->symbol(BOM_MEM_CONTROL_SYMBOL));
  ASSERT_NE(mem, nullptr);
  mem->reset();
  ASSERT_TRUE(load.driver->open(*pc.host()));
  load.driver->drv_graphics_on();
  // The driver is moved away here, so direct calls through load.driver come before this line,
  // while the geometry below needs it already bound.
  ed.bind_driver(std::move(load.driver));
  ed.screen.geo.set_from_screen(ed.screen.crt().last_col(), ed.screen.crt().last_row());
  ASSERT_EQ(allocate_window_buffer(ed.pc, ed.ui), 1);

  ed.text.store.max_lines = TEST_MAX_LINES;
  // Lines are numbered from 1, so 300 lines need indexes up to 300, which makes 301 entries.
  ed.text.store.line_table = LineTable::allocate(pc.far_heap(), TEST_MAX_LINES + 1u);
  ASSERT_EQ(ed.text.store.undelete_ring.allocate(), 1);
  ed.settings().insert_mode = 1;
  ed.settings().auto_indent = 0;
  ed.settings().line_protect = 0;
  ed.settings().length_limit = 0;
  doc({""});
}

void EditTest::doc(const std::vector<std::string>& lines) {
  LineStore& store = ed.text.store;
  for (std::uint16_t i = 1; i <= store.line_count; ++i) store.set_line_text(i, std::string_view{});
  store.line_count = 0;
  for (const std::string& text : lines) {
    ++store.line_count;
    ASSERT_EQ(store.set_line_text(store.line_count, text), 1) << text;
  }
  store.cur_line = 1;
  store.load_edit_line();
  ed.text.cursor = CursorState{};
  ed.text.cursor.cursor_y = static_cast<std::uint16_t>(ed.screen.geo.win_top);
  ed.text.block = BlockState{};
  ed.text.doc.modified = 0;
  ed.text.redraw_all = false;
}

// A failed ASSERT leaves only this helper, and the calling test runs on.
void EditTest::at(int col, int line) {
  ASSERT_EQ(move_cursor_to(ed.text, ed.screen.geo, static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(line)),
            1);
  ASSERT_EQ(ed.text.store.cur_line, line);
  ed.text.redraw_all = false;
}

std::string EditTest::cur_text() const {
  std::string s(reinterpret_cast<const char*>(ed.text.store.edit_line.text.data() + 1), LINE_COLUMNS);
  // Trailing blanks are dropped as padding, so a test cannot see blanks at the end of a line; an
  // all-blank line gives an empty string.
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::vector<std::string> EditTest::text() const {
  std::vector<std::string> out;
  for (std::uint16_t i = 1; i <= ed.text.store.line_count; ++i) {
    out.push_back(i == ed.text.store.cur_line ? cur_text() : std::string(ed.text.store.line_text(i)));
  }
  return out;
}

void EditTest::window_width(int width) {
  // The right edge is inclusive: with win_left 1, a width of 20 gives win_right 20.
  ed.screen.geo.win_right = ed.screen.geo.win_left + width - 1;
  ed.screen.geo.win_width = width;
}

void EditTest::window_height(int height) {
  ed.screen.geo.win_bottom = ed.screen.geo.win_top + height - 1;
  ed.screen.geo.win_height = height;
}

void EditTest::type(std::string_view ascii) {
  for (char ch : ascii) {
    Key key = Key::of(static_cast<std::uint8_t>(ch));
    key.character = static_cast<std::uint8_t>(ch);
    type_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, key);
  }
}

int EditTest::type_syllable(std::string_view pair) {
  ed.input.hangul.hangul_code = code_of(pair);
  ed.input.hangul.input_state = 0;
  // Any result but 1 is returned as 0, and the syllable is not stored.
  if (place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui) != 1) return 0;
  store_syllable_and_advance(ed.settings(), ed.text, ed.screen, ed.input);
  return 1;
}

testing::AssertionResult EditTest::pairs_whole() const {
  // The text as it stores (up to its last character) read back; the blanks
  // after it are fillers.
  const EditLine& line = ed.text.store.edit_line;
  std::array<ByteKind, LINE_COLUMNS> fresh{};
  compute_kinds(std::span<const std::uint8_t>(line.text.data() + 1, static_cast<std::size_t>(stored_length(line))),
                fresh);
  for (int col = 1; col <= LINE_COLUMNS; ++col) {
    // fresh counts from 0 and kind from 1, so column 3 compares fresh[2] with kind[3].
    if (fresh[col - 1] != line.kind[col]) {
      return testing::AssertionFailure() << "column " << col << " has kind " << int(line.kind[col])
                                         << ", its bytes give " << int(fresh[col - 1]);
    }
  }
  return testing::AssertionSuccess();
}

std::string EditTest::screen_text() const {
  // The first call only asks for the length; the second passes one byte more, room for a closing
  // zero where the string keeps its own terminator.
  std::string out(mem->dump_text(nullptr, 0), '\0');
  mem->dump_text(out.data(), out.size() + 1);
  return out;
}

}  // namespace bom::test
