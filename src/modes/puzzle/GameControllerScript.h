// The puzzle scene controller's constants and scene-wide notices: the opening of the
// scene, a won level, a block placed in the guided tutorial (after it has been counted),
// a repeat of the level (the listeners reset themselves; the ground relights its fires
// only when asked) and the relighting after the repeat's popup.
#pragma once

#include "engine/core/Event.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale::PuzzleMode {

class ActionScript;

class GameControllerScript : public AbstractSingletonScript<GameControllerScript> {
 public:
  static constexpr int LIFE_MAX = 4;     // hits after which the shield's life ends
  static constexpr int ACTION_MAX = 16;  // blocks a puzzle program can hold
  static constexpr int TUTORIAL_ACTIONS = 4;
  static constexpr float SCALING_FACTOR_43 = 1.15f;
  static constexpr float SCALING_FACTOR_1 = 0.9f;
  static constexpr float SCALING_FACTOR_2 = 0.875f;

  static inline Engine::StaticEvent<> StartOpening;
  static inline Engine::StaticEvent<int> LevelWin;
  static inline Engine::StaticEvent<ActionScript*> ActionAddedInTutorial;
  static inline Engine::StaticEvent<bool> ResetLevel;  // restartFire
  static inline Engine::StaticEvent<> RestartFire;

  // Blocks placed so far in the guided tutorial.
  int TutorialActionCount() const { return tutorialActionCount; }

 protected:
  int tutorialActionCount = 0;
};

}  // namespace Tarnvale::PuzzleMode
