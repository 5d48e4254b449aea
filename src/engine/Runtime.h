// Wires the modules of the runtime layer into the frame loop and registers the UI's hit
// testing. InstallPlatform calls it (a backend at start-up, the test harness on every
// reset); it is safe to call again.
#pragma once

namespace Engine {

void InstallRuntime();

}  // namespace Engine
