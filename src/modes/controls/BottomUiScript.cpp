#include "modes/controls/BottomUiScript.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/free/LineScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {
namespace {

constexpr const char* kRole = "Bottom bar";

// A scene without a program has no blocks.
int SequenceBlocks() {
  const auto* program = SequenceMode::SequenceScript::Instance();
  return program ? program->InstructionsCount() : 0;
}

int PuzzleBlocks() {
  const auto* program = PuzzleMode::SequenceScript::Instance();
  return program ? program->InstructionsCount() : 0;
}

int TutorialBlocks() {
  const auto* controller = PuzzleMode::GameControllerScript::Instance();
  return controller ? controller->TutorialActionCount() : 0;
}

}  // namespace

void BottomUiScript::OnEnable() {
  subscriptions_.Add(FreeMode::LineScript::LoadingAppear, [this] { Loop(LOOP_STOP_ANIM); });

  subscriptions_.Add(SequenceMode::SequenceScript::ActionAdded, [this](auto*) { OnSequenceActionAdded(); });
  subscriptions_.Add(SequenceMode::SequenceScript::ActionRemoved, [this](auto*) { OnSequenceActionRemoved(); });
  subscriptions_.Add(SequenceMode::GameControllerScript::SequenceIsPlaying, [this] { OnSequenceIsPlaying(); });
  subscriptions_.Add(SequenceMode::StopSequenceScript::StopButtonClicked, [this] { OnSequenceStopClicked(); });
  // An abandoned transfer ends as a stop does: the child may press play again.
  subscriptions_.Add(SequenceMode::SequenceScript::SendingProgramFailed, [this] { OnSequenceStopClicked(); });

  subscriptions_.Add(PuzzleMode::SequenceScript::ActionAdded, [this](auto*) { OnPuzzleActionAdded(); });
  subscriptions_.Add(PuzzleMode::SequenceScript::ActionRemoved, [this](auto*) { OnPuzzleActionRemoved(); });
  subscriptions_.Add(PuzzleMode::GameControllerScript::ActionAddedInTutorial,
                     [this](auto*) { OnPuzzleActionAddedInTutorial(); });
  subscriptions_.Add(PuzzleMode::GameControllerScript::ResetLevel, [this](bool) { OnResetLevel(); });
  subscriptions_.Add(PuzzleMode::GroundScript::RestartAfterReset, [this] { OnRestartAfterReset(); });
  subscriptions_.Add(PuzzleMode::GroundScript::LastActionExecuted, [this] { OnRunEnded(); });
  subscriptions_.Add(PuzzleMode::GroundScript::DragonLifeEnded, [this] { OnRunEnded(); });
}

void BottomUiScript::OnDisable() { subscriptions_.Clear(); }

void BottomUiScript::Start() {
  sceneName = Engine::Scenes::ActiveScene().Name();
  ControlHelpers::BindFigure(*this, mySkel, kRole);
  if (sceneName == SceneObjectName::FREE_MODE_SCENE_NAME) {
    role_ = Role::FreeStop;
    Loop(LOOP_STOP_OFF_ANIM);
  } else if (sceneName == SceneObjectName::PUZZLE_LEVEL_SCENE_NAME) {
    role_ = Role::None;
    Loop(LEVEL_MENU_ANIM);
  } else if (sceneName == SceneObjectName::SEQUENCE_MODE_SCENE_NAME) {
    role_ = Role::SequencePlay;
    Loop(LOOP_PLAY_OFF_ANIM);
  } else {
    role_ = Role::PuzzleToggle;
    Loop(LOOP_PLAY_OFF_ANIM);
  }
  if (role_ != Role::None && button) buttonSubscription_.Add(button->PointerDown, [this] { OnButtonDown(); });
}

void BottomUiScript::OnButtonDown() {
  switch (role_) {
    case Role::FreeStop:
      FreeStop();
      break;
    case Role::SequencePlay:
      SequencePlay();
      break;
    case Role::PuzzleToggle:
      PuzzleToggle();
      break;
    case Role::None:
      break;
  }
}

// Every press stops the toy: a child may press again while the last stop still sounds.
void BottomUiScript::FreeStop() {
  auto& tracks = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState();
  tracks.SetAnimation(0, STOP_FREE_ANIM, false);
  tracks.AddAnimation(0, LOOP_STOP_ANIM, true, 0);
  ControlHelpers::PlayClickSound();
  StopDown.Raise();
}

// The look of a transfer only comes with SequenceIsPlaying; the flag alone keeps a
// second press from starting the program again meanwhile.
void BottomUiScript::SequencePlay() {
  if (!isPlayEnabled || isInSequencePlay) return;
  isInSequencePlay = true;
  ControlHelpers::PlayClickSound();
  PlaySequence.Raise();
}

