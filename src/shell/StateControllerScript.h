// The child's progress between runs: the highest unlocked puzzle level, the stars of
// each level, the level the puzzle scene opens next and whether the Free Mode and
// Sequence Mode introductions have been shown, and whether the narrator reads the popups
// aloud. A thin layer over Engine::Prefs that
// fixes the keys and defaults, and the rule that progress never goes backwards.
#pragma once

#include <string>

#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class StateControllerScript : public AbstractSingletonScript<StateControllerScript> {
 public:
  static constexpr const char* MAX_UNLOCKED_LEVEL = "MaxLevel";
  // Followed by the level number in decimal: "LevelStar5".
  static constexpr const char* LEVEL_STAR = "LevelStar";
  static constexpr const char* CURRENT_LEVEL = "CurrentLevel";
  static constexpr const char* FREE_MODE_TUTORIAL = "FreeModeTutorial";
  static constexpr const char* SEQUENCE_MODE_TUTORIAL = "SequenceModeTutorial";
  // 1 (or absent) while the popups read themselves aloud, 0 once switched off.
  static constexpr const char* NARRATION = "Narration";

  // 1 on a fresh install; 21 once the last level has been won.
  static int GetMaxUnlockedLevel();
  // Only a higher level is written.
  static void SetMaxUnlockedLevel(int level);

  static std::string LevelStarKey(int level);
  static int GetLevelStar(int level);
  // Only more stars are written: a replay with fewer keeps the better result.
  static void SetLevelStar(int level, int stars);

  // 0 until a level has been chosen.
  static int GetCurrentLevel();
  // 0 and negative levels leave the stored one unchanged.
  static void SetCurrentLevel(int level);

  // On on a fresh install.
  static bool IsNarrationOn();
  static void SetNarrationOn(bool on);

  // Clears levels and stars; the tutorial flags and the narration switch stay.
  static void DeleteLevelInfo();

  bool GetGameStateByKey(const std::string& stateKey) const;
  void UpdateState(const std::string& stateKey, bool value);
  void DeleteAllPrefs();
};

}  // namespace Tarnvale
