// DeviceKeysScript: keys that act out what a phone's user does to the sound path, for a
// developer at a desktop who wants to see the warnings without plugging anything in.
// HEADSET_KEY plugs or unplugs the headphones (the plug notice a phone sends to the
// headset monitor); VOLUME_DOWN_KEY lowers the media volume to LOW_LEVEL and
// VOLUME_UP_KEY turns it up to full, until the sound server next reports the real one.
// The keys act only in a development run (a debug build, or --development): a child's
// run follows the real headphones and volume alone. The volume keys act only where the
// volume service can be adjusted (the desktop's and the headless one), the headset key
// only while the scene has a headset monitor.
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
