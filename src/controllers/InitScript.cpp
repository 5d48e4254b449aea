/*
 * Runs the base's Awake first and then asks IsDuplicate, so a duplicate returns before any Init
 * call.
 */
#include "controllers/InitScript.h"

#include "input/InputManager.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneManager.h"

namespace Tarnvale {

void InitScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  SceneManager::Init();
  InputManager::Init();
  LocalizationManager::Init();
}

}  // namespace Tarnvale
