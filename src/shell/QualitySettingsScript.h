// QualitySettingsScript: smaller textures on small screens, set once when it is created.
// A screen whose width in the device's upright (portrait) orientation, that is its
// shorter side, is below 640 pixels draws textures at a quarter of their size, below
// 1280 at half; larger screens keep the texture limit as it is.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class QualitySettingsScript : public Engine::Component {
 public:
  static constexpr int QUARTER_SIZE_BELOW = 640;
  static constexpr int HALF_SIZE_BELOW = 1280;

 protected:
  void Awake() override;
};

}  // namespace Tarnvale
