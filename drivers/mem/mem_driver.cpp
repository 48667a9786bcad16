// The headless "mem" screen driver: the pixel screen the SDL window shows,
// plus a cell shadow, a key script and a virtual clock for tests.
//
// The driver ABI has no context argument, so the driver's state is one
// object per loaded driver file.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bom_driver.h"
#include "common/pixel_drawing.h"
#include "mem/bom_mem_control.h"
#include "mem/cell_shadow.h"
#include "mem/key_script.h"
#include "mem/screen_png.h"
#include "mem/screen_text.h"
#include "mem/script_file.h"

namespace bom {
namespace {

// Runs the screen without a display: a drawing entry changes the pixels and the cell shadow
// together, so a test can read either one and find the same screen. Input flows the other way,
// from the key script through pump_events and wait_events to the host services kept by open(). The
// exported control table works on the same state object as the driver table, so a test may queue
// keys, move the clock or read the screen between the editor's calls. Text and picture dumps are
// written before an idle hang-up is reported and again at close().
constexpr std::size_t kMaxTones = 4096;

struct Tone {
  std::uint16_t frequency_hz, duration_ms;
};

struct MemDriver {
  explicit MemDriver(const BomDriver& table) : drawing(table) {}

  PixelDrawing drawing;
  CellShadow cells;
  KeyScript keys;
  BomHost host{};
  bool opened = false;
  bool graphics = false;
  std::uint32_t presents = 0;
  std::vector<Tone> tones;
  std::string clipboard;  // what copy_to_clipboard was handed last
};

// Declared ahead because mem() needs the table, while its definition at the end of the file needs
// the functions below.
extern "C" BomDriver bom_driver_table;

MemDriver& mem() {
  // Built on the first call, so the test controls work even before open().
  static MemDriver driver(bom_driver_table);
  return driver;
}

// Read afresh at each drawing call, since the editor may change the field between two of them.
bool reverse() { return bom_driver_table.reverse_video != 0; }

void graphics_on() {
  mem().graphics = true;
  mem().drawing.clear_screen();
  mem().cells.clear();
}
// Pixels and cells stay as they are, so a dump at close() can still show the last screen.
void graphics_off() { mem().graphics = false; }
void clear_screen() {
  mem().drawing.clear_screen();
  mem().cells.clear();
}
void put_char(int x, int y, std::uint8_t code) {
  mem().drawing.put_char(x, y, code);
  mem().cells.put_char(x, y, code, reverse());
}
void put_wide_char(int x, int y, std::uint16_t code) {
  mem().drawing.put_wide_char(x, y, code);
  mem().cells.put_wide_char(x, y, code, reverse());
}
void cursor_latin(int x, int y) {
  mem().drawing.cursor_latin(x, y);
  mem().cells.toggle(x, y, BOM_MEM_ATTR_LATIN_CURSOR);
}
void cursor_hangul(int x, int y) {
  mem().drawing.cursor_hangul(x, y);
  mem().cells.toggle(x, y, BOM_MEM_ATTR_HANGUL_CURSOR);
}
void scroll_up(int x1, int y1, int x2, int y2) {
  mem().drawing.scroll_up(x1, y1, x2, y2);
  mem().cells.scroll_up(x1, y1, x2, y2);
}
void save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
  mem().drawing.save_area(x1, y1, x2, y2, buffer);
  // Must follow the drawing call that fills the buffer: the shadow remembers those pixels to
  // recognise the area when it is restored.
  mem().cells.save_area(x1, y1, x2, y2, buffer);
}
void restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  mem().cells.restore_area(x1, y1, x2, y2, buffer);
  mem().drawing.restore_area(x1, y1, x2, y2, buffer);
}
void invert_area(int x1, int y1, int x2, int y2) {
  mem().drawing.invert_area(x1, y1, x2, y2);
  mem().cells.invert_area(x1, y1, x2, y2);
}
void clear_area(int x1, int y1, int x2, int y2) {
  mem().drawing.clear_area(x1, y1, x2, y2);
  mem().cells.clear_area(x1, y1, x2, y2, reverse());
}
void shadow_right(int x1, int y1, int x2, int y2) {
  mem().drawing.shadow_right(x1, y1, x2, y2);
  // The three shadow entries differ in their pixels only; the cells get the same shading mark from
  // each.
  mem().cells.shade_area(x1, y1, x2, y2);
}
void shadow_bottom(int x1, int y1, int x2, int y2) {
  mem().drawing.shadow_bottom(x1, y1, x2, y2);
  mem().cells.shade_area(x1, y1, x2, y2);
}
void shadow_corner(int x1, int y1, int x2, int y2) {
  mem().drawing.shadow_corner(x1, y1, x2, y2);
  mem().cells.shade_area(x1, y1, x2, y2);
}

