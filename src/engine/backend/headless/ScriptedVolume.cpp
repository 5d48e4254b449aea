/*
 * Stores each stream's scripted state, then reports it to the listeners on the calling thread.
 */
#include "engine/backend/headless/ScriptedVolume.h"

#include <algorithm>

namespace Engine::Headless {

ScriptedVolume::ScriptedVolume() {
  for (auto& l : level_) l.store(1.0f);
  for (auto& m : muted_) m.store(false);
}

void ScriptedVolume::SetLevel(AudioStream stream, float level) {
  // Clamped first, so the stored and reported levels agree: 1.5 becomes 1 in both.
  level = std::clamp(level, 0.0f, 1.0f);
  level_[Index(stream)].store(level);
  NotifyVolume(level, stream);
}

void ScriptedVolume::SetMuted(AudioStream stream, bool muted) {
  muted_[Index(stream)].store(muted);
  NotifyMute(muted, stream);
}

}  // namespace Engine::Headless
