/*
 * Start switches input off and runs InitCoroutine, which announces the opening and switches input
 * on again. A LevelSelected event from a button then switches it off, stores the level and
 * requests its scene. The region queries derive their answers from the highest unlocked level, and
 * the screen queries keep their first answer.
 */
#include "menus/levelmenu/GameControllerScript.h"

#include "menus/MenuLinks.h"
#include "menus/levelmenu/LevelButtonScript.h"
#include "shell/AspectRatio.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace Tarnvale::PuzzleLevelMenu {
namespace {

using Region = GameControllerScript::Region;

// Depends on the enumerators' order, with None placed after Mountain.
bool IsRegionOfLevels(Region region) { return region >= Region::Plateau && region <= Region::Mountain; }

}  // namespace

int GameControllerScript::GetFirstLevelByRegion(Region region) {
  // Regions count from 0 and levels from 1: Desert is 1 * 5 + 1 = 6 here, and its last level is 1
  // * 5 + 5 = 10.
  return IsRegionOfLevels(region) ? static_cast<int>(region) * REGION_LEVELS + 1 : 0;
}

int GameControllerScript::GetLastLevelByRegion(Region region) {
  return IsRegionOfLevels(region) ? static_cast<int>(region) * REGION_LEVELS + REGION_LEVELS : 0;
}

Region GameControllerScript::GetLastUnlockedRegion() {
  const int m = StateControllerScript::GetMaxUnlockedLevel();
  // The limits are the last levels of the regions before: 10 still gives Desert, 11 gives
  // Heathland. RegionParentScript::Awake uses the same borders, so change both together.
  if (m > 15) return Region::Mountain;
  if (m > 10) return Region::Heathland;
  if (m > 5) return Region::Desert;
  return Region::Plateau;
}

int GameControllerScript::GetCompletedLevelNumberByRegion(Region region) const {
  const int m = StateControllerScript::GetMaxUnlockedLevel();
  // The highest unlocked level counts as not yet won. With m = 8, Desert has won 6 and 7, so 8 - 6
  // = 2, while Plateau gives 5 and Heathland 0. Mountain reaches 5 only when m goes past 20.
  switch (region) {
    case Region::Plateau:
      return m < 6 ? m - 1 : 5;
    case Region::Desert:
      return m > 10 ? 5 : m < 6 ? 0 : m - 6;
    case Region::Heathland:
      return m > 15 ? 5 : m > 10 ? m - 11 : 0;
    case Region::Mountain:
      return m > 20 ? 5 : m > 15 ? m - 16 : 0;
    case Region::None:
      break;
  }
  return 0;
}

const char* GameControllerScript::SceneOfLevel(int level) {
  return level >= 1 && level <= LAST_SMALL_LEVEL ? SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME
                                                 : SceneObjectName::PUZZLE_MODE_SCENE_NAME;
}

bool GameControllerScript::IsAboveWideThreshold() {
  // The test runs once per controller, so a later change to the threshold or the screen's shape
  // doesn't alter the answer. The other four queries work the same way.
  return Answer(isAboveWideThreshold, [this] { return AspectRatio::IsOver(wideThreshold); });
}

bool GameControllerScript::IsAboveFirstThreshold() {
  return Answer(isAboveFirstThreshold, [this] { return AspectRatio::OfScreen() > AspectRatio::Of(firstThreshold); });
}

bool GameControllerScript::IsBelowSecondThreshold() {
  return Answer(isBelowSecondThreshold, [this] { return AspectRatio::IsBelow(secondThreshold); });
}

bool GameControllerScript::IsAboveThirdThreshold() {
  return Answer(isAboveThirdThreshold,
                [this] { return AspectRatio::OfScreen() > AspectRatio::Of(thirdThreshold) - AspectRatio::MARGIN; });
}

bool GameControllerScript::IsAboveFourthThreshold() {
  return Answer(isAboveFourthThreshold, [this] { return AspectRatio::IsOver(fourthThreshold); });
}

void GameControllerScript::OnEnable() {
  AbstractGameController::OnEnable();
  // The base class runs first, then a duplicate stops here, so one choice of level isn't handled
  // twice.
  if (IsDuplicate()) return;
  subscriptions_.Add(LevelButtonScript::LevelSelected, [this](int level) { OnLevelSelected(level); });
}

void GameControllerScript::OnDisable() {
  subscriptions_.Clear();
  AbstractGameController::OnDisable();
}

void GameControllerScript::Start() {
  AbstractGameController::Start();
  if (IsDuplicate()) return;
  MenuLinks::DisableInput();
  // Drops any opening still pending before its handle is replaced.
  StopCoroutine(initCoroutine);
  initCoroutine = StartCoroutine(InitCoroutine(INITIAL_START_DELAY));
}

Engine::Routine GameControllerScript::InitCoroutine(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  // Raised while input is still off; touch is enabled only afterwards.
  StartOpening.Raise();
  MenuLinks::EnableInput();
}

void GameControllerScript::OnLevelSelected(int level) {
  MenuLinks::DisableInput();
  MenuLinks::PlayClickSound();
  StateControllerScript::SetCurrentLevel(level);
  SceneManager::ChangeScene(SceneOfLevel(level), LEVEL_SCENE_CHANGE_DELAY);
}

}  // namespace Tarnvale::PuzzleLevelMenu
