#pragma once
// The terminal screen driver: the BomDriver entries on a CellGrid, sent to
// the terminal as text, and terminal input decoded into PC key words.

#include <cstdint>
#include <deque>
#include <memory>

#include "bom_driver.h"
#include "cell_grid.h"
#include "key_decoder.h"
#include "screen_painter.h"
#include "terminal.h"

namespace bom::term {

// The widest and tallest screen the editor uses.
inline constexpr int kMaxColumns = 80;
inline constexpr int kMaxRows = 30;
inline constexpr int kMinRows = 25;
// How long a lone ESC waits for the rest of a sequence before it is Esc.
inline constexpr std::uint64_t kEscapeTimeoutMs = 50;
// A bracketed paste whose closing sequence has not come after this much
// silence is over: keys are keys again.
inline constexpr std::uint64_t kPasteTimeoutMs = 1000;
// A key whose shift flags differ from the previous key's waits this long
// after the previous push, so that the previous key is read (the editor pumps
// again just before it takes a key) while the flags it was typed with hold.
inline constexpr std::uint64_t kFlagSettleMs = 20;
// The screen is sent when the editor waits; an editor busy this long since
// its last wait (printing, a long replace) has it sent at its pumps too, at
// most this often, so that its progress shows.
inline constexpr std::uint64_t kBusyPresentMs = 100;

class TermDriver {
 public:
  // table: the exported table, whose last_col/last_row this fills in and
  // whose reverse_video word the editor writes.
  TermDriver(BomDriver& table, const BomHost& host) : table_(table), host_(host) {}

  bool open();
  void close();

  void graphics_on();
  void graphics_off();
  void clear_screen();
  void put_char(int x, int y, std::uint8_t code);
  void put_wide_char(int x, int y, std::uint16_t code);
  void cursor_latin(int x, int y);
  void cursor_hangul(int x, int y);
  void scroll_up(int x1, int y1, int x2, int y2);
  void save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer);
  void restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer);
  void invert_area(int x1, int y1, int x2, int y2);
  void clear_area(int x1, int y1, int x2, int y2);
  void shadow(int x1, int y1, int x2, int y2);

  void pump_events();
  void wait_events(std::uint32_t timeout_ms);
  void present();
  void tone();
  static std::uint64_t now_ms();

 private:
  bool reverse() const { return table_.reverse_video != 0; }
  bool showing() const { return terminal_.entered() && !hung_up_; }
  // While the terminal is smaller than the screen, a notice instead of a
  // cropped screen; true while it is shown.
  bool show_too_small(TerminalSize size);
  void handle_signals();
  void hang_up();
  void redraw_all();
  // Acts on the terminal's answer to the width question graphics_on asks.
  void take_width_report();
  // Moves decoded keys into the BIOS buffer; returns how many. The shift
  // flags change only before the first key of a call, and only when the last
  // push is kFlagSettleMs old, so each key is read with its own flags.
  int deliver_keys();

  BomDriver& table_;
  BomHost host_;
  Terminal terminal_;
  std::unique_ptr<CellGrid> grid_;
  std::unique_ptr<ScreenPainter> painter_;
  KeyDecoderState decoder_;
  std::deque<KeyEvent> keys_;
  std::uint16_t shift_flags_ = 0;
  std::uint64_t last_input_ms_ = 0;
  std::uint64_t last_push_ms_ = 0;
  std::uint64_t last_wait_end_ms_ = 0;
  std::uint64_t last_present_ms_ = 0;
  int pushed_by_last_pump_ = 0;
  bool hung_up_ = false;
  // The size of the terminal while it is too small for the screen: the
  // notice shown instead of the screen is for this size (0x0: none shown).
  TerminalSize too_small_{};
  bool input_gone_ = false;
};

}  // namespace bom::term
