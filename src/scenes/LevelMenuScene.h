// The puzzle level menu, as the child sees it: the four regions of five levels side by
// side on a strip, each an island in its own ground colour (the plateau's green grass,
// the desert's sand, the heathland's brown earth, the mountain's snow) with a path
// through the places of its level buttons; the strip shows one region at a time and
// slides to the next when an arrow pages. A level button shows its number once it has
// appeared, with its stars under it on a rated level, or a padlock while it is locked;
// a region no level of which is unlocked is drawn paler. Over the strip: the top bar
// with the title, home and music buttons, a sign with the region's name and how many
// of its levels are won ("3/5"), and the bottom bar as a decoration. Registered as
// "PuzzleLevelMenu".
//
// The canvas keeps the reference width on every screen shape, as the main menu's does,
// so the bars and their buttons fit across at full size; what changes is the height.
// The islands are drawn at 0.9, and at full size on screens narrower than 16:10, which
// have height to spare; the bars move out beyond 19:9.
//
// Names a scripted run can address: the level buttons "1" to "20", ArrowLeft, ArrowRight,
// HomeButton and MusicButton.
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"

namespace Tarnvale::Scenes {

class LevelMenuScene {
 public:
  static constexpr const char* MUSIC = "menuTheme";
  static constexpr const char* LEVEL_BUTTON_FIGURE = "figures/menus/level-button";
  static constexpr const char* ARROW_FIGURE = "figures/menus/arrow";
  static constexpr const char* BADGE_SPRITE = "menus/completed-badge";
  static constexpr const char* SIGN_SPRITE = "menus/region-sign";

  static constexpr const char* STRIP = "Regions";
  static constexpr const char* ARROW_LEFT = "ArrowLeft";
  static constexpr const char* ARROW_RIGHT = "ArrowRight";
  static constexpr const char* REGION_TEXT = "RegionText";
  static constexpr const char* COMPLETED_TEXT = "CompletedText";

  // A region's picture, by the region's number (0 Plateau to 3 Mountain), and its object.
  struct RegionArt {
    const char* object;
    const char* sprite;
  };
  static const std::array<RegionArt, 4>& Regions();
  // The places of a region's five level buttons on its picture, from its centre.
  static const std::array<Engine::Vec2, 5>& ButtonSpots();
  // The object of level n's number.
  static std::string NumberName(int level);

  static constexpr float LEVEL_BUTTON_SIZE = 164;
  static constexpr float ARROW_SIZE = 150;
  // How the pictures of the regions not yet reached are tinted.
  static constexpr Engine::Color DISABLED_REGION{0.62f, 0.70f, 0.78f};
  // The islands' scale from 16:10 on, and on screens narrower than that.
  static constexpr float REGION_SCALE = 0.9f;
  static constexpr float NARROW_REGION_SCALE = 1.0f;

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