// The dumps asked for in the environment (see script_file.h).
void write_dumps() {
  // An unset or empty variable means no dump. Each dump replaces the file, so after a hang-up and
  // a close() the later screen remains.
  if (const char* path = std::getenv("BOM_MEM_TEXT_DUMP"); path && *path)
    std::ofstream(path, std::ios::binary) << screen_text(mem().cells, bom_driver_table.foreign_char_hook, bom_driver_table.foreign_char_context);
  if (const char* path = std::getenv("BOM_MEM_PNG_DUMP"); path && *path)
    write_screen_png(mem().drawing.screen(), path);
}

int open(const BomHost* host) {
  // The struct is copied, so the caller's need not outlive the call, but what its context points
  // to must. A null host leaves null services, which the key script tests for before calling.
  mem().host = host ? *host : BomHost{};
  mem().opened = true;
  mem().keys.set_before_hang_up(write_dumps);
  load_script_from_environment(mem().keys);
  return 1;
}
void close() {
  // The flag keeps a second close() from writing the dumps again.
  if (mem().opened) write_dumps();
  mem().opened = false;
  mem().host = BomHost{};
}
void pump_events() {
  if (mem().opened) mem().keys.pump(&mem().host);
}
void wait_events(std::uint32_t timeout_ms) {
  // Before open() the null host receives nothing, yet the clock still moves. With an empty script,
  // each BOM_WAIT_FOREVER adds 55 ms, so the default limit of 60000 ms is reached at the 1091st
  // wait (60005 ms).
  mem().keys.wait(mem().opened ? &mem().host : nullptr, timeout_ms);
}
void present() { ++mem().presents; }
void tone(std::uint16_t frequency_hz, std::uint16_t duration_ms) {
  // Returns at once and leaves the virtual clock alone; tones past the limit are dropped.
  if (mem().tones.size() < kMaxTones) mem().tones.push_back({frequency_hz, duration_ms});
}
std::uint64_t now_ms() { return mem().keys.now_ms(); }
int copy_to_clipboard(const char* utf8, std::uint32_t length) {
  if (!utf8) return 0;
  // Goes by length, so a NUL inside the text is kept; a length of 0 empties the clipboard and
  // still counts as handed over.
  mem().clipboard.assign(utf8, length);
  return 1;
}

// Test controls.

