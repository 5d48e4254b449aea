/*
 * Runs a two-answer box by driving its fader and canvas group together. Both shows store the
 * answers through PrepareShow before they fade in and raise Shown; both closes raise Closing, end
 * interaction and fade out. A timed close leaves the clean-up to the CloseSequence coroutine,
 * which any later show or close stops. FadeAnim and FadeAnimImmediately act on a figure the caller
 * passes and touch none of this state.
 */
#include "ui/ConfirmationPopupScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/Utils.h"
#include "ui/FaderScript.h"
#include "ui/FadingControllerScript.h"

namespace Tarnvale {

void ConfirmationPopupScript::Awake() {
  myFader = GetComponent<FaderScript>();
  myCanvasGroup = GetComponent<Engine::CanvasGroup>();
}

FaderScript& ConfirmationPopupScript::RequireFader() const {
  FaderScript* fader = myFader.Get();
  if (!fader) throw std::runtime_error("Popup <" + Name() + "> has no fader.");
  return *fader;
}

Engine::CanvasGroup& ConfirmationPopupScript::RequireGroup() const {
  Engine::CanvasGroup* group = myCanvasGroup.Get();
  if (!group) throw std::runtime_error("Popup <" + Name() + "> has no canvas group.");
  return *group;
}

void ConfirmationPopupScript::RequireParts() const {
  RequireGroup();
  RequireFader();
}

// Without a canvas group this does nothing, whereas SetBlocksRaycasts raises.
void ConfirmationPopupScript::SetInteractable(bool interactable) {
  if (Engine::CanvasGroup* group = myCanvasGroup.Get()) group->interactable = interactable;
}

void ConfirmationPopupScript::SetBlocksRaycasts(bool block) { RequireGroup().blocksRaycasts = block; }

void ConfirmationPopupScript::SetTitle(const std::string& titleString) {
  if (title) title->text = titleString;
}

void ConfirmationPopupScript::SetMessage(const std::string& messageString) {
  if (message) message->text = messageString;
}

void ConfirmationPopupScript::PrepareShow(Callback yesCallback, Callback noCallback) {
  confirmCallback = std::move(yesCallback);
  cancelCallback = std::move(noCallback);
  // A close still waiting out its fade would otherwise clear the new answers and perhaps
  // deactivate the box just shown again.
  StopCoroutine(closingCoroutine);
  if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void ConfirmationPopupScript::ShowPopup(Callback yesCallback, Callback noCallback) {
  PrepareShow(std::move(yesCallback), std::move(noCallback));
  RequireFader().FadeIn();
  SetInteractable(true);
  Shown.Raise();
}

void ConfirmationPopupScript::ShowPopupImmediately(Callback yesCallback, Callback noCallback) {
  PrepareShow(std::move(yesCallback), std::move(noCallback));
  RequireFader().FadeInImmediately();
  SetInteractable(true);
  Shown.Raise();
}

Engine::Routine ConfirmationPopupScript::CloseSequence(bool deactivatePopup) {
  // The object stays active while the box fades, 0.2 s at the controller's default, and both
  // answers stay set until then.
  co_await Engine::WaitForSeconds(RequireFader().FadingTime());
  confirmCallback = nullptr;
  cancelCallback = nullptr;
  if (deactivatePopup) gameObject().SetActive(false);
}

void ConfirmationPopupScript::ClosePopup(bool deactivatePopup) {
  Closing.Raise();
  SetInteractable(false);
  // Must come before the coroutine starts: the fade looks up the controller, and until one is
  // found FadingTime is 0 and the wait would have no length.
  RequireFader().FadeOut();
  StopCoroutine(closingCoroutine);
  closingCoroutine = StartCoroutine(CloseSequence(deactivatePopup));
}

void ConfirmationPopupScript::ClosePopupImmediately(bool deactivatePopup) {
  Closing.Raise();
  SetInteractable(false);
  RequireFader().FadeOutImmediately();
  // With no fade to wait for, the clean-up is done right here, and that of an earlier timed close
  // is dropped.
  StopCoroutine(closingCoroutine);
  confirmCallback = nullptr;
  cancelCallback = nullptr;
  if (deactivatePopup) gameObject().SetActive(false);
}

void ConfirmationPopupScript::DisableInteraction() { SetInteractable(false); }

void ConfirmationPopupScript::ReEnableYes() { SetInteractable(true); }

// The answers run from copies: an answer that closes or reopens the popup replaces them.
void ConfirmationPopupScript::OnYesPress() {
  // Switched off before the answer runs, so an answer that calls ReEnableYes or shows the box
  // again has the last word.
  SetInteractable(false);
  if (Callback yes = confirmCallback) yes();
}

void ConfirmationPopupScript::OnNoPress() {
  SetInteractable(false);
  if (Callback no = cancelCallback) no();
}

void ConfirmationPopupScript::CancelBehaviour() { OnNoPress(); }

void ConfirmationPopupScript::FadeAnimImmediately(float alpha, Engine::Figure* anim, Engine::TweenId tweenToCheck) {
  if (tweenToCheck && Utils::isTweening(tweenToCheck)) Engine::Tweens::Cancel(tweenToCheck);
  if (anim) anim->color = anim->color.WithAlpha(alpha);
}

void ConfirmationPopupScript::FadeAnim(float time, float alpha, Engine::Figure* anim, Engine::TweenId tweenToCheck,
                                       Engine::TweenId& tweenId) {
  if (tweenToCheck && Utils::isTweening(tweenToCheck)) Engine::Tweens::Cancel(tweenToCheck);
  // The old tween is cancelled even without a figure; `tweenId` then keeps its former value.
  if (!anim) return;
  Engine::Ref<Engine::Figure> figure(anim);
  // Read after the cancel, so a fade stopped at alpha 0.3 goes on from 0.3 without a jump.
  const Engine::Color from = anim->color;
  tweenId = Engine::Tweens::Value(&anim->gameObject(), from, from.WithAlpha(alpha), time,
                                  [figure](Engine::Color c) {
                                    if (Engine::Figure* f = figure.Get()) f->color = c;
                                  })
                .SetEase(FadingControllerScript::DEFAULT_EASE)
                .Id();
}

}  // namespace Tarnvale
