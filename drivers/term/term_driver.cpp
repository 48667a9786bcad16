/*
 * Sits between an editor that draws cell by cell and a text terminal: the drawing calls change
 * only the grid in memory, and present() has the painter turn that grid into terminal output.
 * Input goes the other way, from raw bytes through the decoder into keys_, from which
 * deliver_keys() hands events to the host. open() must succeed before graphics_on(), since it
 * creates the grid and painter both directions rely on. pump_events() does one non-blocking round
 * of signals, input and delivery, while wait_events() paints, pumps, sleeps in poll() and pumps
 * again. Output and input handling stop once the terminal is not entered or has hung up.
 */
#include "term_driver.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "clipboard_sequence.h"
#include "saved_area.h"

namespace bom::term {

namespace {
// Typed keys beyond this are lost, as on a PC whose buffer was full; text
// (a paste) is never cut.
constexpr std::size_t kMaxQueuedKeys = 4096;
}

// Fails without leaving the terminal open when the window is too small. On success the table gets
// the last valid indexes, not counts: a terminal of 100x50 gives a screen of 80x30, so last_col is
// 79 and last_row 29.
bool TermDriver::open() {
  const std::string error = terminal_.open();
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const TerminalSize size = terminal_.size();
  if (size.columns < kMaxColumns || size.rows < kMinRows) {
    terminal_.close();
    std::fprintf(stderr,
                 "BOM needs a terminal of at least %dx%d; this one is %dx%d.\n"
                 "Make the terminal larger and start BOM again.\n",
                 kMaxColumns, kMinRows, size.columns, size.rows);
    return false;
  }
  const int rows = screen_rows(size);
  table_.last_col = kMaxColumns - 1;
  table_.last_row = static_cast<std::uint16_t>(rows - 1);
  table_.blinks_cursor = 1;  // the terminal's own cursor, shaped and blinking
  grid_ = std::make_unique<CellGrid>(kMaxColumns, rows);
  painter_ = std::make_unique<ScreenPainter>(kMaxColumns, rows);
  return true;
}

// Dropping the grid turns later drawing calls into no-ops, because each of them tests grid_ first.
void TermDriver::close() {
  terminal_.close();
  grid_.reset();
  painter_.reset();
}

void TermDriver::graphics_on() {
  if (hung_up_ || !grid_) return;
  terminal_.enter();
  // The width question waits for the first pump: a start that fails before
  // the editor reads keys leaves no answer behind for the shell.
  width_question_due_ = true;
  painter_->invalidate();
  too_small_ = {};  // the terminal was cleared: a notice is written again
  present();
}

void TermDriver::ask_width() {
  // How wide the terminal shows an ambiguous character: the cursor's column
  // after a frame piece at row 2, column 1 (the screen is painted over it).
  terminal_.write("\x1b[2;1H\xe2\x94\x80\x1b[6n");
  width_question_due_ = false;
  width_report_due_ = true;
  // The piece was written behind the painter's back, so its record of the screen no longer holds.
  painter_->invalidate();
}

void TermDriver::graphics_off() {
  width_question_due_ = false;
  await_width_report();
  terminal_.leave();
}

// Runs before the terminal is left, while the answer can still be read here. It returns at once
// when no answer is outstanding, and otherwise gives up after kWidthReportWaitMs or when the input
// ends.
void TermDriver::await_width_report() {
  if (!width_report_due_ || !showing() || input_gone_) return;
  const std::uint64_t until = now_ms() + kWidthReportWaitMs;
  for (;;) {
    std::string bytes;
    const bool alive = terminal_.read_available(bytes);
    if (!bytes.empty()) {
      std::vector<KeyEvent> decoded;
      decode_keys(decoder_, bytes, decoded);
      last_input_ms_ = now_ms();
      for (const KeyEvent& key : decoded) {
        if (key.text || keys_.size() < kMaxQueuedKeys) keys_.push_back(key);
      }
      if (decoder_.reported_row == 2) {
        // The screen is drawn anew when the terminal is taken back.
        painter_->set_ambiguous_wide(decoder_.reported_column == 3);
        // Zero marks the report as used, so take_width_report() will not act on it again.
        decoder_.reported_row = 0;
        width_report_due_ = false;
        return;
      }
    }
    const std::uint64_t now = now_ms();
    if (!alive) return;
    if (now >= until) {
      width_report_due_ = false;  // a terminal that does not answer: given up
      return;
    }
    struct pollfd fd = {terminal_.input_fd(), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(until - now));
  }
}

void TermDriver::clear_screen() {
  if (grid_) grid_->clear(0, 0, grid_->columns() - 1, grid_->rows() - 1, false);
}

void TermDriver::put_char(int x, int y, std::uint8_t code) {
  if (grid_) grid_->put_single(x, y, code, reverse());
}

void TermDriver::put_wide_char(int x, int y, std::uint16_t code) {
  if (!grid_) return;
  // What a foreign code holds is asked now: the same code may hold another
  // character once another document is shown.
  const unsigned lead = code & 0xFF;
  // The hook is asked only for lead bytes in the foreign range and only if the host set one;
  // otherwise 0 is passed on.
  const char32_t foreign = lead >= BOM_FOREIGN_LEAD_FIRST && lead <= BOM_FOREIGN_LEAD_LAST && table_.foreign_char_hook
                               ? table_.foreign_char_hook(table_.foreign_char_context, code, nullptr)
                               : 0;
  grid_->put_wide(x, y, code, reverse(), foreign);
}

void TermDriver::cursor_latin(int x, int y) {
  if (grid_) grid_->toggle(x, y, x, y, kAttrCursorLatin);
}

void TermDriver::cursor_hangul(int x, int y) {
  if (grid_) grid_->toggle(x, y, x, y, kAttrCursorHangul);
}

void TermDriver::scroll_up(int x1, int y1, int x2, int y2) {
  if (grid_) grid_->scroll_up(x1, y1, x2, y2);
}

// Writes the cells row by row, kSavedCellBytes each, so a 10x3 area needs 30 times that. Cells
// outside the grid are stored as blank default cells instead of being skipped, which keeps the
// layout dependent on the rectangle alone; restore_area() must be given the same one.
void TermDriver::save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
  if (!grid_ || !buffer || x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x, buffer += kSavedCellBytes) {
      encode_cell(grid_->contains(x, y) ? grid_->at(x, y) : Cell{}, buffer);
    }
  }
}

