// Renderer: what draws a world object (an object outside the UI canvas), with the box
// it covers in world space and a colour. The component's enabled flag is its on/off
// switch: a disabled renderer draws nothing. Later siblings and higher sorting orders
// draw on top; the world raycaster reads the sorting order too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Bounds.h"

namespace Engine {

class Renderer : public Component {
 public:
  int sortingOrder = 0;

  virtual Bounds GetBounds() const = 0;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace Engine
