#include "modes/puzzle/ActionScript.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/RectTransform.h"
#include "input/DropTargetScript.h"
#include "modes/blocks/LocalPosition.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/DraggingParentScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/SceneLinks.h"
#include "modes/puzzle/ScreenShapeSteps.h"
#include "modes/puzzle/SequenceScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::PuzzleMode {
namespace {

// Where each movement block rests on a palette without the air attack.
std::optional<float> SpreadX(PuzzleActionType type) {
  switch (type) {
    case PuzzleActionType::Up:
      return GameInfo::UP_X_RED_POSITION;
    case PuzzleActionType::Down:
      return GameInfo::DOW_X_RED_POSITION;
    case PuzzleActionType::Left:
      return GameInfo::LEFT_X_RED_POSITION;
    case PuzzleActionType::Right:
      return GameInfo::RIGHT_X_RED_POSITION;
    case PuzzleActionType::AirAttack:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ActionScript::GetAttachmentFromActionType(PuzzleActionType type) {
  switch (type) {
    case PuzzleActionType::Up:
      return UP_ATTACHMENT;
    case PuzzleActionType::Down:
      return DOWN_ATTACHMENT;
    case PuzzleActionType::Left:
      return LEFT_ATTACHMENT;
    case PuzzleActionType::Right:
      return RIGHT_ATTACHMENT;
    case PuzzleActionType::AirAttack:
      return AIR_ATTACK_ATTACHMENT;
  }
  return std::nullopt;
}

void ActionScript::Awake() {
  AbstractBlockScript::Awake();
  if (!dropAreaTarget) dropAreaTarget = GetComponent<DropTargetScript>();
}

void ActionScript::Start() {
  AbstractDraggableScript::Start();
  FitToScreen();
  if (!isReInstantiated) PrepareSceneBlock();
  RememberPlace(SceneLinks::DraggingLayer().gameObject());
}

void ActionScript::OnEnable() {
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool) { OnResetLevel(); });
  subscriptions_.Add(PuzzleContainerScript::ActionAppear, [this] { OnActionAppear(); });
  subscriptions_.Add(ActionSelected, [this](ActionScript* block) { NoteSelected(block); });
  subscriptions_.Add(ActionEndDrag, [this](ActionScript*) { NoteEndDrag(); });
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript* block) { OnPlacedInProgram(block); });
  subscriptions_.Add(SequenceScript::ActionReplaced, [this](ActionScript* block) { OnPlacedInProgram(block); });
  subscriptions_.Add(GroundScript::ExecutingAction, [this](int running) { OnExecutingAction(running); });
  subscriptions_.Add(GameControllerScript::ActionAddedInTutorial,
                     [this](ActionScript* block) { OnTutorialActionAdded(block); });
  subscriptions_.Add(BottomUiScript::PlayPuzzle, [this] { OnPlayPuzzle(); });
  subscriptions_.Add(BottomUiScript::StopPuzzle, [this] { OnStopPuzzle(); });
}

void ActionScript::OnDisable() { subscriptions_.Clear(); }

// On wide screens the palette's blocks shrink with the rest of the puzzle; in the
// program they keep their size, for the program area carries the screen's scaling.
void ActionScript::FitToScreen() {
  reducedScaleOnSequence = REDUCED_SCALE_ON_SEQUENCE;
  maxScale = MAX_SCALE;
  reducedScaleOnTab = REDUCED_SCALE_ON_TAB;
  const float factor = ScreenShapeSteps::WideScreenFactor(SceneLinks::Controller());
  if (factor == 1) return;
  maxScale *= factor;
  reducedScaleOnTab *= factor;
  transform().localScale = {reducedScaleOnTab, reducedScaleOnTab, reducedScaleOnTab};
}

// Frozen on its appearance until the container reveals the blocks.
void ActionScript::PrepareSceneBlock() {
  SetIsEnabled(false);
  ShowPicture(GetAttachmentFromActionType(actionType));
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_APPEAR_ANIM, false);
  actionBlockSkel->timeScale = 0;
  if (GameInfo::IsAttackEnabled()) return;
  if (const auto x = SpreadX(actionType)) {
    Engine::RectTransform& rect = Rect();
    SetLocalPosition(rect, {*x, GetLocalPosition(rect).y});
  } else {
    gameObject().SetActive(false);
  }
}

