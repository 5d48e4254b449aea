// The puzzle scene controller. It selects the level as the scene is created, opens the
// level's start popup (the levels that teach something new have one), starts the
// opening of the scene, decides at the end of every program run whether the level is
// won or lost, rates a won level with stars, writes the progress through the progress
// store and moves on to the next level or plays the current one again. It also tells
// the puzzle components how wide the screen is.
//
// Its scene-wide notices: the opening of the scene, a won level with its stars, a block
// placed in the guided tutorial (after it has been counted), a repeat of the level (the
// listeners reset themselves; the ground relights its fires only when asked) and the
// relighting after the repeat's popup has been closed.
//
// Stars: fewer blocks than the level's minimum earn three, but on the fire levels only
// without a burn (two otherwise); fewer than its intermediate count earn two; more, one.
// The won popup's goal lines say exactly that, the third one naming the burns on every
// fire level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controllers/AbstractGameController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/puzzle/PuzzleScreenShape.h"

namespace Tarnvale::PuzzleMode {

class ActionScript;

class GameControllerScript : public AbstractGameController<GameControllerScript> {
 public:
  static constexpr int LIFE_MAX = 4;     // hits after which the shield's life ends
  static constexpr int ACTION_MAX = 16;  // blocks a puzzle program can hold
  static constexpr int TUTORIAL_ACTIONS = 4;
  static constexpr float SCALING_FACTOR_43 = 1.15f;
  static constexpr float SCALING_FACTOR_1 = 0.9f;
  static constexpr float SCALING_FACTOR_2 = 0.875f;
  // The wait between the end of a run and its popup; no new run can start meanwhile.
  static constexpr float END_LEVEL_DELAY = 0.35f;
  // The opening's delay once the start popup has been closed.
  static constexpr float AFTER_TUTORIAL_START_DELAY = 0.1f;
  static constexpr float NEXT_LEVEL_DELAY = 0.2f;

  static inline Engine::StaticEvent<> StartOpening;
  static inline Engine::StaticEvent<int> LevelWin;  // stars, 1 to 3
  static inline Engine::StaticEvent<ActionScript*> ActionAddedInTutorial;
  static inline Engine::StaticEvent<bool> ResetLevel;  // restartFire
  static inline Engine::StaticEvent<> RestartFire;
  // A lost level, with the text key of the reason its popup gives.
  static inline Engine::StaticEvent<std::string> LevelLost;

  // What a level shows before it starts.
  struct StartPopup {
    bool twoPages = false;
    const char* title = nullptr;
    const char* subtitle = nullptr;
    const char* message = nullptr;  // none: no message
    int stars = 0;
  };
  // The level a puzzle scene plays: the store's current one; `sceneLevel`, the scene's
  // own setting, when the build holds nothing but the big puzzle scene. The scene's
  // builder lays out the same level the controller selects.
  static int LevelToPlay(int sceneLevel);
  // The start popup of the selected level, if it has one.
  static std::optional<StartPopup> StartPopupOfLevel();
  // The stars a won level earns with `blocks` blocks after `hits` burns.
  static int StarsFor(int blocks, int hits);
  // The goal lines of a won level with stars.
  static std::vector<std::string> GoalCodes();

  // Scene settings.
  // The level played when the build holds nothing but the big puzzle scene.
  int level = 0;
  Engine::Vec2 fourThirdsScaleThreshold{16, 10};
  Engine::Vec2 firstScaleThreshold{16, 9};
  Engine::Vec2 secondScaleThreshold{19, 9};

  // The thresholds as set in the scene.
  PuzzleScreenShape Thresholds() const { return {fourThirdsScaleThreshold, firstScaleThreshold, secondScaleThreshold}; }
  // Worked out on first use and kept for the life of the controller.
  float ScreenAr();
  float FirstThreshold();
  float SecondThreshold();
  float FourThirdsThreshold();

  // Blocks placed so far in the guided tutorial.
  int TutorialActionCount() const { return tutorialActionCount; }
  // The next closing of the tutorial popup is the first of the scene.
  bool IsFirstTutorialClose() const { return isFirstTutorialClose; }
  // A repeat waits for its popup to close before the fires are lit again.
  bool IsLevelRepeat() const { return isLevelRepeat; }

  // Plays the level again from the start; `repeatAfterEnd` when the won popup asked.
  void OnRepeatLevel(bool repeatAfterEnd);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  int tutorialActionCount = 0;

 private:
  Engine::Routine InitCoroutine(float delay);
  Engine::Routine EndLevelCoroutine();
  Engine::Routine LifeEndedCoroutine();

  void StartOpeningSequence(float delay);
  void StartEndSequence(Engine::Routine routine);
  void OnContainerReady();
  void OnTutorialPopupClose();
  void OnActionAdded(ActionScript* block);
  void OnLevelWin(int stars);
  void OnPopupButtonClicked();
  void OnNextLevel();
  void CheckEndLevel();
  void LoseLevel(const char* subtitleCode);
  void LevelWon();
  void OpenStartPopup(const StartPopup& popup, bool immediately, bool darkenBackgroundImmediately);

  bool isFirstTutorialClose = false;
  bool isLevelRepeat = false;
  Engine::RoutineHandle initCoroutine;
  Engine::RoutineHandle endLevelCoroutine;

  std::optional<float> screenAr_;
  std::optional<float> firstThreshold_;
  std::optional<float> secondThreshold_;
  std::optional<float> fourThirdsThreshold_;

  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
