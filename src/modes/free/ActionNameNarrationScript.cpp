#include "modes/free/ActionNameNarrationScript.h"

#include "audio/NarratorScript.h"
#include "modes/free/ActionScript.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale::FreeMode {

void ActionNameNarrationScript::OnEnable() {
  subscriptions_.Add(ActionScript::ActionDown, [this](DragonAction::ActionType action) { OnActionDown(action); });
}

void ActionNameNarrationScript::OnDisable() {
  subscriptions_.Clear();
  if (NarratorScript* narrator = NarratorScript::Instance()) narrator->StopFor(this);
}

void ActionNameNarrationScript::OnActionDown(DragonAction::ActionType action) {
  NarratorScript* narrator = NarratorScript::Instance();
  if (!narrator || !StateControllerScript::IsNarrationOn()) return;
  const std::string key = DragonAction::GetTextKeyFromActionType(action);
  if (key.empty()) return;
  narrator->Say({key}, this);
}

}  // namespace Tarnvale::FreeMode
