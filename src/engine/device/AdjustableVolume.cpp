/*
 * The setters store a stream's state in an atomic and then notify, while construction fills in the
 * defaults without a report.
 */
#include "engine/device/AdjustableVolume.h"

#include <algorithm>

namespace Engine {

AdjustableVolume::AdjustableVolume() {
  for (auto& l : level_) l.store(1.0f);
  for (auto& m : muted_) m.store(false);
}

void AdjustableVolume::SetLevel(AudioStream stream, float level) {
  // A request of 1.5 is stored and reported as 1.
  level = std::clamp(level, 0.0f, 1.0f);
  level_[Index(stream)].store(level);
  NotifyVolume(level, stream);
}

void AdjustableVolume::SetMuted(AudioStream stream, bool muted) {
  muted_[Index(stream)].store(muted);
  NotifyMute(muted, stream);
}

}  // namespace Engine
