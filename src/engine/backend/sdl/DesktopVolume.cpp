/*
 * Copies a followed level and mute state to the Music stream where they differ.
 */
#include "engine/backend/sdl/DesktopVolume.h"

namespace Engine::Sdl {

void DesktopVolume::Follow(float level, bool muted) {
  if (level != Level(AudioStream::Music)) SetLevel(AudioStream::Music, level);
  if (muted != IsMuted(AudioStream::Music)) SetMuted(AudioStream::Music, muted);
}

}  // namespace Engine::Sdl
