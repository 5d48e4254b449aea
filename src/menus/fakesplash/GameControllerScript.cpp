/*
 * Start turns input on; a click reported by InputManager turns it off, may set the current level
 * and requests the scene change. The click subscription lasts from OnEnable to OnDisable.
 */
#include "menus/fakesplash/GameControllerScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "menus/MenuLinks.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale::GameFakeSplash {

int GameControllerScript::LevelOf(const Engine::GameObject* clicked) {
  if (!clicked) return 0;
  // The whole name has to match, so "3" gives 3, while "03" and "6" both give 0.
  for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level)
    if (clicked->Name() == std::to_string(level)) return level;
  return 0;
}

void GameControllerScript::Start() { MenuLinks::EnableInput(); }

void GameControllerScript::OnEnable() {
  subscriptions_.Add(InputManager::ClickHandler::Clicked, [this](Engine::GameObject* clicked) { OnClicked(clicked); });
}

void GameControllerScript::OnDisable() { subscriptions_.Clear(); }

void GameControllerScript::OnClicked(Engine::GameObject* clicked) {
  MenuLinks::DisableInput();
  MenuLinks::PlayClickSound();
  // A result of 0 counts as false, so other clicks keep the current level as it was.
  if (const int level = LevelOf(clicked)) StateControllerScript::SetCurrentLevel(level);
  SceneManager::ChangeScene(SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME, 0);
}

}  // namespace Tarnvale::GameFakeSplash
