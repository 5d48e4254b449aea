/*
 * Refills the palette from one of two events: SequenceScript::ActionAdded in ordinary play,
 * GameControllerScript::ActionAddedInTutorial in the guided tutorial. Both end in ReplaceBlock,
 * and differ only in whether the copy is enabled.
 */
#include "modes/puzzle/ActionPanelScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/SceneLinks.h"
#include "modes/puzzle/SequenceScript.h"

namespace Tarnvale::PuzzleMode {

void ActionPanelScript::OnEnable() {
  // A duplicate that subscribed would add a second copy for each block taken.
  if (IsDuplicate()) return;
  // The guided tutorial replaces its blocks once the controller has counted them.
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript* block) {
    if (block && !GameInfo::IsGuidedTutorial()) ReplaceBlock(*block, true);
  });
  subscriptions_.Add(GameControllerScript::ActionAddedInTutorial, [this](ActionScript* block) {
    if (!block) return;
    const int placed = SceneLinks::Controller().TutorialActionCount();
    // With two blocks counted, the copy is enabled only if its type equals
    // GetActionInOptimalPath(2).
    ReplaceBlock(*block, block->actionType == GameInfo::GetActionInOptimalPath(placed));
  });
}

void ActionPanelScript::OnDisable() { subscriptions_.Clear(); }

void ActionPanelScript::ReplaceBlock(const ActionScript& taken, bool enabled) {
  if (!actionBlockTemplate) throw std::runtime_error("Palette <" + Name() + "> has no block template.");
  if (!actions) throw std::runtime_error("Palette <" + Name() + "> has no parent for its blocks.");
  Engine::GameObject* copy = Engine::Instantiate(actionBlockTemplate, actions.Get());
  auto* fresh = copy ? copy->GetComponent<ActionScript>() : nullptr;
  // Reached both when the template returns no object and when the object has no ActionScript.
  if (!fresh) throw std::runtime_error("The block template of palette <" + Name() + "> makes no block.");
  // The palette keeps its names: the program renames the block it took only after this.
  copy->SetName(taken.gameObject().Name());
  // Uses the resting place the taken block remembers, since the block itself has been dragged
  // away.
  fresh->Init(taken.actionType, taken.PanelStartingPos(), enabled);
}

}  // namespace Tarnvale::PuzzleMode
