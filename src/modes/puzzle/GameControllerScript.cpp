/*
 * Runs one puzzle level from scene start to its end popup, mostly by reacting to events. Start
 * either opens the level's start popup, whose first closing schedules StartOpening, or schedules
 * StartOpening itself. The end of a program run and the end of the shield's life both arrive as
 * events, wait in a coroutine and then lead to a won or a lost popup. Touch input goes off before
 * these waits and comes back once the container is ready or the end popup has been opened. The
 * level selected in GameInfo is the state nearly every decision here rests on, so Awake has to
 * select it first.
 */
#include "modes/puzzle/GameControllerScript.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "audio/ButtonClickSoundControllerScript.h"
#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/core/Scene.h"
#include "input/InputManager.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/PuzzleUiScript.h"
#include "modes/puzzle/SceneLinks.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale::PuzzleMode {
namespace {

void DisableInput() {
  InputManager::DisableTouch();
  InputManager::DisableCameraTouch();
}

void EnableInput() {
  InputManager::EnableTouch();
  InputManager::EnableCameraTouch();
}

// The click sound is optional: a scene without the sound controller stays silent instead of
// failing, unlike the lookups below.
void PlayClickSound() {
  if (auto* clicks = ButtonClickSoundControllerScript::Instance()) clicks->PlayClickSound();
}

// This lookup and the three after it throw when their component is missing, because a result can't
// be judged without it. They run only when a value is needed, so a fire level never asks for the
// ground here.
GroundScript& Ground() {
  auto* ground = GroundScript::Instance();
  if (!ground) throw std::runtime_error("The scene doesn't have a Ground.");
  return *ground;
}

// Life() is read as the number of hits taken, not the life left: 0 means the shield was never
// burnt.
int Hits() {
  auto* shield = ShieldScript::Instance();
  if (!shield) throw std::runtime_error("The scene doesn't have a Shield.");
  return shield->Life();
}

int FiresBurning() {
  auto* counter = FireCounterScript::Instance();
  if (!counter) throw std::runtime_error("The scene doesn't have a Fire Counter.");
  return counter->FireCount();
}

int BlocksInProgram() {
  auto* program = SequenceScript::Instance();
  if (!program) throw std::runtime_error("The scene doesn't have a Puzzle Mode Sequence.");
  return program->InstructionsCount();
}

}  // namespace

// Each test matches a single level number, so their order doesn't matter: levels 1, 2, 3, 4, 6, 8,
// 11, 16 and 17 have a popup, the rest, 0 included, have none. The answer follows the selected
// level and isn't stored, so a repeat and a popup closing simply ask again.
std::optional<GameControllerScript::StartPopup> GameControllerScript::StartPopupOfLevel() {
  using K = TextKeys;
  if (GameInfo::IsGuidedTutorial())
    return StartPopup{true, K::GAME_MODE, K::POPUP_INTRO_TUTORIAL_SUBTITLE, K::POPUP_INTRO_TUTORIAL_MESSAGGE, 0};
  // Popups with one text carry its key in the subtitle field and leave the message null, which
  // OpenStartPopup turns into an empty string.
  if (GameInfo::IsForestTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_FOREST_TITLE, K::POPUP_TUTORIAL_FOREST_MESSAGE, nullptr, 0};
  if (GameInfo::IsMountainTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_MOUNTAINS_TITLE, K::POPUP_TUTORIAL_MOUNTAINS_MESSAGE, nullptr, 0};
  if (GameInfo::IsPointTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_POINTS_TITLE, K::POPUP_TUTORIAL_POINTS_MESSAGE, nullptr, 3};
  if (GameInfo::IsFireTutorialLevel())
    return StartPopup{true, K::POPUP_TUTORIAL_FIRES_TITLE, K::POPUP_TUTORIAL_FIRES_MESSAGE, nullptr, 0};
  if (GameInfo::IsGoalTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_GOAL_TITLE, K::POPUP_TUTORIAL_GOAL_MESSAGE, nullptr, 0};
  if (GameInfo::IsMultipleFiresTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_MULTIPLE_FIRES_TITLE, K::POPUP_TUTORIAL_MULTIPLE_FIRES_MESSAGE, nullptr,
                      0};
  if (GameInfo::IsExtendedFiresTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_EXTENDED_FIRES_TITLE, K::POPUP_TUTORIAL_EXTENDED_FIRES_MESSAGE, nullptr,
                      0};
  // Shares its title with the level 16 popup and differs only in the text below it.
  if (GameInfo::IsMomentFiresTutorialLevel())
    return StartPopup{false, K::POPUP_TUTORIAL_EXTENDED_FIRES_TITLE, K::POPUP_TUTORIAL_EXTENDED_FIRES_MESSAGE_2,
                      nullptr, 0};
  return std::nullopt;
}

