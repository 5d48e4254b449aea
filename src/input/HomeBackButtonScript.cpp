/*
 * Looks the home button up by name at each back press; a scene without one ignores the key.
 */
#include "input/HomeBackButtonScript.h"

#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale {

void HomeBackButtonScript::Esc() {
  if (!InputManager::TouchEvents()) return;
  if (Engine::GameObject* home = Engine::GameObject::Find(SceneObjectName::HOME_BUTTON))
    InputManager::ClickHandler::Click(home);
}

}  // namespace Tarnvale
