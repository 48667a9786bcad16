/*
 * Builds each tone as a block of samples and queues it on an SDL device that plays on its own, so
 * no callback is needed. open has to succeed first; until then play does nothing.
 */
#include "sdl/sdl_tone.h"

#include <SDL.h>

namespace bom {

namespace {
constexpr std::int16_t kAmplitude = 4000;
// Tones queued further ahead than this are dropped rather than piled up.
constexpr Uint32 kMaxQueuedBytes = TONE_SAMPLE_RATE * 2 * 2;
}  // namespace

std::vector<std::int16_t> square_wave(std::uint16_t frequency_hz, std::uint16_t duration_ms) {
  std::vector<std::int16_t> samples;
  if (frequency_hz == 0 || frequency_hz > TONE_SAMPLE_RATE / 2) return samples;
  const long count = static_cast<long>(TONE_SAMPLE_RATE) * duration_ms / 1000;
  samples.resize(count);
  for (long i = 0; i < count; ++i) {
    // Position within the period, in units of a half period.
    const long half_periods = i * 2 * frequency_hz / TONE_SAMPLE_RATE;
    // At 441 Hz a half period is 50 samples: samples 0 to 49 are high, 50 to 99 low.
    samples[i] = half_periods % 2 ? -kAmplitude : kAmplitude;
  }
  return samples;
}

bool SdlTone::open() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = TONE_SAMPLE_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens a device paused; without this the queue would never play.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlTone::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlTone::play(std::uint16_t frequency_hz, std::uint16_t duration_ms) {
  if (!device_) return;
  const std::vector<std::int16_t> samples = square_wave(frequency_hz, duration_ms);
  // Only what is already queued counts: up to 176400 bytes, two seconds of 16-bit mono, the new
  // tone is added whole.
  if (samples.empty() || SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes) return;
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0]));
}

}  // namespace bom
