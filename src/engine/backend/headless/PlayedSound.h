// PlayedSound: one entry of the loudspeaker's record: a clip that sounded, when, how
// loud, and how it ended. Times are frame-clock ticks.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"

namespace Engine::Headless {

struct PlayedSound {
  Mixer::VoiceId voice = 0;
  std::string clip;
  Ticks start = 0;
  // When the sound ended or was cut off; for a sound still playing, when it will end
  // unless something changes; none while it loops or is paused.
  std::optional<Ticks> end;
  bool cutOff = false;
  float volume = 1;  // at the start
  bool oneShot = false;
  bool loop = false;
  double offset = 0;  // seconds into the clip where it started
  std::vector<std::pair<Ticks, float>> volumeChanges;

  double StartSeconds() const { return TicksToSeconds(start); }
  std::optional<double> EndSeconds() const;
  float VolumeAt(Ticks t) const;
};

}  // namespace Engine::Headless
