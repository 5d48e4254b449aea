// Moves an element of Sequence Mode's bottom bar, once, on its first frame: down on
// screens wider than 19:9, or, where the scene asks for it, up by `yCorrection` on
// screens narrower than 16:10, whose enlarged blocks need the room.
#pragma once

#include "engine/core/Component.h"

namespace Tarnvale::SequenceMode {

class ThresholdBottomMoverScript : public Engine::Component {
 public:
  // Set in the scene.
  bool applyScaleCorrection = false;
  float yCorrection = 20;

 protected:
  void Start() override;
};

}  // namespace Tarnvale::SequenceMode
