/*
 * Menu components reach the scene's singletons through these free functions, which look each one
 * up on every call and keep nothing between calls. A missing text controller throws, while a
 * missing click controller means silence and a missing warning panel counts as not open.
 */
#include "menus/MenuLinks.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "audio/ButtonClickSoundControllerScript.h"
#include "audio/SfxPlayerScript.h"
#include "engine/ui/TextCase.h"
#include "input/InputManager.h"
#include "shell/TextControllerScript.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace Tarnvale::MenuLinks {

std::string UpperText(const std::string& key) {
  auto* texts = TextControllerScript::Instance();
  if (!texts) throw std::runtime_error("The scene doesn't have a Text Controller.");
  return Engine::ToUpper(texts->GetTextFromName(key));
}

void PlayClickSound() {
  if (auto* clicks = ButtonClickSoundControllerScript::Instance()) clicks->PlayClickSound();
}

void PlayEffect(const std::string& clipName, float volume) { AudioManager::SfxPlayer().Play(clipName, volume); }

void PlayEffect(const std::string& clipName) { AudioManager::SfxPlayer().Play(clipName); }

bool IsNoticeOpen() {
  const auto* volume = VolumePopupPanelScript::Instance();
  const auto* headphones = HeadphonesPopupPanelScript::Instance();
  return (volume && volume->IsOpen()) || (headphones && headphones->IsOpen());
}

void DisableInput() {
  InputManager::DisableCameraTouch();
  InputManager::DisableTouch();
}

// Undoes DisableInput in the opposite order: touch comes back first, camera touch last.
void EnableInput() {
  InputManager::EnableTouch();
  InputManager::EnableCameraTouch();
}

}  // namespace Tarnvale::MenuLinks
