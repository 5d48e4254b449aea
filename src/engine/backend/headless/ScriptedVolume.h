// ScriptedVolume: the headless system-volume service. Tests set a stream's level or
// mute state, from the frame loop or from a thread of their own, and each call is one
// report of the service to its listeners, on the calling thread. Every stream starts
// at full level, not muted.
#pragma once

#include <array>
#include <atomic>

#include "engine/device/SystemVolume.h"

namespace Engine::Headless {

class ScriptedVolume : public SystemVolume {
 public:
  ScriptedVolume();

  bool IsMuted(AudioStream stream) const override { return muted_[Index(stream)].load(); }
  float Level(AudioStream stream) const override { return level_[Index(stream)].load(); }

  // Level clamped to 0..1; listeners hear (level, stream).
  void SetLevel(AudioStream stream, float level);
  // Listeners hear (muted, stream).
  void SetMuted(AudioStream stream, bool muted);

 private:
  static constexpr std::size_t kStreams = 6;
  static std::size_t Index(AudioStream stream) { return static_cast<std::size_t>(stream); }
  std::array<std::atomic<float>, kStreams> level_;
  std::array<std::atomic<bool>, kStreams> muted_;
};

}  // namespace Engine::Headless
