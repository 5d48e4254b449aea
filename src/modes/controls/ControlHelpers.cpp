/*
 * Finds the figure a control animates, failing loudly when there is none, and passes clicks to the
 * scene's sound controller.
 */
#include "modes/controls/ControlHelpers.h"

#include <stdexcept>
#include <string>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/figure/Figure.h"

namespace Tarnvale::ControlHelpers {

Engine::Figure& BindFigure(const Engine::Component& owner, Engine::Ref<Engine::Figure>& figure, const char* role) {
  // The found figure is written back to the caller's reference, so later calls skip the lookup.
  if (!figure) figure = owner.GetComponent<Engine::Figure>();
  if (!figure) throw std::runtime_error(std::string(role) + " <" + owner.Name() + "> has no figure.");
  return *figure;
}

void PlayClickSound() {
  if (ButtonClickSoundControllerScript* clicks = ButtonClickSoundControllerScript::Instance()) clicks->PlayClickSound();
}

}  // namespace Tarnvale::ControlHelpers
