/*
 * Derives each block's name from its state, index, action and the current tab. Events that can
 * change a name only set stale_, and LateUpdate then renames the blocks below this object in one
 * pass, however many changes the frame brought.
 */
#include "modes/sequence/BlockNamesScript.h"

#include "engine/core/GameObject.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/SequenceScript.h"
#include "shell/Util.h"

namespace Tarnvale::SequenceMode {

std::string BlockNamesScript::PaletteName(DragonAction::ActionType action) {
  return PALETTE_PREFIX + std::string(Util::EnumName(action));
}

// Index 0 gives "Program1" and index 5 gives "Program6".
std::string BlockNamesScript::ProgramName(int index) { return PROGRAM_PREFIX + std::to_string(index + 1); }

std::string BlockNamesScript::NameOf(const ActionScript& block) {
  switch (block.ActionState()) {
    case ActionScript::State::OnProgram:
      return ProgramName(block.Index());
    case ActionScript::State::Destroyed:
      return REMOVED_PREFIX + PaletteName(block.actionType);
    case ActionScript::State::OnTab:
      break;
  }
  const CategoriesScript* tabs = CategoriesScript::Instance();
  // Without a tabs object a palette block counts as shown and gets its plain name.
  const bool shown = !tabs || tabs->CurrentCategory() == block.actionCategory;
  return (shown ? "" : FADED_PREFIX) + PaletteName(block.actionType);
}

void BlockNamesScript::Start() { Rename(); }

void BlockNamesScript::OnEnable() {
  // Changes made while this was disabled went unheard, so the names are renewed in any case.
  stale_ = true;
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript*) { stale_ = true; });
  subscriptions_.Add(SequenceScript::ActionRemoved, [this](ActionScript*) { stale_ = true; });
  subscriptions_.Add(CategoriesScript::Selected, [this](CategoriesScript::Category) { stale_ = true; });
}

void BlockNamesScript::OnDisable() { subscriptions_.Clear(); }

// The copy the palette makes for a block taken into the program, and the places the
// blocks behind a removed one move up to, are all there by the end of the frame.
void BlockNamesScript::LateUpdate() {
  if (stale_) Rename();
}

void BlockNamesScript::Rename() {
  // Cleared before the pass, so a change reported during it would still lead to another one.
  stale_ = false;
  for (ActionScript* block : gameObject().GetComponentsInChildren<ActionScript>(true))
    block->gameObject().SetName(NameOf(*block));
}

}  // namespace Tarnvale::SequenceMode
