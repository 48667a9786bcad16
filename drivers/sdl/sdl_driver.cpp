// The "sdl" screen driver: the pixel screen in an SDL2 window, keys from the
// physical keyboard as the PC BIOS reported them, tones on the audio output.
//
// The driver ABI has no context argument, so the driver's state is one
// object per loaded driver file.

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "bom_driver.h"
#include "common/key_queue.h"
#include "common/pixel_drawing.h"
#include "sdl/sdl_composition.h"
#include "sdl/sdl_key_pacing.h"
#include "sdl/sdl_keys.h"
#include "sdl/sdl_pointer.h"
#include "sdl/sdl_text_input.h"
#include "sdl/sdl_tone.h"
#include "sdl/sdl_window.h"
#include "sdl/sdl_x_connection.h"

namespace bom {
namespace {

struct SdlDriver {
  explicit SdlDriver(const BomDriver& table) : drawing(table) {}

  PixelDrawing drawing;
  SdlWindow window;
  SdlTone tones;
  BomHost host{};
  bool opened = false;
  // The X connection broke: the window and SDL's video are never used again.
  bool display_lost = false;
  bool insert = false;  // the BIOS's Insert toggle
  SdlTextInput text_input;
  // The cell of the editor's cursor, where the input method's composition
  // is shown and its candidate window goes; -1 before the first.
  int cursor_x = -1;
  int cursor_y = -1;
  // Keys and text on their way to the keyboard buffer, which holds 15.
  KeyQueue keys;
  SdlKeyPacing key_pacing;
  // The cursor the editor showed last (one cell, or two side by side), which
  // the driver blinks while the editor waits for input and leaves shown
  // whenever a wait returns. Only the last one: a mark the editor shows
  // and later draws over (the symbol picker's) is never blinked.
  struct CursorCell {
    int x, y;
    bool hangul;
    bool operator==(const CursorCell&) const = default;
  };
  std::vector<CursorCell> cursor_cells;
};

// Half the blink period: on for 3 ticks, off for 3.
constexpr Uint64 kBlinkPhaseMs = 165;
// A wait for input alone still returns this often, so that the editor
// serves a SIGTERM or SIGHUP (SDL's wait does not end at a signal).
constexpr Uint64 kSignalCheckMs = 1000;

extern "C" BomDriver bom_driver_table;

SdlDriver& sdl() {
  static SdlDriver driver(bom_driver_table);
  return driver;
}

// The input method places its candidate window by the cursor's cell, given
// in the window's coordinates.
void place_candidates() {
  SdlDriver& d = sdl();
  if (d.cursor_x < 0 || d.display_lost) return;
  SDL_Rect rect = d.window.cells_in_window(d.cursor_x, d.cursor_y, 2);
  SDL_SetTextInputRect(&rect);
}

void queue_word(const TypedWord& typed) {
  SdlDriver& d = sdl();
  if (is_text_key_word(typed.word)) d.keys.push_text(typed.word);
  else d.keys.push_key(typed.word, typed.shift_flags);
}

// The mouse and the paste keys, apart from the key path: true when the
// event was a paste request (its key is then no key of the editor's).
bool handle_pointer_event(const SDL_Event& e) {
  SdlDriver& d = sdl();
  if (const std::optional<PasteSource> paste = paste_request(e)) {
    for (std::uint16_t word : paste_key_words(*paste)) d.keys.push_text(word);
    return true;
  }
  if (const std::optional<BomMouseEvent> mouse = mouse_event_of(e)) {
    if (d.host.push_mouse) d.host.push_mouse(d.host.context, &*mouse);
  }
  return false;
}

void handle_event(const SDL_Event& e) {
  SdlDriver& d = sdl();
  if (handle_pointer_event(e)) return;
  std::uint16_t flags = 0;
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
    const PcKey key = pc_key_of_scancode(e.key.keysym.scancode);
    if (e.type == SDL_KEYDOWN && key.scan == SCAN_INSERT && !e.key.repeat) d.insert = !d.insert;
    // The modifiers as they were at this key, not at the end of the pump.
    flags = shift_flags_of_modifiers(e.key.keysym.mod, d.insert);
    d.keys.note_flags(flags);
  }
  for (const TypedWord& typed : d.text_input.handle(e, flags)) queue_word(typed);
  switch (e.type) {
    case SDL_QUIT:
      if (d.host.hang_up) d.host.hang_up(d.host.context);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (d.host.hang_up) d.host.hang_up(d.host.context);
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        d.window.present(d.drawing.screen(), true);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) place_candidates();
      }
      break;
    default:
      break;
  }
}