// Both limits are exclusive, and hits matter only below the first one. With a minimum of 6 and an
// intermediate count of 9, 5 blocks earn 3 stars, or 2 on a fire level after one hit; 6 to 8
// blocks earn 2 and 9 earn 1.
int GameControllerScript::StarsFor(int blocks, int hits) {
  if (blocks < GameInfo::MinimumNumberOfStep()) return GameInfo::IsGoalLevel() || hits == 0 ? 3 : 2;
  if (blocks < GameInfo::IntermediateNumberOfStep()) return 2;
  return 1;
}

// The third line tells what three stars take: on a fire level that includes getting
// through without a burn, whatever the level.
std::vector<std::string> GameControllerScript::GoalCodes() {
  return {TextKeys::POPUP_GOAL_1, TextKeys::POPUP_GOAL_2,
          GameInfo::IsGoalLevel() ? TextKeys::POPUP_GOAL_3 : TextKeys::POPUP_GOAL_3_SHIELD};
}

float GameControllerScript::ScreenAr() {
  if (!screenAr_) screenAr_ = PuzzleScreenShape::ScreenAr();
  return *screenAr_;
}

// Changing a threshold setting after its first read has no effect on the value returned here; the
// same holds for the other two.
float GameControllerScript::FirstThreshold() {
  if (!firstThreshold_) firstThreshold_ = Thresholds().FirstThreshold();
  return *firstThreshold_;
}

float GameControllerScript::SecondThreshold() {
  if (!secondThreshold_) secondThreshold_ = Thresholds().SecondThreshold();
  return *secondThreshold_;
}

float GameControllerScript::FourThirdsThreshold() {
  if (!fourThirdsThreshold_) fourThirdsThreshold_ = Thresholds().FourThirdsThreshold();
  return *fourThirdsThreshold_;
}

int GameControllerScript::LevelToPlay(int sceneLevel) {
  const bool onlyTheBigScene = Engine::Scenes::SceneCountInBuildSettings() == 1 &&
                               Engine::Scenes::ActiveScene().Name() == SceneObjectName::PUZZLE_MODE_SCENE_NAME;
  return onlyTheBigScene ? sceneLevel : StateControllerScript::GetCurrentLevel();
}

// The level is selected before any other component of the scene reads it.
void GameControllerScript::Awake() {
  AbstractGameController::Awake();
  // A duplicate must leave before SetLevel, which rewrites the description shared by the whole
  // scene and may draw a new random ground kind.
  if (IsDuplicate()) return;
  GameInfo::SetLevel(LevelToPlay(level));
}

void GameControllerScript::OnEnable() {
  AbstractGameController::OnEnable();
  // A duplicate that subscribed would handle every event a second time, for instance counting each
  // tutorial block twice.
  if (IsDuplicate()) return;
  subscriptions_.Add(PuzzleContainerScript::ContainerReady, [this] { OnContainerReady(); });
  subscriptions_.Add(GroundScript::LastActionExecuted, [this] { StartEndSequence(EndLevelCoroutine()); });
  subscriptions_.Add(ShieldScript::LifeEnded, [this] { StartEndSequence(LifeEndedCoroutine()); });
  subscriptions_.Add(EndLevelPopupPanelScript::NextLevel, [this] { OnNextLevel(); });
  subscriptions_.Add(EndLevelPopupPanelScript::ReplayAndResetLevel, [this] { OnRepeatLevel(true); });
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript* block) { OnActionAdded(block); });
  subscriptions_.Add(TutorialPopupPanelScript::TutorialPopupClose, [this] { OnTutorialPopupClose(); });
  subscriptions_.Add(PuzzleUiScript::RepeatClick, [this] {
    PlayClickSound();
    OnRepeatLevel(false);
  });
  subscriptions_.Add(UpperUiScript::PopupButtonClicked, [this] { OnPopupButtonClicked(); });
  // The controller listens to its own event: this is how a win with stars unlocks the next level,
  // since LevelWon doesn't do so itself on that path.
  subscriptions_.Add(LevelWin, [this](int stars) { OnLevelWin(stars); });
}