void BottomUiScript::PuzzleToggle() {
  if (!isPlayEnabled) return;
  ControlHelpers::PlayClickSound();
  TogglePress();
}

// A stop leaves play disabled until the ground has reset the level, although the bar
// already shows play.
void BottomUiScript::TogglePress() {
  if (isPuzzlePlay) {
    isPlayEnabled = false;
    isPuzzlePlay = false;
    PlayStop(STOP_GAME_ANIM, LOOP_PLAY_ANIM);
    StopPuzzle.Raise();
    return;
  }
  isPuzzlePlay = true;
  auto& tracks = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState();
  tracks.SetAnimation(0, PLAY_GAME_ANIM, false)->mixDuration = PLAY_STOP_MIX;
  tracks.AddAnimation(0, LOOP_STOP_ANIM, true, 0);
  PlayPuzzle.Raise();
}

void BottomUiScript::OnSequenceActionAdded() {
  if (isPlayEnabled) return;
  isPlayEnabled = true;
  Loop(LOOP_PLAY_ANIM);
}

void BottomUiScript::OnSequenceActionRemoved() {
  if (!isPlayEnabled || SequenceBlocks() > 0) return;
  isPlayEnabled = false;
  Loop(LOOP_PLAY_OFF_ANIM);
}

void BottomUiScript::OnSequenceIsPlaying() {
  auto& tracks = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState();
  tracks.SetAnimation(0, PLAY_SEQUENCE_ANIM, false)->mixDuration = PLAY_STOP_MIX;
  tracks.AddAnimation(0, LOOP_PLAY_SEQUENCE_ANIM, true, 0);
}

void BottomUiScript::OnSequenceStopClicked() {
  if (!isInSequencePlay) return;
  isInSequencePlay = false;
  PlayStop(STOP_SEQUENCE_ANIM, isPlayEnabled ? LOOP_PLAY_ANIM : LOOP_PLAY_OFF_ANIM).mixDuration = PLAY_STOP_MIX;
}

// The guided tutorial unlocks play through the blocks it counts itself.
void BottomUiScript::OnPuzzleActionAdded() {
  if (isPlayEnabled || PuzzleMode::GameInfo::IsGuidedTutorial()) return;
  isPlayEnabled = true;
  Loop(LOOP_PLAY_ANIM);
}

void BottomUiScript::OnPuzzleActionAddedInTutorial() {
  if (isPlayEnabled || TutorialBlocks() < PuzzleMode::GameControllerScript::TUTORIAL_ACTIONS) return;
  isPlayEnabled = true;
  Loop(LOOP_PLAY_ANIM);
}

// After a stop play is already disabled while the bar shows play: an emptied program
// must show that it cannot be played, without restarting a loop that already says so.
void BottomUiScript::OnPuzzleActionRemoved() {
  if (PuzzleBlocks() > 0) return;
  if (isPlayEnabled) {
    isPlayEnabled = false;
    Loop(LOOP_PLAY_OFF_ANIM);
    return;
  }
  auto current = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().GetCurrent(0);
  if (!current || current->AnimationName() != LOOP_PLAY_OFF_ANIM) Loop(LOOP_PLAY_OFF_ANIM);
}

void BottomUiScript::OnRestartAfterReset() {
  if (!isPlayEnabled && PuzzleBlocks() > 0) isPlayEnabled = true;
}

// The end of a run stops it as the child's stop would, StopPuzzle included.
void BottomUiScript::OnRunEnded() {
  if (isPuzzlePlay) TogglePress();
}

// A repeat of the level ends a run without StopPuzzle: every listener resets itself on
// ResetLevel.
void BottomUiScript::OnResetLevel() {
  isPlayEnabled = false;
  if (!isPuzzlePlay) {
    Loop(LOOP_PLAY_OFF_ANIM);
    return;
  }
  isPuzzlePlay = false;
  PlayStop(STOP_GAME_ANIM, LOOP_PLAY_OFF_ANIM);
}

Engine::TrackEntry& BottomUiScript::PlayStop(const char* stop, const char* loop) {
  auto& tracks = ControlHelpers::BindFigure(*this, mySkel, kRole).GetState();
  auto entry = tracks.SetAnimation(0, stop, false);
  entry->mixDuration = PLAY_STOP_MIX;
  entry->event.Subscribe([](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    if (e.name == WHEEL_DISAPPEAR_EVENT) WheelDisappear.Raise();
  });
  return *tracks.AddAnimation(0, loop, true, 0);
}

void BottomUiScript::Loop(const char* animation) {
  ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(0, animation, true);
}

}  // namespace Tarnvale
