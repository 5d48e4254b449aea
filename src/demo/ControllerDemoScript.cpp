/*
 * Start shuts off touch and launches the Opening routine, which turns touch back on after the
 * delay and then sets the ready flag. Separately, Update rebuilds both labels every frame from the
 * shared headset and volume steps, so they are already live while input is off.
 */
#include "demo/ControllerDemoScript.h"

#include <cmath>
#include <string>

namespace Tarnvale::Demo {
namespace {

std::string HeadsetLine(bool connected) {
  return connected ? "HEADPHONES: IN (THE TOY CANNOT HEAR)" : "HEADPHONES: OUT";
}

// The percentages are rounded but the side comes from overThreshold, so a volume just under the
// threshold can show the same number with BELOW.
std::string VolumeLine(float volume, bool overThreshold) {
  const int percent = static_cast<int>(std::lround(volume * 100));
  const int needed = static_cast<int>(std::lround(ControllerDemoScript::VOLUME_THRESHOLD * 100));
  return "VOLUME: " + std::to_string(percent) + " % (" + (overThreshold ? "AT LEAST " : "BELOW ") +
         std::to_string(needed) + " %)";
}

}  // namespace

void ControllerDemoScript::Start() {
  AbstractGameController::Start();
  if (IsDuplicate()) return;
  InputManager::DisableCameraTouch();
  InputManager::DisableTouch();
  // The base reads the volume only without headphones; the label wants it in any case.
  GameControllerSteps::DeviceVolume().GetVolumeLevel();
  StartCoroutine(Opening());
}

Engine::Routine ControllerDemoScript::Opening() {
  co_await Engine::WaitForSeconds(INITIAL_START_DELAY);
  InputManager::EnableTouch();
  InputManager::EnableCameraTouch();
  ready_ = true;
}

void ControllerDemoScript::Update() {
  if (auto* text = headsetText.Get()) text->text = HeadsetLine(GameControllerSteps::Headphones().HeadsetConnected());
  if (auto* text = volumeText.Get())
    text->text = VolumeLine(GameControllerSteps::DeviceVolume().CurrentVolume(), isVolumeOverThreshold);
}

}  // namespace Tarnvale::Demo
