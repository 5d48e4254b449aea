#include "audio/ButtonClickSoundControllerScript.h"

namespace Tarnvale {

void ButtonClickSoundControllerScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  audioSource_ = GetComponent<Engine::AudioSource>();
}

void ButtonClickSoundControllerScript::PlayClickSound() { audioSource_->Play(); }

}  // namespace Tarnvale