void TermDriver::restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  if (!grid_ || !buffer || x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x, buffer += kSavedCellBytes) {
      grid_->store(x, y, decode_cell(buffer));
    }
    // The edge of a restored area can cut through a two-cell character, so pairs are put right
    // once the whole row is in place.
    grid_->repair_pairs(y);
  }
}

void TermDriver::invert_area(int x1, int y1, int x2, int y2) {
  if (grid_) grid_->toggle(x1, y1, x2, y2, kAttrReverse);
}

void TermDriver::clear_area(int x1, int y1, int x2, int y2) {
  if (grid_) grid_->clear(x1, y1, x2, y2, reverse());
}

void TermDriver::shadow(int x1, int y1, int x2, int y2) {
  if (grid_) grid_->set_attr(x1, y1, x2, y2, kAttrShadow);
}

// A 25-row terminal gives 25 rows and a 50-row one gives 30.
int TermDriver::screen_rows(TerminalSize size) { return std::clamp(size.rows, kMinRows, kMaxRows); }

void TermDriver::follow_resize() {
  const TerminalSize size = terminal_.size();
  if (size.columns < kMaxColumns || size.rows < kMinRows) return;  // the notice asks for more
  const int rows = screen_rows(size);
  if (rows == grid_->rows()) return;
  auto grid = std::make_unique<CellGrid>(kMaxColumns, rows);
  for (int y = 0; y < std::min(rows, grid_->rows()); ++y) {
    for (int x = 0; x < kMaxColumns; ++x) grid->store(x, y, grid_->at(x, y));
  }
  grid_ = std::move(grid);
  // A new painter starts with the narrow setting, so the terminal's earlier answer is carried
  // over; the question is not asked again on a resize.
  const bool ambiguous_wide = painter_->ambiguous_wide();
  painter_ = std::make_unique<ScreenPainter>(kMaxColumns, rows);
  painter_->set_ambiguous_wide(ambiguous_wide);
  table_.last_row = static_cast<std::uint16_t>(rows - 1);
}

