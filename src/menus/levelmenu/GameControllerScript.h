// The puzzle level menu's scene controller: it opens the menu (input comes back after
// INITIAL_START_DELAY) and leaves for the puzzle scene of the level the child chose,
// the small one for the levels of the first two regions. The home button leads back to
// the main menu.
//
// It also answers what the menu's parts ask: the levels of each region, how far the
// child has come (from the highest unlocked level of the progress store) and the shape
// of the screen, each shape worked out once and kept.
#pragma once

#include "controllers/AbstractGameController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "shell/EnumNames.h"

namespace Tarnvale::PuzzleLevelMenu {

class GameControllerScript : public AbstractGameController<GameControllerScript> {
 public:
  enum class Region { Plateau = 0, Desert = 1, Heathland = 2, Mountain = 3, None = 4 };

  static constexpr int REGION_LEVELS = 5;
  // The last level played on the small ground.
  static constexpr int LAST_SMALL_LEVEL = 10;
  static constexpr float LEVEL_SCENE_CHANGE_DELAY = 0.1f;

  // The menu has become interactive.
  static inline Engine::StaticEvent<> StartOpening;

  // Set in the scene: screen shapes as width and height.
  Engine::Vec2 wideThreshold{16, 9};
  Engine::Vec2 firstThreshold{19, 9};
  Engine::Vec2 secondThreshold{16, 10};
  Engine::Vec2 thirdThreshold{18, 9};
  Engine::Vec2 fourthThreshold{19.5f, 9};

  // 0 for Region::None.
  static int GetFirstLevelByRegion(Region region);
  static int GetLastLevelByRegion(Region region);
  // The region of the highest unlocked level (Mountain once all are won).
  static Region GetLastUnlockedRegion();
  // Levels of the region already won, 0 to REGION_LEVELS.
  int GetCompletedLevelNumberByRegion(Region region) const;
  // The scene that plays `level`.
  static const char* SceneOfLevel(int level);

  // Wider than 16:9 (with the margin).
  bool IsAboveWideThreshold();
  // Wider than 19:9 (no margin).
  bool IsAboveFirstThreshold();
  // Narrower than 16:10 (with the margin).
  bool IsBelowSecondThreshold();
  // At least about 18:9 (less the margin).
  bool IsAboveThirdThreshold();
  // Wider than 19.5:9 (with the margin).
  bool IsAboveFourthThreshold();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A screen-shape answer, worked out on first use.
  struct CachedAnswer {
    bool value = false;
    bool computed = false;
  };
  template <class Test>
  static bool Answer(CachedAnswer& answer, Test test) {
    if (!answer.computed) {
      answer.value = test();
      answer.computed = true;
    }
    return answer.value;
  }

  Engine::Routine InitCoroutine(float delay);
  void OnLevelSelected(int level);

  CachedAnswer isAboveWideThreshold;
  CachedAnswer isAboveFirstThreshold;
  CachedAnswer isBelowSecondThreshold;
  CachedAnswer isAboveThirdThreshold;
  CachedAnswer isAboveFourthThreshold;
  Engine::RoutineHandle initCoroutine;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleLevelMenu

namespace Tarnvale {

// The regions by name, as scripted runs report them.
template <>
struct EnumNames<PuzzleLevelMenu::GameControllerScript::Region> {
  using T = PuzzleLevelMenu::GameControllerScript::Region;
  static constexpr std::pair<std::string_view, T> table[] = {
      {"Plateau", T::Plateau},   {"Desert", T::Desert}, {"Heathland", T::Heathland},
      {"Mountain", T::Mountain}, {"None", T::None},
  };
};

}  // namespace Tarnvale