void ActionScript::Init(PuzzleActionType dragonAction, Engine::Vec2 position, bool enabled) {
  InitCopy(position, enabled);
  actionType = dragonAction;
  ShowPicture(GetAttachmentFromActionType(actionType));
  Show(IsEnabled() ? ACTION_BLOCK_LOOP_ANIM : ACTION_BLOCK_OFF_ANIM);
  actionBlockFader->FadeIn();
}

void ActionScript::EnableDropArea(bool enable) {
  if (DropTargetScript* target = dropAreaTarget.Get()) target->SetEnabled(enable);
}

// Dragged, a block of the program would otherwise take its own drop.
void ActionScript::OnDragBegun() {
  EnableDropArea(false);
  Scale(maxScale);
}

void ActionScript::OnRestoring() {
  Scale(ActionState() == State::OnProgram ? reducedScaleOnSequence : reducedScaleOnTab);
}

void ActionScript::OnActionAppear() {
  actionBlockSkel->timeScale = 1;
  if (ActionState() != State::OnTab) return;
  ShowTakeable(!GameInfo::IsGuidedTutorial() || IsExpectedInTutorial(), true);
}

// The copy of the block just placed was made takeable or not by the palette; the
// other palette blocks follow what the level expects now.
void ActionScript::OnTutorialActionAdded(ActionScript* added) {
  if (added == this || ActionState() != State::OnTab) return;
  const bool expected = IsExpectedInTutorial();
  if (expected != IsEnabled()) ShowTakeable(expected, false);
}

void ActionScript::OnPlacedInProgram(ActionScript* placed) {
  if (placed != this) return;
  SetState(State::OnProgram);
  Scale(reducedScaleOnSequence);
  if (!GameInfo::IsGuidedTutorial()) return;
  StopEnabling();
  SetIsEnabled(false);
}

void ActionScript::OnExecutingAction(int executing) {
  if (ActionState() != State::OnProgram) return;
  if (Index() == executing) {
    isOn = true;
    Show(ACTION_BLOCK_LOOP_ANIM);
  } else if (isOn) {
    isOn = false;
    Show(ACTION_BLOCK_OFF_ANIM);
  }
}

void ActionScript::OnPlayPuzzle() {
  if (ActionState() == State::OnProgram) {
    // The ground starts the run, and lights its first block, as the program hears of the
    // play, maybe before this block does; the light of an earlier run went out at its
    // stop.
    if (!isOn) Show(ACTION_BLOCK_OFF_ANIM);
    return;
  }
  if (ActionState() != State::OnTab || isSequenceLoop) return;
  isSequenceLoop = true;
  // A block still gliding home must not come back to life during the run.
  StopEnabling();
  SetIsEnabled(false);
  Show(ACTION_BLOCK_OFF_ANIM);
}

void ActionScript::OnStopPuzzle() {
  if (ActionState() == State::OnProgram) {
    isOn = false;
    Show(ACTION_BLOCK_LOOP_ANIM);
    return;
  }
  if (ActionState() != State::OnTab || !isSequenceLoop) return;
  isSequenceLoop = false;
  // The guided tutorial keeps to the block it expects: ResetLevel sets the looks anew.
  if (!GameInfo::IsGuidedTutorial()) ShowTakeable(true, false);
}

void ActionScript::OnResetLevel() {
  if (isSequenceLoop) OnStopPuzzle();
  if (GameInfo::IsGuidedTutorial() && ActionState() == State::OnTab) ShowTakeable(IsExpectedInTutorial(), true);
}

void ActionScript::ShowTakeable(bool takeable, bool queued) {
  SetIsEnabled(takeable);
  const char* animation = takeable ? ACTION_BLOCK_LOOP_ANIM : ACTION_BLOCK_OFF_ANIM;
  if (queued)
    actionBlockSkel->GetState().AddAnimation(0, animation, true, 0);
  else
    Show(animation);
}

bool ActionScript::IsExpectedInTutorial() const {
  return actionType == GameInfo::GetActionInOptimalPath(SceneLinks::Controller().TutorialActionCount());
}

void ActionScript::Show(const char* animation) { actionBlockSkel->GetState().SetAnimation(0, animation, true); }

}  // namespace Tarnvale::PuzzleMode
