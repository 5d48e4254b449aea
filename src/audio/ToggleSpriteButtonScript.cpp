/*
 * Keeps an image's sprite in step with the toggle on the same object, from the first frame on.
 */
#include "audio/ToggleSpriteButtonScript.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Tarnvale {

void ToggleSpriteButtonScript::Start() {
  auto* toggle = GetComponent<Engine::Toggle>();
  auto* image = GetComponent<Engine::Image>();
  if (!toggle || !image)
    throw std::runtime_error("Toggle sprite button <" + Name() + "> must have a toggle and an image.");
  image_ = image;
  // Must be read before the first Show, which overwrites the sprite when the toggle starts on.
  offSprite_ = image->sprite;
  Show(toggle->IsOn());
  subscriptions_.Add(toggle->onValueChanged, [this](bool isOn) { Show(isOn); });
}

void ToggleSpriteButtonScript::Show(bool isOn) {
  if (auto* image = image_.Get()) image->sprite = isOn ? toggleOnSprite : offSprite_;
}

}  // namespace Tarnvale
