// A main menu for tests: the menu's services and warnings, the dragon with its tap area,
// the activity menu with its three buttons and labels, the music switch and the
// controller, wired as a scene builder wires them, with the fixture figures in place of
// the art; and plain scenes for the activities it leads to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MenuRig.h"
#include "engine/core/Event.h"
#include "menus/splash/DragonScript.h"
#include "menus/splash/GameControllerScript.h"

namespace MenusTest {

inline constexpr const char* kDragonName = "Dragon";
inline constexpr const char* kDragonTapArea = "DragonTapArea";
inline constexpr const char* kActivityMenuName = "ActivityMenu";
inline constexpr const char* kVolumeButtonName = "VolumeButton";
inline constexpr const char* kVolumeOnSprite = "volume-on";
inline constexpr const char* kVolumeOffSprite = "volume-off";
// The dragon's scale as the scene sets it.
inline constexpr float kSceneDragonScale = 0.8f;
// The activity buttons, in the order of the menu.
inline const std::vector<std::string> kActivityButtons = {"FreeModeButton", "SequenceModeButton", "PuzzleModeButton"};
inline const std::vector<std::string> kActivityLabels = {"FreeModeLabel", "SequenceModeLabel", "PuzzleModeLabel"};

void RegisterSplashScenes();

// The frames at which the dragon was told to roar.
class RoarNotices {
 public:
  RoarNotices();
  std::vector<std::int64_t> frames;

 private:
  Engine::Subscriptions subs_;
};

class SplashFixture : public MenuFixture {
 protected:
  void RegisterScenes() override { RegisterSplashScenes(); }
  void OpenSplash();

  static Tarnvale::Splash::GameControllerScript& Controller();
  static Tarnvale::Splash::DragonScript& Dragon();
  static Engine::Figure& DragonFigure();
};

}  // namespace MenusTest
