// The click sound of the scene's buttons: one output, with the click clip set in the
// scene, that every click starts again from the beginning.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class ButtonClickSoundControllerScript : public AbstractSingletonScript<ButtonClickSoundControllerScript> {
 public:
  // Cuts a click still sounding and starts the clip again.
  void PlayClickSound();
  // For buttons that start the click themselves.
  Engine::AudioSource& Output() const;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::AudioSource> audioSource_;
};

}  // namespace Tarnvale
