// Enlarges an element of Free Mode on screens narrower than 16:10, once, on its first
// frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarnvale::FreeMode {

class BelowThresholdScalerScript : public Engine::Component {
 public:
  // The local scale on a narrow screen; set in the scene.
  Engine::Vec3 modScale{1.1f, 1.1f, 1.1f};

 protected:
  void Start() override;
};

}  // namespace Tarnvale::FreeMode
