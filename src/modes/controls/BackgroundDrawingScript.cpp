/*
 * Queues an appearance and its loop on track 0 in Start, holds them at time scale 0, and lets them
 * run once either mode's controller raises StartOpening. From then on the Sequence Mode notices
 * swap the looping animation, with isSequenceLoop remembering which one shows. Subscriptions last
 * from OnEnable to OnDisable.
 */
#include "modes/controls/BackgroundDrawingScript.h"

#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/free/GameControllerScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {
namespace {

constexpr const char* kRole = "Background drawing";

}  // namespace

void BackgroundDrawingScript::OnEnable() {
  subscriptions_.Add(FreeMode::GameControllerScript::StartOpening, [this] { OnStartOpening(); });
  subscriptions_.Add(SequenceMode::GameControllerScript::StartOpening, [this] { OnStartOpening(); });
  subscriptions_.Add(SequenceMode::GameControllerScript::SequenceIsPlaying, [this] { OnSequenceIsPlaying(); });
  subscriptions_.Add(SequenceMode::StopSequenceScript::StopButtonClicked, [this] { OnStopButtonClicked(); });
}

void BackgroundDrawingScript::OnDisable() { subscriptions_.Clear(); }

void BackgroundDrawingScript::Start() {
  Engine::Figure& figure = ControlHelpers::BindFigure(*this, mySkel, kRole);
  sceneName = Engine::Scenes::ActiveScene().Name();
  auto& tracks = figure.GetState();
  // Any scene other than Free Mode gets the sequence animations, and AppearFree is raised from the
  // Free Mode appearance alone.
  if (sceneName == SceneObjectName::FREE_MODE_SCENE_NAME) {
    auto appear = tracks.SetAnimation(0, APPEAR_FREE_ANIM, false);
    appear->event.Subscribe([](Engine::TrackEntry&, const Engine::FigureEvent& e) {
      if (e.name == APPEAR_FREE_EVENT) AppearFree.Raise();
    });
    tracks.AddAnimation(0, LOOP_FREE_ANIM, true, 0);
  } else {
    tracks.SetAnimation(0, APPEAR_SEQUENCE_ANIM, false);
    tracks.AddAnimation(0, LOOP_SEQUENCE_ANIM, true, 0);
  }
  // Freezes the figure after the animations are set. StartOpening has to come later than this,
  // since a time scale of 1 set earlier would be overwritten here.
  figure.timeScale = 0;
}

void BackgroundDrawingScript::OnStartOpening() {
  AudioManager::SfxPlayer().Play(SfxKeys::BG_APPEAR, BG_APPEAR_VOLUME);
  ControlHelpers::BindFigure(*this, mySkel, kRole).timeScale = 1;
}

// Starting the loop again would make the drawing jump.
void BackgroundDrawingScript::OnSequenceIsPlaying() {
  if (isSequenceLoop) return;
  isSequenceLoop = true;
  ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(0, PLAY_SEQUENCE_ANIM, true);
}

void BackgroundDrawingScript::OnStopButtonClicked() {
  // A stop with no run showing is ignored, so it neither restarts the idle loop nor cuts off the
  // appearance.
  if (!isSequenceLoop) return;
  isSequenceLoop = false;
  ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(0, LOOP_SEQUENCE_ANIM, true);
}

}  // namespace Tarnvale
