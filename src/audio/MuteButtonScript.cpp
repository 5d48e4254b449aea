#include "audio/MuteButtonScript.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "engine/ui/Toggle.h"

namespace Tarnvale {

void MuteButtonScript::Start() {
  auto* toggle = GetComponent<Engine::Toggle>();
  if (!toggle) throw std::runtime_error("Mute button <" + Name() + "> must have a toggle.");
  // Set before listening: showing the state is no change of it. Others on the toggle
  // (its picture) still hear it.
  toggle->SetIsOn(AudioManager::IsMusicMute());
  subscriptions_.Add(toggle->onValueChanged, [](bool isOn) { AudioManager::MuteMusic(isOn); });
}

}  // namespace Tarnvale
