/*
 * Keeps the text key of the latest pressed action in pendingName_ and passes it to the narrator in
 * Update, so the press handler itself never speaks.
 */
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
  pendingName_.clear();
  if (NarratorScript* narrator = NarratorScript::Instance()) narrator->StopFor(this);
}

void ActionNameNarrationScript::OnActionDown(DragonAction::ActionType action) {
  // A second press before the next Update overwrites the first, and one name is said.
  pendingName_ = DragonAction::GetTextKeyFromActionType(action);
}

void ActionNameNarrationScript::Update() {
  if (pendingName_.empty()) return;
  std::string name = std::move(pendingName_);
  // A moved-from string has no guaranteed content, so it is cleared explicitly to keep the name
  // from being said again.
  pendingName_.clear();
  NarratorScript* narrator = NarratorScript::Instance();
  if (!narrator || !StateControllerScript::IsNarrationOn()) return;
  narrator->Say({std::move(name)}, this);
}

}  // namespace Tarnvale::FreeMode
