#pragma once
// The virtual PC under the editor: far heap, drives and files, the BIOS
// keyboard buffer, clock and equipment word, the interrupt hooks and the
// speaker. One object owns all of it; a test builds a fresh one:
//
//   PcSettings settings;
//   settings.drives[2] = temp_dir;   // C:
//   Pc pc(settings);
//   pc.keyboard().push_key(make_key_word(0x1C, 13));
//
// A loaded screen driver is opened with host(), so its events feed the
// keyboard buffer and the shift flags, and then bound with bind_driver, so
// waiting, the clock and tones go through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "bom_driver.h"
#include "pc/bios_clock.h"
#include "pc/bios_keyboard.h"
#include "pc/dos_files.h"
#include "pc/dos_find.h"
#include "pc/dos_paths.h"
#include "pc/drive_map.h"
#include "pc/far_heap.h"
#include "pc/fault_injection.h"
#include "pc/interrupt_hooks.h"
#include "pc/mouse_queue.h"
#include "pc/pc_settings.h"
#include "pc/pc_speaker.h"
#include "pc/printer_port.h"

namespace bom {

class Pc {
 public:
  explicit Pc(const PcSettings& settings = PcSettings());
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  FarHeap& far_heap() { return *far_heap_; }
  DriveMap& drives() { return drives_; }
  DosPaths& paths() { return paths_; }
  DosFiles& files() { return files_; }
  DosFind& find() { return find_; }
  FaultInjector& faults() { return faults_; }
  InterruptHooks& hooks() { return hooks_; }
  KeyboardBuffer& keyboard() { return keyboard_; }
  MouseQueue& mouse() { return mouse_; }
  // A mouse event waits that came before the key at the head of the
  // keyboard buffer (or no key waits).
  bool mouse_before_key() const;
  TickClock& clock() { return clock_; }
  PcSpeaker& speaker() { return speaker_; }
  // LPT1 is port 0, LPT2 port 1.
  PrinterPort& printer(int port) { return port == 0 ? lpt1_ : lpt2_; }

  // INT 11h.
  std::uint16_t equipment_word() const;
  // 0040:006C.
  std::uint32_t ticks() const { return clock_.ticks(); }
  void tone(std::uint16_t frequency_hz, std::uint16_t duration_ms) { speaker_.tone(frequency_hz, duration_ms); }

  // The services handed to a driver's open(); they live as long as this Pc.
  const BomHost* host() const { return &host_; }
  // Waiting, the clock and tones go through the driver from now on (null
  // unbinds). The driver must have been opened with host().
  void bind_driver(const BomDriver* driver);
  const BomDriver* driver() const { return driver_; }

  // INT 16h service 1: pumps the driver's pending events when the buffer is
  // empty, then peeks.
  std::optional<std::uint16_t> key_status();
  // One round of an idle loop such as a blinking cursor's: returns true at
  // once when a key is waiting, else sleeps in the driver's event wait until
  // input arrives or the tick count next changes, and says whether a key is
  // waiting now. An idle editor thus wakes about 18 times a second and uses
  // no CPU in between. Throws std::logic_error when no key can ever come (no
  // driver bound and the buffer empty), so a test runs out of keys loudly
  // instead of hanging.
  bool idle_until_key_or_tick();
  // The same round without the tick: the driver's wait is asked for no
  // timeout (BOM_WAIT_FOREVER), so an editor waiting with nothing due sleeps
  // until input or a signal comes.
  bool idle_until_key();
  // Returns once a key is waiting (rounds of idle_until_key).
  void wait_for_key();
  // INT 16h service 0: waits for a key and takes it.
  std::uint16_t read_key();

  // Work the editor must do at a time of this PC's clock even when no key
  // comes (a journal's flush): ms_until says how long until it is due (0:
  // now; none: nothing is due), serve does it. Waiting for a key ends when it
  // is due and serves it, so an untimed wait is untimed only while nothing is.
  struct IdleDue {
    std::function<std::optional<std::uint64_t>()> ms_until;
    std::function<void()> serve;
  };
  void set_idle_due(IdleDue due) { idle_due_ = std::move(due); }

  // The driver said the user's terminal or window is gone. The handler (the
  // editor's rescue) runs once; afterwards waiting returns Esc keys so that
  // every dialog ends.
  void set_hang_up_handler(std::function<void()> handler) { hang_up_handler_ = std::move(handler); }
  bool hung_up() const { return hung_up_; }
  // A SIGTERM or SIGHUP that arrived is served as a hang-up now (the
  // handler runs). Waiting does this by itself; a loop that may not wait
  // calls it.
  void serve_termination();
  // The exit status after a hang-up, as a shell shows a program a signal
  // ended: 128 + the number of the SIGTERM or SIGHUP that ended the editor,
  // or of SIGHUP when the driver reported its terminal or window gone.
  int hang_up_exit_status() const;

 private:
  bool idle_for_key(bool untimed);
  // Serves what is due; how long the wait may be so as to wake when the next is.
  std::uint32_t serve_idle_due(std::uint32_t timeout_ms);
  static int host_push_key(void* context, std::uint16_t key_word);
  static void host_set_shift_flags(void* context, std::uint16_t flags);
  static void host_hang_up(void* context);
  static int host_push_mouse(void* context, const BomMouseEvent* event);

  std::unique_ptr<FarHeap> far_heap_;
  DriveMap drives_;
  DosPaths paths_;
  InterruptHooks hooks_;
  FaultInjector faults_;
  DosFiles files_;
  DosFind find_;
  KeyboardBuffer keyboard_;
  MouseQueue mouse_;
  TickClock clock_;
  PcSpeaker speaker_;
  PrinterPort lpt1_;
  PrinterPort lpt2_;
  BomHost host_{};
  const BomDriver* driver_ = nullptr;
  std::function<void()> hang_up_handler_;
  IdleDue idle_due_;
  bool hung_up_ = false;
};

// The key word of Esc, handed out after a hang-up.
inline constexpr std::uint16_t ESC_KEY_WORD = 0x011B;

}  // namespace bom
