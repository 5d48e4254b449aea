#include "engine/Runtime.h"

#include "engine/tween/Tweens.h"

namespace Engine {

void InstallRuntime() {
  // Each module installs its frame-loop hooks here, in the order of the frame.
  Tweens::Install();
}

}  // namespace Engine
