/*
 * Runs one action block of Free Mode: its touches, its loading ring and its showing or hiding with
 * the category tabs. A press raises StartActionDown and ActionDown and starts LoadingCoroutine,
 * which raises LoadDone if it is left to finish. ResetButton ends a press, whether by release, by
 * another action or by the stop button. Blocks hear each other through the static events, so
 * handlers compare the action with their own. isPressed, isLoadDone and isCategorySelected decide
 * what a touch or a tab change does.
 */
#include "modes/free/ActionScript.h"

#include <algorithm>

#include "audio/ButtonClickSoundControllerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Graphic.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/LineScript.h"
#include "modes/free/SceneLinks.h"
#include "ui/SkeletonFaderScript.h"
#include "ui/SkeletonFadingControllerScript.h"

namespace Tarnvale::FreeMode {
namespace {

// Sets the animation with no mixing from what played before: the block snaps to it.
void SetUnmixed(Engine::Figure& figure, int track, const char* animation, bool loop) {
  figure.GetState().SetAnimation(track, animation, loop)->mixDuration = 0;
}

}  // namespace

// The graphic's raycastTarget is the enabled state itself, with no separate flag to keep in step.
// A missing graphic reads as disabled here, but SetIsEnabled needs one to be set.
bool ActionScript::IsEnabled() const {
  Engine::Graphic* graphic = clickableCanvas.Get();
  return graphic && graphic->raycastTarget;
}

void ActionScript::SetIsEnabled(bool enabled) { clickableCanvas->raycastTarget = enabled; }

void ActionScript::Start() {
  // Touches stay off until EnableHFInteraction, which turns on the blocks of the current category;
  // the others wait for their tab.
  SetIsEnabled(false);
  isPressed = false;
  Engine::Figure& block = *actionBlockSkel;
  if (const auto picture = DragonAction::GetAttachmentFromActionType(actionType))
    block.SetAttachment(ACTION_BLOCK_SLOT, *picture);
  if (SceneLinks::Controller().IsAboveFirstThreshold()) {
    constexpr float s = GameControllerScript::REDUCED_SCALE;
    transform().localScale = {s, s, s};
  }
  block.GetState().SetAnimation(0, ACTION_BLOCK_APPEAR_ANIM, false);
  block.GetState().AddAnimation(0, ACTION_BLOCK_LOOP_ANIM, true, 0);
  // Waits for the staged opening.
  block.timeScale = 0;

  ClickableObjectScript& clickable = *actionClickable;
  clickSubscriptions_.Add(clickable.PointerDown, [this] { OnPointerDown(); });
  clickSubscriptions_.Add(clickable.PointerUp, [this] { OnPointerUp(); });
  clickSubscriptions_.Add(clickable.Clicked, [this] { OnClicked(); });
  // The tabs open on the movements.
  if (actionCategory == Category::Movements) isCategorySelected = true;
}

void ActionScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::EnableHFInteraction, [this] { OnEnableInteraction(); });
  subscriptions_.Add(LineScript::LoadingAppear, [this] { actionBlockSkel->timeScale = 1; });
  subscriptions_.Add(CategoriesScript::Selected, [this](Category category) { OnCategorySelected(category); });
  subscriptions_.Add(ActionDown, [this](ActionType action) { OnOtherActionDown(action); });
  subscriptions_.Add(StartActionDown, [this](ActionType action) { OnOtherStartActionDown(action); });
  subscriptions_.Add(BottomUiScript::StopDown, [this] { OnStopDown(); });
}

void ActionScript::OnDisable() { subscriptions_.Clear(); }

void ActionScript::OnEnableInteraction() {
  if (actionCategory == SceneLinks::Categories().CurrentCategory()) SetIsEnabled(true);
}

void ActionScript::OnCategorySelected(Category category) {
  // Comes before the category check: if the child leaves the tab during the fade-in, a pending
  // enable would otherwise make a hidden block touchable.
  StopCoroutine(enablingCoroutine);
  if (category != actionCategory) {
    SetIsEnabled(false);
    if (isCategorySelected) {
      isCategorySelected = false;
      FadeOut();
    }
    return;
  }
  isCategorySelected = true;
  FadeIn();
  enablingCoroutine = StartCoroutine(EnablingCoroutine());
}

void ActionScript::FadeIn() {
  StopCoroutine(sendingCoroutine);
  // A hold block left latched comes back in its pressed pose with its ring showing; an unpressed
  // one restarts its idle loop.
  if (!isPressed) SetUnmixed(*actionBlockSkel, 0, ACTION_BLOCK_LOOP_ANIM, true);
  actionBlockFader->FadeIn();
  if (isPressed) loadingFader->FadeIn();
}

void ActionScript::FadeOut() {
  actionBlockFader->FadeOut();
  loadingFader->FadeOut();
  // A load still counting when its tab is left is cancelled, so its LoadDone is not raised.
  StopCoroutine(sendingCoroutine);
}

