// ScreenBoundsScript: walls just outside what the main camera shows, so that bodies the
// physics moves (a physics draggable thrown by the finger) cannot leave the screen. On
// its first frame it moves its object to the camera and adds four 2D box colliders, 2
// units thick, along the four edges of the view.
#pragma once

#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class ScreenBoundsScript : public AbstractSingletonScript<ScreenBoundsScript> {
 public:
  static constexpr float THICKNESS = 2;

 protected:
  // Throws std::runtime_error "The scene doesn't have a main camera." without one.
  void Start() override;
};

}  // namespace Tarnvale
