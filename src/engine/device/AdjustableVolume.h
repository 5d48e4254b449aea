// AdjustableVolume: a system-volume service that keeps each stream's level and mute
// state itself. Every stream starts at full level, not muted; each change it is given is
// one report to its listeners, on the calling thread. It stands in for a device's service
// where none can be read: the headless backend scripts it, and the desktop, which has no
// portable way to read the loudspeaker's level, keeps it full unless the user lowers it
// on purpose (the development keys of the demo scenes).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "engine/device/SystemVolume.h"

namespace Engine {

class AdjustableVolume : public SystemVolume {
 public:
  AdjustableVolume();

  bool IsMuted(AudioStream stream) const override { return muted_[Index(stream)].load(); }
  float Level(AudioStream stream) const override { return level_[Index(stream)].load(); }

  // Level clamped to 0..1; listeners hear (level, stream).
  void SetLevel(AudioStream stream, float level);
  // Listeners hear (muted, stream).
  void SetMuted(AudioStream stream, bool muted);

  bool CanRead() const override { return readable_.load(); }
  // Whether the levels stand for the device's own (true until said otherwise).
  void SetReadable(bool readable) { readable_.store(readable); }

 private:
  static constexpr std::size_t kStreams = 6;
  static std::size_t Index(AudioStream stream) { return static_cast<std::size_t>(stream); }
  std::array<std::atomic<float>, kStreams> level_;
  std::array<std::atomic<bool>, kStreams> muted_;
  std::atomic<bool> readable_{true};
};

}  // namespace Engine
