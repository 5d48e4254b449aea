// The scenes of the build, in build order: what the app can load by name.
#pragma once

namespace Tarnvale::Scenes {

void RegisterScenes();

}  // namespace Tarnvale::Scenes
