/*
 * Refills the palette when the program takes a block. On SequenceScript::ActionAdded it builds a
 * block from the template under the parent of the taken block's category, then passes on that
 * block's category, type and resting place through Init. It listens only between OnEnable and
 * OnDisable.
 */
#include "modes/sequence/ActionPanelScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/SequenceScript.h"

namespace Tarnvale::SequenceMode {

using Category = CategoriesScript::Category;

void ActionPanelScript::OnEnable() {
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript* block) { OnActionAdded(block); });
}

void ActionPanelScript::OnDisable() { subscriptions_.Clear(); }

void ActionPanelScript::OnActionAdded(ActionScript* block) {
  if (!block) return;
  if (!actionBlockTemplate) throw std::runtime_error("Palette <" + Name() + "> has no block template.");
  Engine::GameObject* parent = ParentOf(block->actionCategory);
  // Checked before Instantiate, so a missing parent throws before a copy has been made.
  if (!parent) throw std::runtime_error("Palette <" + Name() + "> has no parent for the blocks of a category.");
  Engine::GameObject* copy = Engine::Instantiate(actionBlockTemplate, parent);
  auto* fresh = copy ? copy->GetComponent<ActionScript>() : nullptr;
  if (!fresh) throw std::runtime_error("The block template of palette <" + Name() + "> makes no block.");
  fresh->Init(block->actionCategory, block->actionType, block->PanelStartingPos(), true);
}

Engine::GameObject* ActionPanelScript::ParentOf(Category category) const {
  switch (category) {
    case Category::Engines:
      return engines.Get();
    case Category::Actions:
      return actions.Get();
    case Category::Reactions:
      return reactions.Get();
    // Both leave the switch for the movements parent, so a block whose category was not set lands
    // there too.
    case Category::Movements:
    case Category::None:
      break;
  }
  return movements.Get();
}

}  // namespace Tarnvale::SequenceMode
