#include "pc/pc.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "pc/termination_signal.h"

#include "pc/bios_equipment.h"

namespace bom {

namespace {

std::string working_directory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

}  // namespace

Pc::Pc(const PcSettings& settings)
    : far_heap_(std::make_unique<FarHeap>(settings.heap_bytes)),
      paths_(drives_),
      files_(paths_, hooks_, faults_),
      find_(paths_, hooks_, faults_),
      lpt1_(settings.lpt1),
      lpt2_(settings.lpt2) {
  for (int i = 0; i < 26; ++i) drives_.set_drive(static_cast<char>('A' + i), settings.drives[i]);
  std::string start = settings.start_directory.empty() ? working_directory() : settings.start_directory;
  if (!paths_.start_in_host_directory(start)) {
    // The start directory lies on no drive: start at the root of the first drive there is.
    for (char letter : std::string_view("CDEFGHIJKLMNOPQRSTUVWXYZAB"))
      if (paths_.set_current_drive(letter).ok()) break;
  }
  host_.context = this;
  host_.push_key = host_push_key;
  host_.set_shift_flags = host_set_shift_flags;
  host_.hang_up = host_hang_up;
  host_.push_mouse = host_push_mouse;
}

std::uint16_t Pc::equipment_word() const {
  // Ports are counted up to the highest one in use, as the BIOS counted port addresses.
  int printers = lpt2_.has_printer() ? 2 : lpt1_.has_printer() ? 1 : 0;
  return bom::equipment_word(drives_.floppy_count(), printers);
}

void Pc::bind_driver(const BomDriver* driver) {
  driver_ = driver;
  speaker_.bind(driver);
  if (driver && driver->now_ms)
    clock_.set_source([driver] { return driver->now_ms(); });
  else
    clock_.set_source(host_steady_ms);
}

int Pc::host_push_key(void* context, std::uint16_t key_word) {
  return static_cast<Pc*>(context)->keyboard_.push_key(key_word) ? 1 : 0;
}

void Pc::host_set_shift_flags(void* context, std::uint16_t flags) {
  static_cast<Pc*>(context)->keyboard_.set_shift_flags(flags);
}

int Pc::host_push_mouse(void* context, const BomMouseEvent* event) {
  Pc* pc = static_cast<Pc*>(context);
  return event && pc->mouse_.push(*event, pc->keyboard_.pushed_total()) ? 1 : 0;
}

bool Pc::mouse_before_key() const {
  const std::optional<std::uint32_t> keys_before = mouse_.peek_keys_before();
  if (!keys_before) return false;
  return keyboard_.empty() || *keys_before <= keyboard_.taken_total();
}

void Pc::host_hang_up(void* context) {
  Pc* pc = static_cast<Pc*>(context);
  if (pc->hung_up_) return;
  pc->hung_up_ = true;
  if (pc->hang_up_handler_) pc->hang_up_handler_();
}

void Pc::serve_termination() {
  if (!hung_up_ && termination_requested()) host_hang_up(this);
}

int Pc::hang_up_exit_status() const {
  constexpr int SIGNALLED = 128;
  const int signal_number = termination_signal_number();
  return SIGNALLED + (signal_number != 0 ? signal_number : SIGHUP);
}

std::optional<std::uint16_t> Pc::key_status() {
  // Events are collected only when no key is waiting: the shift flags then
  // stay those that came with the key at the head of the buffer until it
  // is read, so Shift+Space and Shift+cursor keys are seen with their Shift.
  if (keyboard_.empty() && driver_ && driver_->pump_events) driver_->pump_events();
  return keyboard_.peek_key();
}

bool Pc::idle_until_key_or_tick() { return idle_for_key(false); }

bool Pc::idle_until_key() { return idle_for_key(true); }

bool Pc::idle_for_key(bool untimed) {
  if (key_status()) return true;
  serve_termination();
  if (hung_up_) {
    // Nobody holds a key any more: a Shift left down would make the
    // keyboard layer take each Esc as its macro-cancel chord, and no dialog
    // would ever end.
    keyboard_.set_shift_flags(0);
    keyboard_.push_key(ESC_KEY_WORD);
    return true;
  }
  if (!driver_) throw std::logic_error("waiting for a key with an empty keyboard buffer and no driver bound");
  const std::uint32_t timeout =
      serve_idle_due(untimed && driver_->wait_events ? BOM_WAIT_FOREVER : clock_.ms_until_next_tick());
  if (driver_->wait_events) {
    driver_->wait_events(timeout);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
  }
  return key_status().has_value();
}

std::uint32_t Pc::serve_idle_due(std::uint32_t timeout_ms) {
  if (!idle_due_.ms_until) return timeout_ms;
  std::optional<std::uint64_t> due = idle_due_.ms_until();
  if (due && *due == 0) {
    if (idle_due_.serve) idle_due_.serve();
    due = idle_due_.ms_until();
  }
  // (Something still due at once after being served waits a tick's length.)
  if (due) timeout_ms = static_cast<std::uint32_t>(std::min<std::uint64_t>(timeout_ms, std::max<std::uint64_t>(*due, 1)));
  return timeout_ms;
}

void Pc::wait_for_key() {
  while (!idle_until_key()) {
  }
}

std::uint16_t Pc::read_key() {
  wait_for_key();
  return *keyboard_.take_key();
}

}  // namespace bom
