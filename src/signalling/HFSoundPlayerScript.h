// The signal player: the one component that makes the toy act. It turns a two-digit
// signal code into its clip, loads the clip from the "Signal" resources on first use and
// keeps it, and plays it on its output, always cutting off the signal before. In the
// preview run it only writes what it would have played to the log. The code constants
// are its own members (HFSoundPlayerScript::FM_STOP).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "signalling/NoDictPlayerScript.h"
#include "signalling/SignalCodes.h"

namespace Tarnvale {

class HFSoundPlayerScript : public NoDictPlayerScript<HFSoundPlayerScript>, public SignalCodes {
 public:
  using NoDictPlayerScript::Play;

  // The resource folder of the signal clips.
  std::string resourcesPath = "Signal";

  // A signal has begun to sound, with its clip's length in seconds (never in the preview
  // run, which sounds nothing): what else the app plays gives way, so the toy hears it
  // clearly.
  static inline Engine::StaticEvent<double> SignalStarted;

  // Plays the signal of the code at the reference volume / at `volume`.
  void Play(const std::string& hfCode) override;
  void Play(const std::string& hfCode, float volume) override;

  // The clip of that name (clip names, not codes: "quorlypcm05"). Callers also use it to
  // learn a signal's length without playing it.
  ClipPtr getClip(const std::string& clipName) override;

 private:
  void Send(const std::string& hfCode, float volume);
};

}  // namespace Tarnvale
