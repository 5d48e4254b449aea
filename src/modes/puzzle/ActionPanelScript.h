// The palette of the puzzle scene. It is never emptied: every block the program takes
// is replaced at once by a fresh copy, made from the block template, which fades in
// where the taken block rested, under the taken block's name. In the guided tutorial the
// copy is takeable only when it is the block the level expects next.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale::PuzzleMode {

class ActionScript;

class ActionPanelScript : public AbstractSingletonScript<ActionPanelScript> {
 public:
  // Builds a fresh block under `parent` and returns its object.
  using BlockTemplate = std::function<Engine::GameObject*(Engine::GameObject* parent)>;

  // Set in the scene: the parent of the palette's blocks, and the template.
  Engine::Ref<Engine::GameObject> actions;
  BlockTemplate actionBlockTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReplaceBlock(const ActionScript& taken, bool enabled);

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
