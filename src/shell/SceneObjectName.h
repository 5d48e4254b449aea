// The names of the app's scenes and of the well-known objects that components compare a
// clicked or dropped object's name against.
#pragma once

namespace Tarnvale {

struct SceneObjectName {
  static constexpr const char* SPLASH_SCENE_NAME = "SplashScene";
  static constexpr const char* FREE_MODE_SCENE_NAME = "FreeMode";
  static constexpr const char* SEQUENCE_MODE_SCENE_NAME = "SequenceMode";
  static constexpr const char* PUZZLE_MODE_SCENE_NAME = "PuzzleScene";
  static constexpr const char* PUZZLE_MODE_SMALL_SCENE_NAME = "PuzzleSceneSmall";
  static constexpr const char* PUZZLE_LEVEL_SCENE_NAME = "PuzzleLevelMenu";

  static constexpr const char* DEBUG_BUTTON = "DebugButton";
  static constexpr const char* HOME_BUTTON = "HomeButton";
  static constexpr const char* VOLUME_BUTTON = "VolumeButton";
  static constexpr const char* STOP_BUTTON = "StopButton";
  static constexpr const char* ACTION_BUTTON = "ActionButton";
  static constexpr const char* PROGRAM_DROP_AREA = "Sequence";
};

}  // namespace Tarnvale
