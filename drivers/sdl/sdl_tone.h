#pragma once
// PC-speaker tones as a square wave on SDL's audio output. Without an audio
// device the tones are silently dropped.

#include <SDL_audio.h>

#include <cstdint>
#include <vector>

namespace bom {

inline constexpr int TONE_SAMPLE_RATE = 44100;

// The samples of a square wave of the given frequency and length; empty for
// a frequency of 0 or above half the sample rate.
std::vector<std::int16_t> square_wave(std::uint16_t frequency_hz, std::uint16_t duration_ms);

class SdlTone {
 public:
  // Needs SDL's audio subsystem; false when no device opens.
  bool open();
  void close();
  // Queued after the tones still sounding, so that two beeps in a row are
  // heard in turn; returns at once.
  void play(std::uint16_t frequency_hz, std::uint16_t duration_ms);

 private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace bom
