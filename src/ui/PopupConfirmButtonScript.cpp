/*
 * Turns the pointer events of a ClickableObjectScript into animations on track 0 and into the
 * Clicked event. Awake fills the references left empty, Start subscribes the handlers, and from
 * then on the press and click handlers test IsEnabled as the event arrives, so the flag can be
 * switched without subscribing again.
 */
#include "ui/PopupConfirmButtonScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"

namespace Tarnvale {

void PopupConfirmButtonScript::Awake() {
  if (!skeleton) skeleton = gameObject().GetComponentInChildren<Engine::Figure>(true);
  if (!myClickable) myClickable = GetComponent<ClickableObjectScript>();
}

void PopupConfirmButtonScript::Start() {
  ClickableObjectScript* found = myClickable.Get();
  if (!found) throw std::runtime_error("Popup confirm button <" + Name() + "> has no clickable.");
  ClickableObjectScript& clickable = *found;
  subscriptions.Add(clickable.PointerDown, [this] { OnPointerDown(); });
  subscriptions.Add(clickable.PointerUp, [this] { OnPointerUp(); });
  subscriptions.Add(clickable.Clicked, [this] { OnClicked(); });
}

// Straight into the new pose, without a mix, so the press shows in its own frame.
void PopupConfirmButtonScript::Play(const char* animation) {
  if (Engine::Figure* figure = skeleton.Get()) figure->GetState().SetAnimation(0, animation, false)->mixDuration = 0;
}

void PopupConfirmButtonScript::OnPointerDown() {
  if (IsEnabled) Play(TAP_ANIMATION);
}

// Not tied to IsEnabled, so a button that was disabled between press and release still leaves the
// tap pose.
void PopupConfirmButtonScript::OnPointerUp() { Play(LOOP_ANIMATION); }

void PopupConfirmButtonScript::OnClicked() {
  if (IsEnabled) Clicked.Raise();
}

}  // namespace Tarnvale
