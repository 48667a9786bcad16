/*
 * Lets the keyboard code read through the InputPort interface without depending on Pc, which is
 * only declared here.
 */
#pragma once
// The keyboard layer on the virtual PC.

#include "input/input_port.h"

namespace bom {

class Pc;

class PcInputPort : public InputPort {
 public:
  explicit PcInputPort(Pc& pc) : pc_(pc) {}

  std::optional<std::uint16_t> key_status() override;
  std::uint16_t read_key() override;
  std::uint16_t shift_flags() override;
  std::uint32_t tick_count() override;
  void wait_for_input() override;
  void wait_for_input_untimed() override;
  void sound_tone(unsigned frequency_hz, unsigned duration_ms) override;
  std::optional<BomMouseEvent> mouse_status() override;
  void take_mouse() override;
  bool mouse_before_key() override;

 private:
  // Held by reference and not owned, so the Pc must outlive this port.
  Pc& pc_;
};

}  // namespace bom
