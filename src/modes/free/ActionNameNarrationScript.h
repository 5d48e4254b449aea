// Says the name of the action the instruction line shows: when a button goes down, the
// narrator reads the action's name (its text key's clip), unless the narration is
// switched off. The signal of the press keeps priority, so the name follows it; the name
// is handed to the narrator on the next frame, once the press has sent its signal.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "signalling/DragonAction.h"

namespace Tarnvale::FreeMode {

class ActionNameNarrationScript : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnActionDown(DragonAction::ActionType action);

  std::string pendingName_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