void graphics_on() {
  sdl().drawing.clear_screen();
  if (sdl().display_lost) return;
  sdl().window.show();
  // Committed text of the host's input method comes as SDL_TEXTINPUT; the
  // keys it does not take still come as key presses.
  SDL_StartTextInput();
  sdl().window.present(sdl().drawing.screen(), true);
}
void graphics_off() {
  if (!sdl().display_lost) sdl().window.hide();
}
void clear_screen() { sdl().drawing.clear_screen(); }
void put_char(int x, int y, std::uint8_t code) { sdl().drawing.put_char(x, y, code); }
void put_wide_char(int x, int y, std::uint16_t code) { sdl().drawing.put_wide_char(x, y, code); }
// The input method places its candidate window by the cursor's cell.
void follow_cursor(int x, int y) {
  SdlDriver& d = sdl();
  if (x == d.cursor_x && y == d.cursor_y) return;
  d.cursor_x = x;
  d.cursor_y = y;
  place_candidates();
}
void invert_cursor(const SdlDriver::CursorCell& cell) {
  if (cell.hangul) sdl().drawing.cursor_hangul(cell.x, cell.y);
  else sdl().drawing.cursor_latin(cell.x, cell.y);
}
// A second call at a cell removes the cursor there.
void toggle_cursor(const SdlDriver::CursorCell& cell) {
  follow_cursor(cell.x, cell.y);
  invert_cursor(cell);
  std::vector<SdlDriver::CursorCell>& cells = sdl().cursor_cells;
  const auto shown = std::find(cells.begin(), cells.end(), cell);
  if (shown != cells.end()) {
    cells.erase(shown);
    return;
  }
  const bool second_cell = cells.size() == 1 && cells[0].y == cell.y && cells[0].x + 1 == cell.x &&
                           cells[0].hangul == cell.hangul;
  if (!second_cell) cells.clear();
  cells.push_back(cell);
}
void cursor_latin(int x, int y) { toggle_cursor({x, y, false}); }
void cursor_hangul(int x, int y) { toggle_cursor({x, y, true}); }
void scroll_up(int x1, int y1, int x2, int y2) { sdl().drawing.scroll_up(x1, y1, x2, y2); }
void save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
  sdl().drawing.save_area(x1, y1, x2, y2, buffer);
}
void restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  sdl().drawing.restore_area(x1, y1, x2, y2, buffer);
}
void invert_area(int x1, int y1, int x2, int y2) { sdl().drawing.invert_area(x1, y1, x2, y2); }
void clear_area(int x1, int y1, int x2, int y2) { sdl().drawing.clear_area(x1, y1, x2, y2); }
void shadow_right(int x1, int y1, int x2, int y2) { sdl().drawing.shadow_right(x1, y1, x2, y2); }
void shadow_bottom(int x1, int y1, int x2, int y2) { sdl().drawing.shadow_bottom(x1, y1, x2, y2); }
void shadow_corner(int x1, int y1, int x2, int y2) { sdl().drawing.shadow_corner(x1, y1, x2, y2); }

// The window is gone with its X connection: the editor rescues its work and
// ends as at a hang-up.
void on_display_lost() {
  SdlDriver& d = sdl();
  d.display_lost = true;
  if (d.host.hang_up) d.host.hang_up(d.host.context);
}

