#include "engine/Runtime.h"

#include "engine/figure/Figure.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace Engine {

void InstallRuntime() {
  // Each module installs its frame-loop hooks here, in the order of the frame.
  Input::Install();
  EventSystem::Install();
  Tweens::Install();
  Figure::Install();
}

}  // namespace Engine
