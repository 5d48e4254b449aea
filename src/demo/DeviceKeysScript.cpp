#include "demo/DeviceKeysScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/device/AdjustableVolume.h"
#include "engine/device/PlatformMessages.h"
#include "engine/input/Input.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Demo {
namespace {

void ToggleHeadset() {
  auto* monitor = HeadphoneControllerScript::Instance();
  if (!monitor) return;
  // Through the notice path of a phone, so the monitor announces it as it would there.
  const char* notice = monitor->HeadsetConnected() ? "0" : HeadphoneControllerScript::PLUGGED_IN;
  Engine::PlatformMessages::Send(monitor->gameObject().Name(), HeadphoneControllerScript::STATE_CHANGE_HANDLER, notice);
}

void SetMediaLevel(float level) {
  if (auto* volume = dynamic_cast<Engine::AdjustableVolume*>(&Engine::SystemVolume::Current()))
    volume->SetLevel(Engine::AudioStream::Music, level);
}

}  // namespace

void DeviceKeysScript::Update() {
  // A child's run hears only the real sound path.
  if (!Engine::Platform::IsDevelopmentBuild()) return;
  if (Engine::Input::GetKeyDown(HEADSET_KEY)) ToggleHeadset();
  if (Engine::Input::GetKeyDown(VOLUME_DOWN_KEY)) SetMediaLevel(LOW_LEVEL);
  if (Engine::Input::GetKeyDown(VOLUME_UP_KEY)) SetMediaLevel(FULL_LEVEL);
}

}  // namespace Tarnvale::Demo
