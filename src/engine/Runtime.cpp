#include "engine/Runtime.h"

#include "engine/figure/Figure.h"

namespace Engine {

void InstallRuntime() {
  // Each module installs its frame-loop hooks here, in the order of the frame.
  Figure::Install();
}

}  // namespace Engine
