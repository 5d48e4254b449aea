/*
 * Paints the stored narration setting on start, then inverts that setting on a press and repaints
 * from the same value, so the picture follows the setting.
 */
#include "menus/splash/NarrationButtonScript.h"

#include <stdexcept>

#include "audio/NarrationToggleScript.h"
#include "engine/ui/Image.h"
#include "input/ClickableObjectScript.h"
#include "menus/MenuLinks.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale::Splash {

void NarrationButtonScript::Start() {
  if (!myImage) myImage = GetComponent<Engine::Image>();
  if (!myClickable) myClickable = GetComponent<ClickableObjectScript>();
  if (!myImage || !myClickable)
    throw std::runtime_error("Narration button <" + Name() + "> must have an image and a clickable.");
  Show(StateControllerScript::IsNarrationOn());
  clickSubscription_.Add(myClickable->PointerDown, [this] { OnPointerDown(); });
}

void NarrationButtonScript::OnPointerDown() {
  MenuLinks::PlayClickSound();
  // Asked afresh at the press instead of being remembered here: with the narration on, `on`
  // becomes false, the setting is switched off and narrationOffSprite shows.
  const bool on = !StateControllerScript::IsNarrationOn();
  NarrationToggleScript::SetNarrationOn(on);
  Show(on);
}

void NarrationButtonScript::Show(bool on) {
  if (Engine::Image* image = myImage.Get()) image->sprite = on ? narrationOnSprite : narrationOffSprite;
}

}  // namespace Tarnvale::Splash