// Returning true tells present() not to paint. The notice is rewritten only when the size differs
// from the one it was written for.
bool TermDriver::show_too_small(TerminalSize size) {
  if (size.columns >= kMaxColumns && size.rows >= kMinRows) {
    if (too_small_.columns == 0 && too_small_.rows == 0) return false;
    // Large enough again: everything is drawn anew over the notice.
    too_small_ = {};
    terminal_.write("\x1b[0m\x1b[2J");
    painter_->invalidate();
    return false;
  }
  if (size.columns == too_small_.columns && size.rows == too_small_.rows) return true;
  too_small_ = size;
  const std::string lines[] = {
      "BOM needs a terminal of at least " + std::to_string(kMaxColumns) + "x" + std::to_string(kMinRows) + ";",
      "this one is now " + std::to_string(size.columns) + "x" + std::to_string(size.rows) + ".",
      "Make the terminal larger to go on.",
  };
  std::string out = "\x1b[0m\x1b[2J";
  int row = 1;
  for (const std::string& line : lines) {
    // A terminal with one or two rows gets only the first lines, and each line is cut to the width
    // so that it cannot wrap.
    if (row > size.rows) break;
    out += "\x1b[" + std::to_string(row++) + ";1H";
    out += line.substr(0, static_cast<std::size_t>(std::max(size.columns, 0)));
  }
  terminal_.write(out);
  return true;
}

void TermDriver::present() {
  if (!showing() || !painter_) return;
  // Noted even if only the notice is shown, so the busy repaint in pump_events() keeps its
  // interval then too.
  last_present_ms_ = now_ms();
  const TerminalSize size = terminal_.size();
  if (show_too_small(size)) return;
  std::string out;
  painter_->paint(*grid_, size.columns, size.rows, out);
  terminal_.write(out);
}

void TermDriver::take_width_report() {
  if (decoder_.reported_row != 2) return;
  width_report_due_ = false;
  const bool wide = decoder_.reported_column == 3;
  decoder_.reported_row = 0;
  // With an unchanged width the cells already sent are still right, so the full redraw is spared.
  if (wide == painter_->ambiguous_wide()) return;
  painter_->set_ambiguous_wide(wide);
  redraw_all();
}

void TermDriver::redraw_all() {
  if (!showing()) return;
  terminal_.write("\x1b[0m\x1b[2J");
  painter_->invalidate();
  too_small_ = {};
  present();
}

void TermDriver::hang_up() {
  if (hung_up_) return;
  // Set before the host is called, so a call back into this driver from there cannot start a
  // second hang-up.
  hung_up_ = true;
  terminal_.leave();
  if (host_.hang_up) host_.hang_up(host_.context);
}

void TermDriver::handle_signals() {
  switch (terminal_.take_signal()) {
    case TerminalSignal::kEnd: hang_up(); break;
    case TerminalSignal::kResized:
      // The grid takes its new size first, so the redraw that follows already paints the right
      // number of rows.
      follow_resize();
      redraw_all();
      break;
    case TerminalSignal::kNone: break;
  }
}

// Stops at the first event that cannot go yet, which keeps the order. Suppose a shifted key is
// pushed at 1000 ms and an unshifted one follows: the second is held in this call and in one at
// 1010, and goes with its new flags from 1020 on. Text skips the flag check, so a paste is not
// slowed down.
int TermDriver::deliver_keys() {
  int pushed = 0;
  while (!keys_.empty()) {
    const KeyEvent key = keys_.front();
    if (key.mouse_action != 0) {
      // In its place among the keys; a full mouse queue loses it.
      const BomMouseEvent event{key.mouse_action, key.mouse_button, key.mouse_x, key.mouse_y};
      if (host_.push_mouse) host_.push_mouse(host_.context, &event);
      keys_.pop_front();
      ++pushed;
      continue;
    }
    if (!key.text && key.shift_flags != shift_flags_) {
      if (pushed > 0 || now_ms() - last_push_ms_ < kFlagSettleMs) break;
      shift_flags_ = key.shift_flags;
      if (host_.set_shift_flags) host_.set_shift_flags(host_.context, shift_flags_);
    }
    // A refused key stays at the front and is tried again on the next call.
    if (!host_.push_key || !host_.push_key(host_.context, key.key_word)) break;
    keys_.pop_front();
    ++pushed;
  }
  if (pushed > 0) last_push_ms_ = now_ms();
  return pushed;
}

