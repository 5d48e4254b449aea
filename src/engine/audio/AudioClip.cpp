/*
 * Checks the shape of the sample data once, at construction, so the length calculations can divide
 * by the channel count and sample rate without checks of their own.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (channels_ < 1 || channels_ > 2)
    throw std::invalid_argument("Audio clip <" + name_ + ">: " + std::to_string(channels_) +
                                " channels; only mono and stereo are supported.");
  if (sampleRate_ <= 0)
    throw std::invalid_argument("Audio clip <" + name_ + ">: sample rate " + std::to_string(sampleRate_) + ".");
  // Needs the channel check above, which rules out a zero divisor. Five samples in stereo leave a
  // remainder of 1 and are refused.
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
    throw std::invalid_argument("Audio clip <" + name_ + ">: samples do not make whole frames.");
}

AudioClip AudioClip::Silent(std::string name, double seconds, int sampleRate, int channels) {
  auto frames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
  return AudioClip(std::move(name), channels, sampleRate,
                   std::vector<std::int16_t>(frames * static_cast<std::size_t>(channels), 0));
}

Ticks AudioClip::LengthTicks() const {
  // frames * ticks-per-second fits easily in 64 bits for any clip that fits in memory.
  Ticks numerator = Frames() * kTicksPerSecond;
  // Adding the divisor less one rounds up: 10 over 4 becomes 13 / 4 = 3, while an empty clip stays
  // at 0.
  return (numerator + sampleRate_ - 1) / sampleRate_;
}

}  // namespace Engine
