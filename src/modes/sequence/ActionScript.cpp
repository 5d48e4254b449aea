/*
 * Adapts the shared draggable block to Sequence Mode: it answers tab changes, program changes,
 * play and stop, mostly according to whether the block is on the tab or in the program. Scene
 * blocks get their picture and animation in Start, palette copies in Init. isCategorySelected
 * follows the selected tab and decides both the fades and whether a wait may end in an enabled
 * block, while isSequenceLoop pairs each play with one stop.
 */
#include "modes/sequence/ActionScript.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "modes/sequence/DraggingParentScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "ui/SkeletonFaderScript.h"
#include "ui/SkeletonFadingControllerScript.h"

namespace Tarnvale::SequenceMode {

void ActionScript::Start() {
  AbstractDraggableScript::Start();
  // A block marked as re-instantiated skips this branch: Init gives a copy its picture and loop,
  // and the freeze below would hold it still until the next AppearCategories.
  if (!isReInstantiated) {
    SetIsEnabled(false);
    ShowPicture(DragonAction::GetAttachmentFromActionType(actionType));
    Engine::AnimationState& tracks = actionBlockSkel->GetState();
    tracks.SetAnimation(0, ACTION_BLOCK_APPEAR_ANIM, false);
    tracks.AddAnimation(0, ACTION_BLOCK_LOOP_ANIM, true, 0);
    // Waits for the slots' appearance.
    actionBlockSkel->timeScale = 0;
    // The tabs open on the movements.
    if (actionCategory == Category::Movements) isCategorySelected = true;
  }
  RememberPlace(SceneLinks::DraggingLayer().gameObject());
  const float factor = SceneLinks::Controller().ScreenScale();
  // With a factor of 1 the block rests at 0.9 and is dragged at 1; with 0.8 it would rest at 0.72
  // and be dragged at 0.8.
  reducedScale = REDUCED_SCALE * factor;
  maxScale = factor;
  // A palette block rests a little smaller than it is dragged, from the start, so that
  // every block the child takes hold of grows under the finger, the first one too.
  transform().localScale = {reducedScale, reducedScale, reducedScale};
}

void ActionScript::OnEnable() {
  subscriptions_.Add(CategoriesScript::Selected, [this](Category category) { OnCategorySelected(category); });
  subscriptions_.Add(SlotScript::AppearCategories, [this] { OnAppearCategories(); });
  subscriptions_.Add(ActionSelected, [this](ActionScript* block) { NoteSelected(block); });
  subscriptions_.Add(ActionEndDrag, [this](ActionScript*) { NoteEndDrag(); });
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript* added) { OnActionAdded(added); });
  subscriptions_.Add(SequenceScript::ActionRemoved, [this](ActionScript* removed) { OnActionRemoved(removed); });
  subscriptions_.Add(GameControllerScript::SequenceIsPlaying, [this] { OnSequenceIsPlaying(); });
  subscriptions_.Add(StopSequenceScript::StopButtonClicked, [this] { OnStopButtonClicked(); });
}

void ActionScript::OnDisable() { subscriptions_.Clear(); }

void ActionScript::Init(Category category, ActionType dragonAction, Engine::Vec2 position, bool enabled) {
  InitCopy(position, enabled);
  actionCategory = category;
  actionType = dragonAction;
  ShowPicture(DragonAction::GetAttachmentFromActionType(actionType));
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_LOOP_ANIM, true);
  // A copy for a tab that is not shown gets no fade-in and keeps isCategorySelected false, so
  // EnabledAfterWait refuses to enable it until its tab is selected.
  if (category == SceneLinks::Categories().CurrentCategory()) {
    isCategorySelected = true;
    actionBlockFader->FadeIn();
  }
}

// A program block keeps its size: the program area carries the screen's scaling.
void ActionScript::OnDragBegun() {
  if (ActionState() == State::OnTab) Scale(maxScale);
}

void ActionScript::OnRestoring() {
  if (ActionState() == State::OnTab) Scale(reducedScale);
}

void ActionScript::OnCategorySelected(Category category) {
  if (ActionState() != State::OnTab) return;
  StopEnabling();
  if (category != actionCategory) {
    SetIsEnabled(false);
    // Only the change from selected to unselected fades the block out; one that is already hidden
    // does not play the fade again at each tab change.
    if (isCategorySelected) {
      isCategorySelected = false;
      actionBlockFader->FadeOut();
    }
    return;
  }
  isCategorySelected = true;
  actionBlockFader->FadeIn();
  // The block takes touches only after the fade time, and only if its category is still selected
  // by then.
  RestartEnabling(CategoryFadeTime(), true);
}

void ActionScript::OnAppearCategories() {
  actionBlockSkel->timeScale = 1;
  if (ActionState() == State::OnTab && actionCategory == Category::Movements) SetIsEnabled(true);
}

void ActionScript::OnActionAdded(ActionScript* added) {
  if (!added) return;
  if (added == this) {
    SetState(State::OnProgram);
    // The program area carries the screen's scaling itself.
    Scale(1);
    return;
  }
  // Makes room for the new block, whose index must be set before the event is raised. With blocks
  // at 0, 1 and 2 and one added at 1, the old 1 and 2 become 2 and 3 and 0 stays. A negative index
  // is left alone.
  if (Index() >= 0 && Index() >= added->Index()) SetIndex(Index() + 1);
}

void ActionScript::OnActionRemoved(ActionScript* removed) {
  // Closes the gap, so the removed block must still carry its old index here: with 1 removed, 2
  // and 3 become 1 and 2.
  if (removed && removed != this && Index() > removed->Index()) SetIndex(Index() - 1);
}

void ActionScript::OnSequenceIsPlaying() {
  if (ActionState() != State::OnTab || isSequenceLoop) return;
  isSequenceLoop = true;
  StopEnabling();
  SetIsEnabled(false);
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_OFF_ANIM, true);
}

void ActionScript::OnStopButtonClicked() {
  if (ActionState() != State::OnTab || !isSequenceLoop) return;
  isSequenceLoop = false;
  // Every palette block returns to its loop, but only those of the selected tab can be dragged
  // again; the flag is read now, so a tab chosen during play counts.
  if (isCategorySelected) SetIsEnabled(true);
  actionBlockSkel->GetState().SetAnimation(0, ACTION_BLOCK_LOOP_ANIM, true);
}

float ActionScript::CategoryFadeTime() const {
  const auto* fading = SkeletonFadingControllerScript::Instance();
  return fading ? fading->FadingTime() : 0;
}

}  // namespace Tarnvale::SequenceMode
