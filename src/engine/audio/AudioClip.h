// AudioClip: a named piece of 16-bit PCM sound, mono or stereo, at any sample rate.
// Clips are immutable once made and shared between the sources and the mixer that play
// them; the length in seconds is what callers wait for after starting one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace Engine {

class AudioClip {
 public:
  // `samples` are interleaved by channel; their count must be a whole number of frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

  // A clip of silence of the given length, for tests and placeholders.
  static AudioClip Silent(std::string name, double seconds, int sampleRate = 44100, int channels = 1);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  // Samples per channel.
  std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
  // Frames / sample rate.
  double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
  // The length on the frame clock, rounded up to a whole tick so that a clip is never
  // reported over before its last sample.
  Ticks LengthTicks() const;

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
};

}  // namespace Engine
