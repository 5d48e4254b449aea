// Moves a UI element to another parent on screens narrower than 16:9 (compared without
// a margin), keeping its anchored position: the element then sits at the same offset
// from the new parent's anchors. Acts once, on its first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tarnvale {

class AspectRatioAnchorScript : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> alternativeParent;  // set in the scene

 protected:
  void Start() override;
};

}  // namespace Tarnvale
