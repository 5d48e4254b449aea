/*
 * Shows and hides the wheel in answer to events from the activities and the bottom bar. Track 0
 * turns the wheel throughout, while track 1 carries the appear and disappear motions; opacity is
 * left to the fader. Start freezes the figure, and the first appearance sets it going. A departure
 * plays the disappear animation and fades out after a delay held in disappearCoroutine, which
 * Appear can cancel.
 */
#include "modes/controls/WheelPlayerScript.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/free/LineScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale {
namespace {

constexpr const char* kRole = "Wheel";

}  // namespace

void WheelPlayerScript::OnEnable() {
  subscriptions_.Add(FreeMode::LineScript::LoadingAppear, [this] {
    ControlHelpers::BindFigure(*this, mySkel, kRole).timeScale = 1;
    if (myFader) myFader->FadeInWithCustomTime(FREE_FADE_IN_TIME);
  });
  subscriptions_.Add(SequenceMode::GameControllerScript::SequenceIsPlaying, [this] { Appear(PLAY_FADE_IN_TIME); });
  subscriptions_.Add(BottomUiScript::PlayPuzzle, [this] { Appear(PLAY_FADE_IN_TIME); });
  subscriptions_.Add(BottomUiScript::WheelDisappear, [this] { OnWheelDisappear(); });
}

void WheelPlayerScript::OnDisable() { subscriptions_.Clear(); }

void WheelPlayerScript::Start() {
  Engine::Figure& figure = ControlHelpers::BindFigure(*this, mySkel, kRole);
  if (!myFader) myFader = GetComponent<SkeletonFaderScript>();
  auto& tracks = figure.GetState();
  tracks.SetAnimation(0, LOOP_ANIM, true);
  tracks.SetAnimation(1, APPEAR_ANIM, false);
  // Frozen on the first pose of the appearance, so that motion is still unplayed when the wheel
  // first comes in.
  figure.timeScale = 0;
}

// A run that starts while the wheel is still leaving keeps it: the pending fade-out
// must not follow the fade-in.
void WheelPlayerScript::Appear(float fadeTime) {
  StopCoroutine(disappearCoroutine);
  ControlHelpers::BindFigure(*this, mySkel, kRole).timeScale = 1;
  if (myFader) myFader->FadeInWithCustomTime(fadeTime);
}

void WheelPlayerScript::OnWheelDisappear() {
  auto& tracks = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState();
  auto disappear = tracks.SetAnimation(1, DISAPPEAR_ANIM, false);
  // The callback holds a Ref and checks it, since the wheel may be gone by the time the animation
  // completes.
  disappear->complete.Subscribe([self = Engine::Ref<WheelPlayerScript>(this)](Engine::TrackEntry&) {
    WheelPlayerScript* wheel = self.Get();
    if (!wheel || !wheel->mySkel) return;
    // Set back to its first pose for the next appearance.
    wheel->mySkel->GetState().SetAnimation(1, APPEAR_ANIM, false)->mixDuration = 0;
  });
  // With two departures in quick succession, the delay restarts from the second and a single
  // fade-out follows.
  StopCoroutine(disappearCoroutine);
  disappearCoroutine = StartCoroutine(DisappearCoroutine());
}

Engine::Routine WheelPlayerScript::DisappearCoroutine() {
  // The fade begins 0.45 s after the departure and is given 0.35 s, so the wheel is gone after
  // about 0.8 s.
  co_await Engine::WaitForSeconds(FADE_OUT_DELAY);
  if (myFader) myFader->FadeOutWithCustomTime(FADE_OUT_TIME);
}

}  // namespace Tarnvale
