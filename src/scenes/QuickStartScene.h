// Another way in, for trying the first puzzles without the menus: the plateau's island
// with the buttons of its five levels, "1" to "5"; a tap on one makes it the current
// level and opens the puzzle. Its back key leaves the app, as from any entry screen.
// Registered as "PuzzleQuickStart", reachable with the desktop app's --scene.
#pragma once

namespace Tarnvale::Scenes {

class QuickStartScene {
 public:
  static constexpr const char* NAME = "PuzzleQuickStart";
  static constexpr const char* ISLAND = "QuickStartIsland";
  static constexpr const char* LOOP_ANIM = "loop1";

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
