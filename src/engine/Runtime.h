// Wires the modules of the runtime layer into the frame loop. InstallPlatform calls it
// (a backend at start-up, the test harness on every reset); it is safe to call again.
#pragma once

namespace Engine {

void InstallRuntime();

}  // namespace Engine
