/*
 * Routes the escape key to Esc() between enabling and disabling; the call is virtual, so a derived
 * class can replace the reaction.
 */
#include "input/BackButtonScript.h"

#include "engine/core/Platform.h"
#include "input/InputManager.h"
#include "shell/SceneManager.h"

namespace Tarnvale {

void BackButtonScript::OnEnable() {
  escape_ = InputManager::KeyboardHandler::EscapeKeyDown.Subscribe([this] { Esc(); });
}

void BackButtonScript::OnDisable() { escape_.Unsubscribe(); }

void BackButtonScript::Esc() {
  if (backScene.empty())
    Engine::Platform::Quit();
  else
    SceneManager::ChangeScene(backScene, 0);
}

}  // namespace Tarnvale
