/*
 * Ties a toggle to the stored narration setting, through a static function that needs no instance
 * of the switch.
 */
#include "audio/NarrationToggleScript.h"

#include <stdexcept>

#include "audio/NarratorScript.h"
#include "engine/ui/Toggle.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale {

void NarrationToggleScript::SetNarrationOn(bool on) {
  StateControllerScript::SetNarrationOn(on);
  // Switching on starts no reading, and a scene without a narrator still gets the setting stored.
  if (NarratorScript* narrator = NarratorScript::Instance(); narrator && !on) narrator->Stop();
}

void NarrationToggleScript::Start() {
  auto* toggle = GetComponent<Engine::Toggle>();
  if (!toggle) throw std::runtime_error("Narration switch <" + Name() + "> must have a toggle.");
  // Set before listening: showing the setting is no change of it.
  toggle->SetIsOn(StateControllerScript::IsNarrationOn());
  subscriptions_.Add(toggle->onValueChanged, [](bool isOn) { SetNarrationOn(isOn); });
}

}  // namespace Tarnvale