int open(const BomHost* host) {
  SdlDriver& d = sdl();
  if (d.opened) return 1;
  // The virtual PC handles signals itself; a window close is the hang-up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return 0;
  if (!d.window.open()) {
    SDL_Quit();
    return 0;
  }
  d.display_lost = false;
watch_x_connection(d.window.sdl_window(), on_display_lost);
d.key_pacing.start(d.window.sdl_window());
  d.tones.open();
  // Committed text of an input method arrives as SDL_TEXTINPUT.
  SDL_StartTextInput();
  d.host = host ? *host : BomHost{};
  d.opened = true;
  d.keys.clear();
  d.keys.note_flags(shift_flags_of_modifiers(SDL_GetModState(), d.insert));
  d.keys.deliver(d.host, SDL_GetTicks64());
  bom_driver_table.blinks_cursor = 1;
  return 1;
}
void close() {
  SdlDriver& d = sdl();
  if (!d.opened) return;
  d.tones.close();
  // Closing a display whose connection is gone could only fail (SDL waits
  // on it for ever); the process ends anyway.
  d.key_pacing.stop();
  if (!d.display_lost) {
    unwatch_x_connection();
    d.window.close();
    SDL_Quit();
  }
  d.host = BomHost{};
  d.keys.clear();
  d.opened = false;
}
void pump_events() {
  SdlDriver& d = sdl();
  if (!d.opened || d.display_lost) return;
  d.key_pacing.release();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle_event(e);
  // SDL queues an input method's commit in the same pump as the key that
  // caused it: a key still waiting for one has none coming.
  for (const TypedWord& typed : d.text_input.take_waiting_keys()) queue_word(typed);
  d.keys.deliver(d.host, SDL_GetTicks64());
}
void present() {
  SdlDriver& d = sdl();
  if (!d.opened || d.display_lost) return;
  if (d.text_input.composition().empty() || d.cursor_x < 0) {
    d.window.present(d.drawing.screen());
    return;
  }
  present_with_composition(d.drawing, d.window, d.cursor_x, d.cursor_y, d.text_input.composition());
}
void wait_events(std::uint32_t timeout_ms) {
  if (!sdl().opened || sdl().display_lost) {
    SDL_Delay(timeout_ms);
    return;
  }
  present();
  // Keys the buffer could not take yet go in when the editor has read the
  // ones before them, or once their shift flags can be reported.
  if (sdl().keys.has_pending() && timeout_ms > KeyQueue::kSettleMs) timeout_ms = KeyQueue::kSettleMs;
  if (sdl().key_pacing.holding()) {  // the next key press is there already
    pump_events();
    return;
  }
  SDL_Event e;
  if (timeout_ms != BOM_WAIT_FOREVER) {
    if (SDL_WaitEventTimeout(&e, static_cast<int>(timeout_ms))) handle_event(e);
    pump_events();
    return;
  }
  // Until input comes, blinking the cursor meanwhile without waking the editor.
  const Uint64 start = SDL_GetTicks64();
  bool hidden = false;
  for (;;) {
    const Uint64 elapsed = SDL_GetTicks64() - start;
    if (elapsed >= kSignalCheckMs) break;
    Uint64 until = kSignalCheckMs;
    if (!sdl().cursor_cells.empty()) until = std::min(until, (elapsed / kBlinkPhaseMs + 1) * kBlinkPhaseMs);
    if (SDL_WaitEventTimeout(&e, static_cast<int>(until - elapsed))) {
      handle_event(e);
      break;
    }
    if (sdl().cursor_cells.empty() || SDL_GetTicks64() - start >= kSignalCheckMs) continue;
    for (const SdlDriver::CursorCell& cell : sdl().cursor_cells) invert_cursor(cell);
    hidden = !hidden;
    present();
  }
  if (hidden) {
    for (const SdlDriver::CursorCell& cell : sdl().cursor_cells) invert_cursor(cell);
    present();
  }
  pump_events();
}
void tone(std::uint16_t frequency_hz, std::uint16_t duration_ms) {
  sdl().tones.play(frequency_hz, duration_ms);
}
std::uint64_t now_ms() { return SDL_GetTicks64(); }
int copy_to_clipboard(const char* utf8, std::uint32_t length) {
  if (!sdl().opened || !utf8) return 0;
  return copy_text_to_clipboard(std::string_view(utf8, length));
}

}  // namespace
}  // namespace bom

extern "C" {

BOM_DRIVER_EXPORT BomDriver bom_driver_table =
    BOM_DRIVER_TABLE("sdl", bom::SCREEN_COLUMNS - 1, bom::SCREEN_ROWS - 1, bom);

}  // extern "C"
