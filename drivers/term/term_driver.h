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

// The widest and tallest screen the editor uses, and the smallest terminal
// it runs in (80x24, the usual default): the screen takes the terminal's rows
// up to kMaxRows and follows it when it is resized within these bounds.
inline constexpr int kMaxColumns = 80;
inline constexpr int kMaxRows = 30;
inline constexpr int kMinRows = 24;
// How long a lone ESC waits for the rest of a sequence before it is Esc.
inline constexpr std::uint64_t kEscapeTimeoutMs = 50;
// A bracketed paste whose closing sequence has not come after this much
// silence is over: keys are keys again.
inline constexpr std::uint64_t kPasteTimeoutMs = 1000;
// A key whose shift flags differ from the previous key's waits this long
// after the previous push, so that the previous key is read (the editor pumps
// again just before it takes a key) while the flags it was typed with hold.
inline constexpr std::uint64_t kFlagSettleMs = 20;
// How long the terminal is given, before it is handed back, to answer the
// width question of graphics_on when it has not yet.
inline constexpr std::uint64_t kWidthReportWaitMs = 500;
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
  // Hands the text to the terminal's clipboard (OSC 52).
  int copy_to_clipboard(const char* utf8, std::uint32_t length);

 private:
  bool reverse() const { return table_.reverse_video != 0; }
  bool showing() const { return terminal_.entered() && !hung_up_; }
  // While the terminal is smaller than the screen, a notice instead of a
  // cropped screen; true while it is shown.
  bool show_too_small(TerminalSize size);
  void handle_signals();
  void hang_up();
  void redraw_all();
  // The terminal's rows the screen uses (kMinRows..kMaxRows).
  static int screen_rows(TerminalSize size);
  // After a resize within the bounds: the screen takes the new number of
  // rows, keeping what the rows both sizes have show, and last_row says so;
  // the editor lays itself out again when it next looks.
  void follow_resize();
  // Asks the terminal how wide it shows an ambiguous character, at the first
  // pump after graphics_on; take_width_report acts on the answer.
  void ask_width();
  void take_width_report();
  // Reads that answer when it is still to come, so that it never reaches
  // whoever reads the terminal next (the shell, after a failed start) as
  // typed text. Keys that come with it are kept.
  void await_width_report();
  // Moves decoded keys into the BIOS buffer, and mouse events in their
  // place among them to the host's mouse queue; returns how many. The shift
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
  bool width_question_due_ = false;  // to be asked at the next pump
  bool width_report_due_ = false;    // asked, not answered yet
};

}  // namespace bom::term
