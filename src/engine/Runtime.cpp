#include "engine/Runtime.h"

namespace Engine {

void InstallRuntime() {
  // Each module installs its frame-loop hooks here, in the order of the frame.
}

}  // namespace Engine
