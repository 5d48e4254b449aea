/*
 * Drives the instruction line and gives the cue for the rest of the screen to appear. AppearFree
 * from the background unfreezes the figure and starts a short wait, after which LoadingAppear is
 * raised and the text fades in. From then on ActionDown and ActionUp swap the hold-a-button text
 * and the action's name by opposite fades.
 */
#include "modes/free/LineScript.h"

#include "engine/figure/Figure.h"
#include "engine/ui/Text.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/free/ActionScript.h"
#include "modes/free/SceneLinks.h"
#include "shell/TextKeys.h"
#include "ui/FaderScript.h"

namespace Tarnvale::FreeMode {

void LineScript::Start() {
  Engine::AnimationState& state = mySkel->GetState();
  state.SetAnimation(0, APPEAR_ANIM, false);
  state.AddAnimation(0, LOOP_ANIM, true, 0);
  mySkel->timeScale = 0;
  loadingText->text = SceneLinks::UpperText(TextKeys::LOADING);
  pressText->text = SceneLinks::UpperText(TextKeys::HOLD_A_BUTTON);
}

void LineScript::OnEnable() {
  subscriptions_.Add(BackgroundDrawingScript::AppearFree, [this] { OnAppearFree(); });
  subscriptions_.Add(ActionScript::ActionDown, [this](DragonAction::ActionType action) { OnActionDown(action); });
  subscriptions_.Add(ActionScript::ActionUp, [this](DragonAction::ActionType) { OnActionUp(); });
}

void LineScript::OnDisable() { subscriptions_.Clear(); }

void LineScript::OnAppearFree() {
  mySkel->timeScale = 1;
  // A repeated AppearFree restarts the wait, so two waits never run together and raise
  // LoadingAppear twice.
  StopCoroutine(initCoroutine);
  initCoroutine = StartCoroutine(InitCoroutine());
}

Engine::Routine LineScript::InitCoroutine() {
  co_await Engine::WaitForSeconds(LOADING_APPEAR_DELAY);
  LoadingAppear.Raise();
  textFader->FadeIn();
}

void LineScript::OnActionDown(DragonAction::ActionType action) {
  const std::string key = DragonAction::GetTextKeyFromActionType(action);
  // An action without a text key shows an empty name and skips the text lookup.
  actionText->text = key.empty() ? std::string() : SceneLinks::UpperText(key);
  pressTextFader->FadeOut();
  actionTextFader->FadeIn();
}

void LineScript::OnActionUp() {
  actionTextFader->FadeOut();
  pressTextFader->FadeIn();
}

}  // namespace Tarnvale::FreeMode
