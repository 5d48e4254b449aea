/*
 * Paints the picture from the music's mute state on start; a press then flips the picture and the
 * mute state.
 */
#include "menus/splash/VolumeButtonScript.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "input/ClickableObjectScript.h"
#include "menus/MenuLinks.h"

namespace Tarnvale::Splash {

void VolumeButtonScript::Start() {
  if (!myImage) myImage = GetComponent<Engine::Image>();
  if (!myClickable) myClickable = GetComponent<ClickableObjectScript>();
  // References set in the scene win, as the lookups above fill only empty ones. A button still
  // lacking either stops here, before `myImage` and `myClickable` are dereferenced below.
  if (!myImage || !myClickable)
    throw std::runtime_error("Volume button <" + Name() + "> must have an image and a clickable.");
  myImage->sprite = AudioManager::IsMusicMute() ? volumeOffSprite : volumeOnSprite;
  clickSubscription_.Add(myClickable->PointerDown, [this] { OnPointerDown(); });
}

void VolumeButtonScript::OnPointerDown() {
  MenuLinks::PlayClickSound();
  if (Engine::Image* image = myImage.Get())
    image->sprite = image->sprite == volumeOnSprite ? volumeOffSprite : volumeOnSprite;
  AudioManager::MuteMusic(!AudioManager::IsMusicMute());
}

}  // namespace Tarnvale::Splash
