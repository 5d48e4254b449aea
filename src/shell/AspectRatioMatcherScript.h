// Makes the canvas scaler on its object fit the screen by the side that limits the
// layout: the height on screens up to 16:9 (so nothing is cut at the top and bottom),
// the width on wider ones. Acts once, on its first frame.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale {

class AspectRatioMatcherScript : public Engine::Component {
 protected:
  // Throws std::runtime_error "Aspect ratio matcher <name> has no canvas scaler."
  void Start() override;
};

}  // namespace Tarnvale
