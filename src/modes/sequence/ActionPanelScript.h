// The palette: the blocks of each category, under one parent per category. It is never
// emptied: every block the program takes is replaced at once by a fresh copy, made from
// the block template, which fades in where the taken block rested.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "modes/controls/CategoriesScript.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale::SequenceMode {

class ActionScript;

class ActionPanelScript : public Engine::Component {
 public:
  // Builds a fresh block under `parent` and returns its object.
  using BlockTemplate = std::function<Engine::GameObject*(Engine::GameObject* parent)>;

  // Set in the scene: the parents of the blocks of each category, and the template.
  Engine::Ref<Engine::GameObject> movements;
  Engine::Ref<Engine::GameObject> engines;
  Engine::Ref<Engine::GameObject> actions;
  Engine::Ref<Engine::GameObject> reactions;
  BlockTemplate actionBlockTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActionAdded(ActionScript* block);
  Engine::GameObject* ParentOf(CategoriesScript::Category category) const;

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
