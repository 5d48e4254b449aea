// The main menu, the app's front door, as the child sees it: the big dragon standing in
// the middle of the sky, which roars once the start-up checks have passed and answers a
// tap after that; under it the three cards that lead to the activities, each with a
// picture that says what it does (a remote control steering the dragon: drive; a row
// of blocks sent to the dragon: program; a hexagon board with a goal star: puzzle); the
// music switch in the upper right corner. It carries the headphones and volume
// warnings and the coming-soon notice. Registered as "SplashScene".
//
// The canvas keeps the reference width on every screen shape, so the cards always fit
// across; what changes is the height, which the dragon follows with its own scale (1 up
// to 16:10, 0.9 below 16:9, 0.8 at 16:9, 0.725 beyond it and 0.667 beyond 19.5:9).
//
// Names a scripted run can address: FreeModeButton, SequenceModeButton,
// PuzzleModeButton, Dragon and MusicButton.
#pragma once

namespace Tarnvale::Scenes {

class SplashScene {
 public:
  static constexpr const char* MUSIC = "menuTheme";
  static constexpr const char* DRAGON_FIGURE = "figures/menus/splash-dragon";
  static constexpr const char* ACTIVITY_MENU_FIGURE = "figures/menus/activity-menu";
  static constexpr const char* MUSIC_ON_SPRITE = "menus/music-on";
  static constexpr const char* MUSIC_OFF_SPRITE = "menus/music-off";
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr int LOOP_TRACK = 1;

  static constexpr const char* DRAGON = "Dragon";
  static constexpr const char* DRAGON_TAP_AREA = "DragonTapArea";
  static constexpr const char* ACTIVITY_MENU = "ActivityMenu";
  static constexpr const char* FREE_MODE_BUTTON = "FreeModeButton";
  static constexpr const char* SEQUENCE_MODE_BUTTON = "SequenceModeButton";
  static constexpr const char* PUZZLE_MODE_BUTTON = "PuzzleModeButton";
  static constexpr const char* MUSIC_BUTTON = "MusicButton";

  // The dragon's scale on a 16:9 screen.
  static constexpr float DRAGON_SCALE = 0.8f;

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