int TermDriver::copy_to_clipboard(const char* utf8, std::uint32_t length) {
  if (!showing() || !utf8) return 0;
  terminal_.write(osc52_copy_sequence(std::string_view(utf8, length)));
  // Means the sequence was written, not that the terminal accepted it.
  return 1;
}

void TermDriver::pump_events() {
  pushed_by_last_pump_ = 0;
  handle_signals();
  if (!showing()) return;
  if (width_question_due_) ask_width();
  const std::uint64_t busy_now = now_ms();
  // Both intervals must have passed. If the last wait and paint were at 1000 ms, a pump at 1100
  // paints, one at 1150 does not, and one at 1200 does again.
  if (busy_now - last_wait_end_ms_ >= kBusyPresentMs && busy_now - last_present_ms_ >= kBusyPresentMs) present();
  if (!input_gone_) {
    std::string bytes;
    const bool alive = terminal_.read_available(bytes);
    std::vector<KeyEvent> decoded;
    const std::uint64_t now = now_ms();
    if (!bytes.empty()) {
      decode_keys(decoder_, bytes, decoded);
      last_input_ms_ = now;
      take_width_report();
    } else if (decoder_.in_paste ? now - last_input_ms_ >= kPasteTimeoutMs
                                 : !decoder_.pending.empty() && now - last_input_ms_ >= kEscapeTimeoutMs) {
      flush_pending(decoder_, decoded);
    }
    for (const KeyEvent& key : decoded) {
      // Only typed keys are subject to the limit; text and mouse events are queued regardless.
      if (key.text || key.mouse_action != 0 || keys_.size() < kMaxQueuedKeys) keys_.push_back(key);
    }
    if (!alive) {
      input_gone_ = true;
      std::vector<KeyEvent> last;
      // No more bytes can complete a half-received sequence, so what the decoder holds is flushed
      // and offered to the host before the hang-up.
      flush_pending(decoder_, last);
      keys_.insert(keys_.end(), last.begin(), last.end());
      pushed_by_last_pump_ = deliver_keys();
      hang_up();
      return;
    }
  }
  pushed_by_last_pump_ = deliver_keys();
}

void TermDriver::wait_events(std::uint32_t timeout_ms) {
  // The screen is sent when the editor has done its work and waits, in one
  // write with the cursor where it ends up.
  present();
  pump_events();
  // The editor already has something to read, or the terminal is gone, so sleeping would only
  // delay it.
  if (pushed_by_last_pump_ > 0 || hung_up_) {
    last_wait_end_ms_ = now_ms();
    return;
  }
  std::uint64_t wait = timeout_ms == BOM_WAIT_FOREVER ? UINT64_MAX : timeout_ms;
  if (!keys_.empty() && wait > kFlagSettleMs) wait = kFlagSettleMs;  // held back or buffer full
  // The sleep must end when the decoder's timeout does: an ESC that came 30 ms ago leaves 20 ms of
  // its 50.
  if (!decoder_.pending.empty() || decoder_.in_paste) {
    const std::uint64_t timeout = decoder_.in_paste ? kPasteTimeoutMs : kEscapeTimeoutMs;
    const std::uint64_t since = now_ms() - last_input_ms_;
    const std::uint64_t left = since >= timeout ? 0 : timeout - since;
    if (left < wait) wait = left;
  }
  struct pollfd fds[2];
  nfds_t count = 0;
  // An input at its end would keep poll() returning at once, so it is left out.
  if (showing() && !input_gone_) fds[count++] = {terminal_.input_fd(), POLLIN, 0};
  if (terminal_.wake_fd() >= 0) fds[count++] = {terminal_.wake_fd(), POLLIN, 0};
  // poll() takes an int, with -1 for no limit, so longer waits are capped.
  poll(fds, count, wait == UINT64_MAX ? -1 : static_cast<int>(std::min<std::uint64_t>(wait, INT32_MAX)));
  last_wait_end_ms_ = now_ms();
  pump_events();
}

void TermDriver::tone() {
  if (showing()) terminal_.write("\a");
}

// A steady clock keeps the timeouts right when the system time is changed; only differences
// between its values mean anything.
std::uint64_t TermDriver::now_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace bom::term
