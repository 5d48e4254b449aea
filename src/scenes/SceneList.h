// The scenes of the build, in build order: what the app can load by name.
#pragma once

namespace Tarnvale {

void RegisterScenes();

}  // namespace Tarnvale
