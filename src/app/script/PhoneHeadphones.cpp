/*
 * Picks between a bare change of the plugged state and a full plug or unplug, by whether a monitor
 * instance exists.
 */
#include "app/script/PhoneHeadphones.h"

#include "engine/backend/headless/Device.h"
#include "engine/core/GameObject.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Scripting {

void PlugHeadphones(bool plugged) {
  using Engine::Headless::Device;
  auto* monitor = HeadphoneControllerScript::Instance();
  if (!monitor) {
    Device::SetHeadsetPlugged(plugged);
    return;
  }
  // Set before the plug or unplug below, so the notice finds the current monitor's object.
  Device::SetPlugNoticeTarget(monitor->gameObject().Name(), HeadphoneControllerScript::STATE_CHANGE_HANDLER);
  if (plugged)
    Device::PlugHeadset();
  else
    Device::UnplugHeadset();
}

}  // namespace Tarnvale::Scripting