void GameControllerScript::OnDisable() {
  // The handlers capture this, so they must not stay subscribed once the controller is disabled.
  subscriptions_.Clear();
  AbstractGameController::OnDisable();
}

void GameControllerScript::Start() {
  AbstractGameController::Start();
  if (IsDuplicate()) return;
  DisableInput();
  isFirstTutorialClose = true;
  if (const auto popup = StartPopupOfLevel()) {
    OpenStartPopup(*popup, true, false);
    // Only the popup takes taps: the rest of the scene has not opened yet.
    EnableInput();
    return;
  }
  StartOpeningSequence(INITIAL_START_DELAY);
}

// With immediately set, darkenBackgroundImmediately is ignored; it matters only for the popups
// that open on a repeat.
void GameControllerScript::OpenStartPopup(const StartPopup& popup, bool immediately, bool darkenBackgroundImmediately) {
  TutorialPopupPanelScript& panel = SceneLinks::TutorialPopup();
  const std::string message = popup.message ? popup.message : "";
  if (popup.twoPages) {
    if (immediately)
      panel.OpenTutorialFirstPopupImmediately(popup.title, popup.subtitle, message, popup.stars);
    else
      panel.OpenTutorialFirstPopup(popup.title, popup.subtitle, message, darkenBackgroundImmediately, popup.stars);
  } else {
    if (immediately)
      panel.OpenIntroPopupImmediately(popup.title, popup.subtitle, message, popup.stars);
    else
      panel.OpenIntroPopup(popup.title, popup.subtitle, message, darkenBackgroundImmediately, popup.stars);
  }
}

void GameControllerScript::StartOpeningSequence(float delay) {
  StopCoroutine(initCoroutine);
  initCoroutine = StartCoroutine(InitCoroutine(delay));
}

Engine::Routine GameControllerScript::InitCoroutine(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  StartOpening.Raise();
}

// Gives back the input taken before the opening. On that path nothing else in the controller does,
// so touch stays off until this event arrives.
void GameControllerScript::OnContainerReady() { EnableInput(); }

// Two flags tell what a closing means. When neither is set, as for a popup the player reopened
// later from the upper bar, closing it changes nothing.
void GameControllerScript::OnTutorialPopupClose() {
  if (isFirstTutorialClose) {
    isFirstTutorialClose = false;
    // A level without a start popup was already opened by Start. Its first closing belongs to a
    // popup the player asked for and must not open the scene again.
    if (StartPopupOfLevel()) {
      DisableInput();
      StartOpeningSequence(AFTER_TUTORIAL_START_DELAY);
    }
  }
  if (isLevelRepeat) {
    // Cleared before the event, so a listener that asks IsLevelRepeat already gets false.
    isLevelRepeat = false;
    RestartFire.Raise();
  }
}

void GameControllerScript::OnActionAdded(ActionScript* block) {
  if (!GameInfo::IsGuidedTutorial()) return;
  ++tutorialActionCount;
  ActionAddedInTutorial.Raise(block);
}

// No new run can start while the popup is on its way; the popup takes the taps after.
void GameControllerScript::StartEndSequence(Engine::Routine routine) {
  DisableInput();
  // If the last action and the end of life are both reported within the delay, the later one
  // replaces the earlier and only one popup opens.
  StopCoroutine(endLevelCoroutine);
  endLevelCoroutine = StartCoroutine(std::move(routine));
}

Engine::Routine GameControllerScript::EndLevelCoroutine() {
  co_await Engine::WaitForSeconds(END_LEVEL_DELAY);
  CheckEndLevel();
  // Input returns only after the popup has been opened, so no tap can reach the scene in between.
  EnableInput();
}

// Losing all life loses the level outright: neither the goal tile nor the remaining fires are
// looked at.
Engine::Routine GameControllerScript::LifeEndedCoroutine() {
  co_await Engine::WaitForSeconds(END_LEVEL_DELAY);
  LoseLevel(TextKeys::POPUP_LEVEL_LOST_LIFE_MESSAGE);
  EnableInput();
}

