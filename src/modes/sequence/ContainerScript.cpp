/*
 * Plays the container's appearance and loop, and moves it into and out of its playing look. Start
 * queues the appearance but freezes the figure until GameControllerScript raises StartOpening; the
 * first loop then raises ContainerReady, on which that controller turns input on. isSequenceLoop
 * lets each play be followed by one stop.
 */
#include "modes/sequence/ContainerScript.h"

#include "engine/figure/Figure.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/StopSequenceScript.h"

namespace Tarnvale::SequenceMode {

Engine::Figure& ContainerScript::Figure() { return ControlHelpers::BindFigure(*this, mySkel, "Container"); }

void ContainerScript::Start() {
  Engine::AnimationState& tracks = Figure().GetState();
  tracks.SetAnimation(0, APPEAR_ANIM, false);
  // Only this first loop tells: the loops after a playing look come back silently.
  tracks.AddAnimation(0, LOOP_ANIM, true, 0)->start.Subscribe([](Engine::TrackEntry&) { ContainerReady.Raise(); });
  // Waits for the opening.
  Figure().timeScale = 0;
}

void ContainerScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::StartOpening, [this] { Figure().timeScale = 1; });
  subscriptions_.Add(GameControllerScript::SequenceIsPlaying, [this] { OnSequenceIsPlaying(); });
  subscriptions_.Add(StopSequenceScript::StopButtonClicked, [this] { OnStopButtonClicked(); });
}

void ContainerScript::OnDisable() { subscriptions_.Clear(); }

void ContainerScript::OnSequenceIsPlaying() {
  // A repeated play event would otherwise start the intro again in the middle of the playing loop.
  if (isSequenceLoop) return;
  isSequenceLoop = true;
  Engine::AnimationState& tracks = Figure().GetState();
  tracks.SetAnimation(0, PLAY_INTRO_ANIM, false);
  tracks.AddAnimation(0, PLAY_ANIM, true, 0);
}

void ContainerScript::OnStopButtonClicked() {
  // A stop with no play before it is ignored, as the outro only fits after the playing look.
  if (!isSequenceLoop) return;
  isSequenceLoop = false;
  Engine::AnimationState& tracks = Figure().GetState();
  tracks.SetAnimation(0, PLAY_OUTRO_ANIM, false);
  tracks.AddAnimation(0, LOOP_ANIM, true, 0);
}

}  // namespace Tarnvale::SequenceMode
