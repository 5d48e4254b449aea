/*
 * Does the steps of AbstractGameController that do not depend on its type T. The template calls
 * SetUpInputAndRandom at creation, the monitor and popup accessors from its guards, and HomeTarget
 * when the home button is clicked. The accessors look up the instance on each call and throw when
 * there is none, so callers need no null check.
 */
#include "controllers/AbstractGameController.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "shell/LocalClock.h"

namespace Tarnvale::GameControllerSteps {

void SetUpInputAndRandom() {
  Engine::Input::SetMultiTouchEnabled(false);
  // The mask keeps the fast-changing low bits of the clock, so runs started at different moments
  // normally get different seeds.
  Engine::Random::InitState(static_cast<std::uint32_t>(LocalClock::NowTicks() & 0xFFFFFFFF));
}

const char* HomeTarget(const std::string& sceneName) {
  if (sceneName == SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME ||
      sceneName == SceneObjectName::PUZZLE_MODE_SCENE_NAME)
    return SceneObjectName::PUZZLE_LEVEL_SCENE_NAME;
  return SceneObjectName::SPLASH_SCENE_NAME;
}

HeadphoneControllerScript& Headphones() {
  auto* monitor = HeadphoneControllerScript::Instance();
  if (!monitor) throw std::runtime_error("The scene doesn't have a Headphone Controller.");
  return *monitor;
}

DeviceVolumeControllerScript& DeviceVolume() {
  auto* monitor = DeviceVolumeControllerScript::Instance();
  if (!monitor) throw std::runtime_error("The scene doesn't have a Device Volume Controller.");
  return *monitor;
}

HeadphonesPopupPanelScript& HeadphonesPopup() {
  auto* panel = HeadphonesPopupPanelScript::Instance();
  if (!panel) throw std::runtime_error("The scene doesn't have a Headphones Popup.");
  return *panel;
}

VolumePopupPanelScript& VolumePopup() {
  auto* panel = VolumePopupPanelScript::Instance();
  if (!panel) throw std::runtime_error("The scene doesn't have a Volume Popup.");
  return *panel;
}

}  // namespace Tarnvale::GameControllerSteps
