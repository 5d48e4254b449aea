// DeviceKeysScript: keys that act out what a phone's user does to the sound path, for
// the desktop, which has neither a headset jack nor a volume rocker that the app can
// follow. HEADSET_KEY plugs or unplugs the headphones (the plug notice a phone sends to
// the headset monitor); VOLUME_DOWN_KEY lowers the media volume to LOW_LEVEL and
// VOLUME_UP_KEY turns it up to full. The volume keys act only where the volume service
// can be adjusted (the desktop's and the headless one), the headset key only while the
// scene has a headset monitor.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace Tarnvale::Demo {

class DeviceKeysScript : public Engine::Component {
 public:
  static constexpr Engine::Key HEADSET_KEY = Engine::Key::H;
  static constexpr Engine::Key VOLUME_DOWN_KEY = Engine::Key::V;
  static constexpr Engine::Key VOLUME_UP_KEY = Engine::Key::U;
  static constexpr float LOW_LEVEL = 0.3f;
  static constexpr float FULL_LEVEL = 1.0f;

 protected:
  void Update() override;
};

}  // namespace Tarnvale::Demo
