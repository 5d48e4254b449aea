// The schematic of the dragon's parts in Free Mode: while a button is held it highlights
// the parts of the toy that the action moves.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "signalling/DragonAction.h"

namespace Engine {
class Figure;
}

namespace Tarnvale::FreeMode {

class SelectionScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  // Each slot's highlight is the attachment of the slot's own name.
  static constexpr const char* LEGS_SLOT = "drago-zampe";
  static constexpr const char* WINGS_SLOT = "drago-ali";
  static constexpr const char* BODY_SLOT = "drago-corpo";
  static constexpr const char* HEAD_SLOT = "drago-testa";
  static constexpr const char* TAIL_SLOT = "drago-coda";
  static constexpr const char* SENSOR_SLOT = "sensore";

  // Set in the scene.
  Engine::Ref<Engine::Figure> mySkel;

  // The slots highlighted for an action.
  static std::vector<const char*> HighlightedSlots(DragonAction::ActionType action);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActionDown(DragonAction::ActionType action);
  void OnActionUp();

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
