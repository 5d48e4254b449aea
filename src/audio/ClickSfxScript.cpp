/*
 * Subscribes to its object's clickable at start; each click finds the effects player and reads the
 * effect name anew, so a changed name counts.
 */
#include "audio/ClickSfxScript.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "audio/SfxPlayerScript.h"
#include "input/ClickableObjectScript.h"

namespace Tarnvale {

void ClickSfxScript::Start() {
  auto* clickable = GetComponent<ClickableObjectScript>();
  if (!clickable) throw std::runtime_error("Click effect <" + Name() + "> must have a clickable.");
  subscriptions_.Add(clickable->Clicked, [this] { AudioManager::SfxPlayer().Play(sfxName); });
}

}  // namespace Tarnvale
