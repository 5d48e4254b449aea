// A puzzle level menu for tests: the menu's services, the strip of the four regions with
// their pictures and their twenty level buttons ("1" to "20", each with its number
// label), the two arrows, the header, three bars that follow the screen's shape and the
// controller, wired as a scene builder wires them, with the fixture figures in place of
// the art; and plain scenes for where it leads.
//
// The strip shows the Plateau at x 0: each region's picture sits where the strip's x for
// it brings it to the middle of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MenuRig.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "menus/levelmenu/ArrowScript.h"
#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/LevelButtonScript.h"
#include "menus/levelmenu/RegionParentScript.h"

namespace MenusTest {

using Region = Tarnvale::PuzzleLevelMenu::GameControllerScript::Region;

inline constexpr const char* kStripName = "Regions";
inline constexpr const char* kLeftArrow = "ArrowLeft";
inline constexpr const char* kRightArrow = "ArrowRight";
inline constexpr const char* kRegionText = "RegionText";
inline constexpr const char* kCompletedText = "CompletedText";
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kBottomBar = "BottomBar";
// A bottom bar that also moves up on screens narrower than 16:10.
inline constexpr const char* kCorrectedBottomBar = "CorrectedBottomBar";
inline constexpr Engine::Vec2 kBarCentre{960, 540};
inline constexpr Engine::Color kDisabledRegion{0.5f, 0.5f, 0.5f, 1};
inline const std::vector<std::string> kRegionPictures = {"PlateauPicture", "DesertPicture", "HeathlandPicture",
                                                         "MountainPicture"};

void RegisterLevelMenuScenes();
// The label of level n's button.
std::string NumberName(int level);

// The menu's notices by frame: "12 NumberAppear 1", "40 Selected 0".
class LevelMenuNotices {
 public:
  LevelMenuNotices();
  std::vector<std::string> seen;
  // Only those of one kind.
  std::vector<std::string> Of(const std::string& kind) const;

 private:
  Engine::Subscriptions subs_;
};

class LevelMenuFixture : public MenuFixture {
 protected:
  explicit LevelMenuFixture(Assets assets = Assets::Fixtures) : MenuFixture(assets) {}
  void RegisterScenes() override { RegisterLevelMenuScenes(); }
  // Opens the menu on a store whose highest unlocked level is `maxLevel`.
  void OpenMenu(int maxLevel);
  // Opens it and waits for the opening, after which it takes taps.
  void OpenMenuReady(int maxLevel);

  static Tarnvale::PuzzleLevelMenu::GameControllerScript& Controller();
  static Tarnvale::PuzzleLevelMenu::RegionParentScript& Strip();
  static Tarnvale::PuzzleLevelMenu::LevelButtonScript& Button(int level);
  static Engine::Figure& ButtonFigure(int level);
  static Tarnvale::PuzzleLevelMenu::ArrowScript& Arrow(const char* name);
  static float ArrowAlpha(const char* name);
  static float NumberAlpha(int level);
  static float StripX();
  // Star b (1 to 3) of a button: "earned", "empty" or "" (neither shown).
  static std::string Star(int level, int b);
  static std::vector<std::string> Stars(int level);
  static std::string Header();
};

}  // namespace MenusTest
