#include "engine/Runtime.h"

#include "engine/figure/Figure.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/world/Physics2D.h"

namespace Engine {

void InstallRuntime() {
  // Each module installs its frame-loop hooks here, in the order of the frame.
  Input::Install();
  Physics2D::Install();
  EventSystem::Install();
  // A reset empties the event system's raycasters; the UI is hit-tested in every run.
  static const GraphicRaycaster uiRaycaster;
  EventSystem::AddRaycaster(&uiRaycaster);
  Tweens::Install();
  Figure::Install();
}

}  // namespace Engine
