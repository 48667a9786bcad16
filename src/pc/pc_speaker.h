#pragma once
// PC-speaker tones, handed to the bound driver's tone entry. Without a driver
// (or one without a speaker) the tones are kept in a record for tests to read.
#include <cstdint>
#include <vector>

#include "bom_driver.h"

namespace bom {

struct Tone {
  std::uint16_t frequency_hz = 0;
  std::uint16_t duration_ms = 0;
  bool operator==(const Tone&) const = default;
};

class PcSpeaker {
 public:
  void bind(const BomDriver* driver) { driver_ = driver; }
  void tone(std::uint16_t frequency_hz, std::uint16_t duration_ms);

  const std::vector<Tone>& record() const { return record_; }
  void clear_record() { record_.clear(); }

 private:
  const BomDriver* driver_ = nullptr;
  std::vector<Tone> record_;
};

}  // namespace bom
