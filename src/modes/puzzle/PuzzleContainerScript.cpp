/*
 * Drives the container's figure and times the opening of the scene. Start leaves the figure
 * frozen, StartOpening releases it and launches two independent timers, and these raise
 * ActionAppear and ContainerReady for others to act on. After that the play and stop events of the
 * bottom bar switch between the two looping animations.
 */
#include "modes/puzzle/PuzzleContainerScript.h"

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/ScreenShapeSteps.h"

namespace Tarnvale::PuzzleMode {

void PuzzleContainerScript::Awake() {
  if (!figure) figure = GetComponent<Engine::Figure>();
}

void PuzzleContainerScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::StartOpening, [this] { OnStartOpening(); });
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool) {
    // Only a running program is left here; otherwise a reset would replace an appearance that is
    // still playing with the loop.
    if (isInPlayMode) LeavePlayMode();
  });
  subscriptions_.Add(BottomUiScript::PlayPuzzle, [this] { EnterPlayMode(); });
  subscriptions_.Add(BottomUiScript::StopPuzzle, [this] { LeavePlayMode(); });
}

void PuzzleContainerScript::OnDisable() { subscriptions_.Clear(); }

void PuzzleContainerScript::Start() {
  if (figure) {
    auto& tracks = figure->GetState();
    tracks.SetAnimation(0, APPEAR_ANIMATION, false);
    tracks.AddAnimation(0, LOOP_ANIM, true, 0);
    // The animations are queued already, so the opening only has to set the time scale back to 1.
    figure->timeScale = 0;
  }
  FitToScreen();
}

// Called once, from Start: the shift is added to the current position, so a second call would move
// the container again.
void PuzzleContainerScript::FitToScreen() {
  ScreenShapeSteps::ScaleAndShift(*this, SECOND_THRESHOLD_SHIFT, FIRST_THRESHOLD_SHIFT);
}

void PuzzleContainerScript::OnStartOpening() {
  AudioManager::SfxPlayer().Play(SfxKeys::BG_APPEAR, BACKGROUND_APPEAR_VOLUME);
  // A timer left from an earlier opening is stopped, so that it cannot raise its event during this
  // one.
  StopCoroutine(actionAppearCoroutine);
  actionAppearCoroutine = StartCoroutine(ActionAppearCoroutine());
  if (figure) figure->timeScale = 1;
  StopCoroutine(containerReadyCoroutine);
  containerReadyCoroutine = StartCoroutine(ContainerReadyCoroutine());
}

Engine::Routine PuzzleContainerScript::ActionAppearCoroutine() {
  co_await Engine::WaitForSeconds(ACTION_APPEAR_DELAY);
  ActionAppear.Raise();
  AudioManager::SfxPlayer().Play(SfxKeys::SCENE_APPEAR);
}

Engine::Routine PuzzleContainerScript::ContainerReadyCoroutine() {
  co_await Engine::WaitForSeconds(CONTAINER_READY_DELAY);
  ContainerReady.Raise();
}

void PuzzleContainerScript::EnterPlayMode() {
  isInPlayMode = true;
  if (figure) figure->GetState().SetAnimation(0, PLAY_ANIM, true);
}

void PuzzleContainerScript::LeavePlayMode() {
  isInPlayMode = false;
  if (figure) figure->GetState().SetAnimation(0, LOOP_ANIM, true);
}

}  // namespace Tarnvale::PuzzleMode
