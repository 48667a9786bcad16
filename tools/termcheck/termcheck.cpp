// termcheck [driver file]: draws a test screen through a screen driver and
// shows every key word and shift state it decodes. Alt+X (or a hang-up)
// ends it.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bom_driver.h"

namespace {

// Handed to the driver as the context pointer of its callbacks. They set done, and the loop in
// main ends on it.
struct State {
  BomDriver* driver = nullptr;
  std::uint16_t flags = 0;
  int keys = 0;
  bool done = false;
};

// A byte from 0x80 up takes the next byte with it as one character two columns wide, first byte in
// the low half: D0 65 becomes 0x65D0. A high byte at the very end has no partner and is drawn as a
// single cell.
void draw_text(BomDriver& d, int x, int y, const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b >= 0x80 && i + 1 < bytes.size()) {
      d.put_wide_char(x, y, static_cast<std::uint16_t>(b | static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      x += 2;
      ++i;
    } else {
      d.put_char(x++, y, b);
    }
  }
}

int push_key(void* context, std::uint16_t key_word) {
  auto& s = *static_cast<State*>(context);
  BomDriver& d = *s.driver;
  char line[80];
  // The flags are those of the latest set_shift_flags call. The trailing blanks wipe what a longer
  // line left behind.
  std::snprintf(line, sizeof line, "key %04X  flags %04X  (%d keys)          ", key_word, s.flags, ++s.keys);
  draw_text(d, 2, 20, line);
  if (key_word == 0x2D00) s.done = true;  // Alt+X
  return 1;
}

void set_shift_flags(void* context, std::uint16_t flags) { static_cast<State*>(context)->flags = flags; }
void hang_up(void* context) { static_cast<State*>(context)->done = true; }

void draw_test_screen(BomDriver& d) {
  d.clear_screen();
  // A frame of line-font codes round the whole screen.
  for (int x = 1; x < d.last_col; ++x) {
    // The edge loops leave out the corners, which are put separately below. last_col and last_row
    // are themselves drawn on: they are the highest positions, not counts.
    d.put_char(x, 0, 0x81);
    d.put_char(x, d.last_row, 0x87);
  }
  for (int y = 1; y < d.last_row; ++y) {
    d.put_char(0, y, 0x83);
    d.put_char(d.last_col, y, 0x85);
  }
  d.put_char(0, 0, 0x80);
  d.put_char(d.last_col, 0, 0x82);
  d.put_char(0, d.last_row, 0x86);
  d.put_char(d.last_col, d.last_row, 0x88);
  draw_text(d, 2, 2, "termcheck: type keys; Alt+X ends.");
  // 한글 (Johab D065 8B69), ㄱ alone (8841), a fill combination (8861 가), symbols.
  draw_text(d, 2, 4, "Hangul: \xD0\x65\x8B\x69 jamo: \x88\x41\x84\x61 | KS: \xD9\xA2\xD9\xB1 graphic: \xD4\x81\xD4\xA0\xD4\xB3\xD4\xC4\xD4\xDA");
  draw_text(d, 2, 6, "Hanja: \xE0\x31\xE0\xA1 box row: \xDB\xA1\xDB\xA2\xDB\xA3\xDB\xA4|");
  d.reverse_video = 1;
  draw_text(d, 2, 8, " reverse \xD0\x65 ");
  // The flag stays in force for later drawing until it is cleared.
  d.reverse_video = 0;
  d.invert_area(2, 10, 20, 10);
  draw_text(d, 2, 12, "Latin cursor at (2,14), Hangul cursor at (6,14):");
  draw_text(d, 2, 14, "ab  \xD0\x65");
  d.cursor_latin(2, 14);
  d.cursor_hangul(6, 14);
  d.cursor_hangul(7, 14);
  d.shadow_right(30, 10, 31, 12);
}

}  // namespace

int main(int argc, char** argv) {
  // The directory and the name are joined as string literals, so BOM_PROG_DIR must end in a slash.
  const std::string path = argc > 1 ? argv[1] : BOM_PROG_DIR "term.drv";
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "termcheck: %s\n", dlerror());
    return 1;
  }
  auto* d = static_cast<BomDriver*>(dlsym(module, BOM_DRIVER_SYMBOL));
  if (bom_driver_fault(d) != BOM_DRIVER_FIT) {
    std::fprintf(stderr, "termcheck: %s is not a screen driver\n", path.c_str());
    return 1;
  }
  State state;
  state.driver = d;
  // The driver keeps working with state through this pointer, so state must live until close.
  const BomHost host = {&state, push_key, set_shift_flags, hang_up, nullptr};
  if (!d->open(&host)) return 1;
  d->graphics_on();
  draw_test_screen(*d);
  while (!state.done) d->wait_events(1000);
  // Undone in the reverse order of the start; the count is printed once the driver has closed.
  d->graphics_off();
  d->close();
  std::printf("termcheck: %d keys\n", state.keys);
  return 0;
}
