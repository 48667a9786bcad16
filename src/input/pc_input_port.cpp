/*
 * Answers the keyboard layer's calls by handing them straight to the virtual PC, which holds the
 * key, mouse and clock state; nothing is buffered here.
 */
#include "input/pc_input_port.h"

#include "pc/pc.h"

namespace bom {

std::optional<std::uint16_t> PcInputPort::key_status() { return pc_.key_status(); }
std::uint16_t PcInputPort::read_key() { return pc_.read_key(); }
std::uint16_t PcInputPort::shift_flags() { return pc_.keyboard().shift_flags(); }
std::uint32_t PcInputPort::tick_count() { return pc_.ticks(); }
void PcInputPort::wait_for_input() { pc_.idle_until_key_or_tick(); }
std::optional<BomMouseEvent> PcInputPort::mouse_status() { return pc_.mouse().peek(); }
void PcInputPort::take_mouse() { pc_.mouse().take(); }
bool PcInputPort::mouse_before_key() { return pc_.mouse_before_key(); }
void PcInputPort::wait_for_input_untimed() { pc_.idle_until_key(); }

// The casts keep only the low 16 bits, so 65536 would become 0; the keyboard's 5000 Hz, 50 ms beep
// fits.
void PcInputPort::sound_tone(unsigned frequency_hz, unsigned duration_ms) {
  pc_.tone(static_cast<std::uint16_t>(frequency_hz), static_cast<std::uint16_t>(duration_ms));
}

}  // namespace bom
