// DisplaySettings: how long the screen may stay on without input (the sleep timeout)
// and the texture limit (how many times textures are halved: 0 full size, 1 half,
// 2 quarter). The app sets them; the platform installs an Applier (see
// PlatformServices), which is told the current values at once and every change after.
// Without one the values are kept for the app to read, and the first change says in the
// log that nothing applies them.
#pragma once

#include <memory>

namespace Engine {

class DisplaySettings {
 public:
  // Sleep timeouts that are not a number of seconds.
  static constexpr int NEVER_SLEEP = -1;
  static constexpr int SYSTEM_SETTING = -2;

  class Applier {
   public:
    virtual ~Applier() = default;
    virtual void ApplySleepTimeout(int timeout) = 0;
    virtual void ApplyTextureLimit(int limit) = 0;
  };

  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
  static int TextureLimit();
  // Clamped to 0..3.
  static void SetTextureLimit(int limit);

  static void Install(std::shared_ptr<Applier> applier);
};

}  // namespace Engine
