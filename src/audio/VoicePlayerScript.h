// The narrator's player: voice lines from one folder, in the app's language when the
// scene asks for it, loaded on first use and kept. A new line cuts off the one before.
#pragma once

#include <string>

#include "signalling/NoDictPlayerScript.h"

namespace Tarnvale {

class VoicePlayerScript : public NoDictPlayerScript<VoicePlayerScript> {
 public:
  // The voice folder; the lines themselves come from `uniformPath`.
  std::string resourcesPath = "voice";
  std::string uniformPath = "voice/narrator";
  // Load each line from the current language's folder.
  bool localize = false;

  ClipPtr getClip(const std::string& clipName) override;
};

}  // namespace Tarnvale
