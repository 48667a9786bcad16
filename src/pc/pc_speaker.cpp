/*
 * Each tone either goes to the driver or joins the record, never both.
 */
#include "pc/pc_speaker.h"

namespace bom {

void PcSpeaker::tone(std::uint16_t frequency_hz, std::uint16_t duration_ms) {
  if (driver_ && driver_->tone) {
    driver_->tone(frequency_hz, duration_ms);
    return;
  }
  record_.push_back({frequency_hz, duration_ms});
}

}  // namespace bom