Engine::Routine ActionScript::EnablingCoroutine() {
  const auto* fading = SkeletonFadingControllerScript::Instance();
  // Touches return after the fading time, when the block has had time to appear; without a fading
  // controller the wait is zero.
  co_await Engine::WaitForSeconds(fading ? fading->FadingTime() : 0);
  SetIsEnabled(true);
}

void ActionScript::OnPointerDown() {
  // A latched hold block is still pressed, so pressing it again does nothing; it is let go by
  // another action or by the stop button.
  if (!IsEnabled() || isPressed) return;
  isPressed = true;
  // Raised ahead of ActionDown so that another latched hold block resets and raises its ActionUp
  // before this action is announced.
  StartActionDown.Raise(actionType);
  SetUnmixed(*actionBlockSkel, 0, ACTION_BLOCK_PRESS_FREE, true);
  loadingSkel->GetState().SetAnimation(0, LOADING_START_ANIM, false);
  StopCoroutine(sendingCoroutine);
  isLoadDone = false;
  sendingCoroutine = StartCoroutine(LoadingCoroutine(GameControllerScript::SENDING_DURATION));
  loadingFader->FadeInWithCustomTime(LOADING_FADE_DURATION);
  ActionDown.Raise(actionType);
  PlayClickSound();
}

Engine::Routine ActionScript::LoadingCoroutine(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  loadingSkel->GetState().SetAnimation(1, LOADING_SENDING_ANIM, true);
  // Set before the last wait: from here on, releasing a hold action no longer cancels it, although
  // LoadDone has yet to be raised. Other actions can still be cancelled by a release during that
  // wait.
  isLoadDone = true;
  co_await Engine::WaitForSeconds(LOAD_DONE_DELAY);
  LoadDone.Raise(actionType);
}

void ActionScript::OnPointerUp() {
  // A loaded hold action ignores the release: it stays pressed, latched.
  if (IsEnabled() && (!DragonAction::IsHoldAction(actionType) || !isLoadDone)) ResetButton(true);
}

void ActionScript::OnClicked() {
  if (IsEnabled()) ActionClicked.Raise(actionType);
}

void ActionScript::OnOtherStartActionDown(ActionType action) {
  // The event reaches the pressed block too, so it skips its own action. No StopOnUp goes out
  // here, since a new action is taking over.
  if (action != actionType && isPressed && DragonAction::IsHoldAction(actionType)) ResetButton(false);
}

void ActionScript::OnOtherActionDown(ActionType action) {
  // Keeps one ring in view: the other blocks of the shown category fade theirs when an action goes
  // down.
  if (action != actionType && isCategorySelected) loadingFader->FadeOut();
}

// The controller sends the stop itself.
void ActionScript::OnStopDown() {
  if (isPressed && DragonAction::IsHoldAction(actionType)) ResetButton(false);
}

// withStop is true when the finger's release ends the press, and then StopOnUp precedes ActionUp.
// On the other paths ActionUp goes out alone.
void ActionScript::ResetButton(bool withStop) {
  isPressed = false;
  SetUnmixed(*actionBlockSkel, 0, ACTION_BLOCK_LOOP_ANIM, true);
  // Stopping the coroutine keeps a press that ended early from raising LoadDone later.
  StopCoroutine(sendingCoroutine);
  Engine::AnimationState& ring = loadingSkel->GetState();
  ring.SetEmptyAnimation(1, LOADING_SENDING_MIX);
  // The ring empties from the point it had reached.
  const auto current = ring.GetCurrent(0);
  // An entry's track time can run on past the end of its animation, so it is capped; otherwise the
  // start point below would turn negative.
  const double t = std::min<double>(current ? current->trackTime : 0, LOADING_DURATION);
  auto stop = ring.SetAnimation(0, LOADING_STOP_ANIM, false);
  // The stop animation is entered at the mirrored time. A ring a quarter of the way through
  // LOADING_DURATION starts it at three quarters, leaving a quarter to play; a full ring starts it
  // at 0.
  stop->trackTime = LOADING_DURATION - t;
  Engine::Ref<ActionScript> self(this);
  stop->complete.Subscribe([self](Engine::TrackEntry&) {
    ActionScript* button = self.Get();
    // If the block was pressed again while the ring was emptying, the ring belongs to the new
    // press and must stay visible.
    if (button && !button->isPressed) button->loadingFader->FadeOutWithCustomTime(LOADING_FADE_DURATION);
  });
  if (withStop) StopOnUp.Raise(actionType);
  ActionUp.Raise(actionType);
}

void ActionScript::PlayClickSound() {
  if (auto* clicks = ButtonClickSoundControllerScript::Instance()) clicks->Output().Play();
}

}  // namespace Tarnvale::FreeMode
