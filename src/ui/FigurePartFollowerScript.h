// Keeps a UI element on one part of a figure: every frame, once the figures have moved,
// the element is placed where the part carries its resting place and scaled as the
// part is scaled, so a label written over a button that the figure draws pops in, sinks
// and springs back with the button.
//
// The element is a child of the figure's object, anchored at the figure's origin (the
// pivot of the figure's rectangle); where the scene puts it is its place while the
// figure stands in its setup pose.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/figure/Affine2D.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class FigurePartFollowerScript : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Figure> figure;
  std::string part;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  int partIndex_ = -1;
  // The resting place in the part's own space, and the part's scale in the setup pose.
  Engine::Vec2 inPart_{};
  float setupScale_ = 1;
};

}  // namespace Tarnvale