void control_reset() {
  // The host, the opened flag and the graphics flag are kept, so a test can reset in the middle of
  // a session; the key script keeps its dump callback too.
  MemDriver& m = mem();
  m.keys.reset();
  m.tones.clear();
  m.presents = 0;
  m.clipboard.clear();
  clear_screen();
}
void control_queue_key(std::uint16_t key_word, std::uint16_t shift_flags) {
  mem().keys.queue_key(key_word, shift_flags);
}
void control_queue_shift(std::uint16_t shift_flags) { mem().keys.queue_shift(shift_flags); }
// Null gives 0, but an empty text queues nothing and gives 1.
int control_queue_text(const char* text) { return text && mem().keys.queue_text(text) ? 1 : 0; }
void control_queue_paste(const char* utf8) {
  if (utf8) mem().keys.queue_paste(utf8);
}
void control_queue_call(int (*ready)(void*), void* user) { mem().keys.queue_call(ready, user); }
void control_queue_mouse(std::uint8_t action, std::uint8_t button, std::uint16_t x, std::uint16_t y) {
  mem().keys.queue_mouse(BomMouseEvent{action, button, x, y});
}
std::size_t control_clipboard_text(char* out, std::size_t capacity) {
  const std::string& text = mem().clipboard;
  // A capacity of 0 must skip the copy, or capacity - 1 would wrap round. With "hello" and
  // capacity 4, "hel" and a NUL are written and 5 is returned.
  if (out && capacity > 0) {
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
  }
  return text.size();
}
std::size_t control_pending_keys() { return mem().keys.pending(); }
void control_advance_clock(std::uint64_t ms) { mem().keys.advance_clock(ms); }
void control_set_idle_limit(std::uint64_t ms) { mem().keys.set_idle_limit(ms); }
std::uint32_t control_hang_ups() { return mem().keys.hang_ups(); }
int control_read_cell(int x, int y, BomMemCell* out) {
  // Checked first because the cell lookup indexes its array without a range test.
  if (!PixelScreen::on_screen(x, y) || !out) return 0;
  *out = mem().cells.cell(x, y);
  return 1;
}
const std::uint8_t* control_pixels() { return mem().drawing.screen().cell(0, 0); }
std::size_t control_dump_text(char* out, std::size_t capacity) {
  // Built anew on each call, so a length asked for earlier holds only while the screen is
  // unchanged.
  const std::string text = screen_text(mem().cells, bom_driver_table.foreign_char_hook, bom_driver_table.foreign_char_context);
  if (out && capacity > 0) {
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
  }
  return text.size();
}
int control_dump_png(const char* path) {
  return path && write_screen_png(mem().drawing.screen(), path) ? 1 : 0;
}
int control_graphics_mode() { return mem().graphics ? 1 : 0; }
std::uint32_t control_presents() { return mem().presents; }
std::size_t control_tone_count() { return mem().tones.size(); }
int control_tone_at(std::size_t index, std::uint16_t* frequency_hz, std::uint16_t* duration_ms) {
  if (index >= mem().tones.size()) return 0;
  if (frequency_hz) *frequency_hz = mem().tones[index].frequency_hz;
  if (duration_ms) *duration_ms = mem().tones[index].duration_ms;
  return 1;
}

}  // namespace
}  // namespace bom

extern "C" {

// The ABI wants the last valid indexes, not counts: 80 columns and 30 rows give 79 and 29.
BOM_DRIVER_EXPORT BomDriver bom_driver_table =
    BOM_DRIVER_TABLE("mem", bom::SCREEN_COLUMNS - 1, bom::SCREEN_ROWS - 1, bom);

// Filled by position, so the order must follow BomMemControl's fields. Swapping two entries of the
// same signature, such as advance_clock and set_idle_limit, would still compile.
__attribute__((visibility("default"))) BomMemControl bom_mem_control = {
    BOM_MEM_CONTROL_MAGIC, sizeof(BomMemControl),
    bom::control_reset, bom::control_queue_key, bom::control_queue_shift,
    bom::control_queue_text, bom::control_pending_keys, bom::control_advance_clock,
    bom::control_set_idle_limit, bom::control_hang_ups, bom::control_read_cell,
    bom::control_pixels, bom::control_dump_text, bom::control_dump_png,
    bom::control_graphics_mode, bom::control_presents, bom::control_tone_count,
    bom::control_tone_at, bom::control_queue_paste, bom::control_queue_call,
    bom::control_queue_mouse, bom::control_clipboard_text,
};

}  // extern "C"
