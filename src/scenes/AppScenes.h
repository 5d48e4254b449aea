// The scenes of the app by name, each registered with its builder.
#pragma once

#include <array>

#include "shell/SceneObjectName.h"

namespace Tarnvale::Scenes {

inline constexpr std::array<const char*, 6> APP_SCENE_NAMES = {
    SceneObjectName::SPLASH_SCENE_NAME,
    SceneObjectName::FREE_MODE_SCENE_NAME,
    SceneObjectName::SEQUENCE_MODE_SCENE_NAME,
    SceneObjectName::PUZZLE_LEVEL_SCENE_NAME,
    SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME,
    SceneObjectName::PUZZLE_MODE_SCENE_NAME,
};

// Registers every scene of the app, the main menu first.
void RegisterAppScenes();

}  // namespace Tarnvale::Scenes
