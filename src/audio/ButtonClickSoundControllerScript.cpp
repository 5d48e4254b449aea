/*
 * Takes the audio output from its own object on waking and plays it on request; a missing output
 * throws only when it is asked for.
 */
#include "audio/ButtonClickSoundControllerScript.h"

#include <stdexcept>

namespace Tarnvale {

void ButtonClickSoundControllerScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  audioSource_ = GetComponent<Engine::AudioSource>();
}

void ButtonClickSoundControllerScript::PlayClickSound() { Output().Play(); }

Engine::AudioSource& ButtonClickSoundControllerScript::Output() const {
  Engine::AudioSource* output = audioSource_.Get();
  if (!output) throw std::runtime_error("Button click sound controller <" + Name() + "> has no audio output.");
  return *output;
}

}  // namespace Tarnvale