// Goal levels are judged by the final tile alone and the others by the fires alone. Both are read
// after the delay, so they must still show the end of the run by then.
void GameControllerScript::CheckEndLevel() {
  if (GameInfo::IsGoalLevel()) {
    if (Ground().CurrentTileIndex() == GameInfo::GoalTile())
      LevelWon();
    else
      LoseLevel(TextKeys::POPUP_LEVEL_LOST_GOAL_MESSAGE);
  } else if (FiresBurning() <= 0) {
    LevelWon();
  } else {
    LoseLevel(TextKeys::POPUP_LEVEL_LOST_FIRES_MESSAGE);
  }
}

void GameControllerScript::LoseLevel(const char* subtitleCode) {
  AudioManager::SfxPlayer().Play(SfxKeys::NEGATIVE_POPUP);
  SceneLinks::EndLevelPopup().OpenSingleButtonLevelPopup(TextKeys::POPUP_LEVEL_LOST_TITLE, subtitleCode, 0, {});
  LevelLost.Raise(subtitleCode);
}

void GameControllerScript::LevelWon() {
  AudioManager::SfxPlayer().Play(SfxKeys::POSITIVE_POPUP);
  const int won = GameInfo::Level();
  // Levels 1 to 3 give no stars, so LevelWin isn't raised and the next level is unlocked right
  // here: winning level 3 unlocks 4.
  if (!GameInfo::ArePointsEnabled()) {
    SceneLinks::EndLevelPopup().OpenDoubleButtonLevelPopup(TextKeys::POPUP_LEVEL_WIN_TITLE,
                                                           TextKeys::POPUP_LEVEL_WIN_MESSAGE, 0, {});
    StateControllerScript::SetMaxUnlockedLevel(won + 1);
    return;
  }
  const int stars = StarsFor(BlocksInProgram(), Hits());
  SceneLinks::EndLevelPopup().OpenDoubleButtonLevelPopup(TextKeys::POPUP_LEVEL_WIN_TITLE, "", stars, GoalCodes());
  LevelWin.Raise(stars);
  StateControllerScript::SetLevelStar(won, stars);
}

void GameControllerScript::OnLevelWin(int) { StateControllerScript::SetMaxUnlockedLevel(GameInfo::Level() + 1); }

void GameControllerScript::OnRepeatLevel(bool repeatAfterEnd) {
  tutorialActionCount = 0;
  isLevelRepeat = false;
  // A level with a start popup resets with its fires unlit and lights them when the popup closes;
  // one without relights them at once. So level 6 raises ResetLevel(false) and later RestartFire,
  // while level 7 raises only ResetLevel(true).
  if (const auto popup = StartPopupOfLevel()) {
    OpenStartPopup(*popup, false, repeatAfterEnd);
    isLevelRepeat = true;
    ResetLevel.Raise(false);
    return;
  }
  ResetLevel.Raise(true);
}

void GameControllerScript::OnPopupButtonClicked() {
  TutorialPopupPanelScript& panel = SceneLinks::TutorialPopup();
  // Keeps a start popup that is still open from having its texts replaced, and makes no click
  // sound for the ignored tap.
  if (panel.IsOpen()) return;
  PlayClickSound();
  panel.OpenIntroPopup(TextKeys::GAME_MODE, TextKeys::POPUP_INTRO_TUTORIAL_SUBTITLE,
                       TextKeys::POPUP_INTRO_TUTORIAL_MESSAGGE, false, 0);
}

void GameControllerScript::OnNextLevel() {
  DisableInput();
  const int current = GameInfo::Level();
  const char* next = SceneObjectName::PUZZLE_MODE_SCENE_NAME;
  // Zero is also below LAST_LEVEL, so without the first test the fallback level would move on to
  // level 1. Level 9 leads to 10 in the small scene, level 10 to 11 in the big one.
  if (current != 0 && current < GameInfo::LAST_LEVEL) {
    StateControllerScript::SetCurrentLevel(current + 1);
    if (GameInfo::IsPlaygroundSizeSmall(current + 1)) next = SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME;
  } else if (current == GameInfo::LAST_LEVEL) {
    StateControllerScript::SetCurrentLevel(GameInfo::LAST_LEVEL);
    next = SceneObjectName::PUZZLE_LEVEL_SCENE_NAME;
  } else {
    // The fallback level has no next one: the store keeps the level it had.
    StateControllerScript::SetCurrentLevel(0);
  }
  StartCoroutine(ChangeScene(next, NEXT_LEVEL_DELAY));
}

}  // namespace Tarnvale::PuzzleMode
