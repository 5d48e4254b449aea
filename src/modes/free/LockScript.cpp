/*
 * Follows the hold through ActionDown, LoadDone and ActionUp. isLockVisible pairs each fade-in
 * with one fade-out, and onDownAction ties the closing to the latest press.
 */
#include "modes/free/LockScript.h"

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/ui/Image.h"
#include "modes/free/ActionScript.h"
#include "ui/FaderScript.h"

namespace Tarnvale::FreeMode {

void LockScript::Start() {
  myFader->FadeOutImmediately();
  isLockVisible = false;
}

void LockScript::OnEnable() {
  subscriptions_.Add(ActionScript::ActionDown, [this](DragonAction::ActionType action) { OnActionDown(action); });
  subscriptions_.Add(ActionScript::LoadDone, [this](DragonAction::ActionType action) { OnLoadDone(action); });
  subscriptions_.Add(ActionScript::ActionUp, [this](DragonAction::ActionType) { OnActionUp(); });
}

void LockScript::OnDisable() { subscriptions_.Clear(); }

void LockScript::OnActionDown(DragonAction::ActionType action) {
  // Stored before the hold check, so a press of a plain action also replaces it and a LoadDone for
  // the earlier hold is then ignored.
  onDownAction = action;
  if (!DragonAction::IsHoldAction(action)) return;
  myImage->sprite = unlocked;
  // A new hold press while the lock still shows just swaps the sprite back to open.
  if (!isLockVisible) {
    myFader->FadeIn();
    isLockVisible = true;
  }
}

void LockScript::OnLoadDone(DragonAction::ActionType action) {
  if (!DragonAction::IsHoldAction(action) || action != onDownAction) return;
  AudioManager::SfxPlayer().Play(SfxKeys::LOCK);
  myImage->sprite = locked;
}

void LockScript::OnActionUp() {
  if (!isLockVisible) return;
  myFader->FadeOut();
  isLockVisible = false;
}

}  // namespace Tarnvale::FreeMode
