// The two puzzle scenes as the child sees them, registered as "PuzzleSceneSmall"
// (levels 1 to 10, the ground of 19 tiles) and "PuzzleScene" (levels 11 to 20 and the
// fallback level, 37 tiles); both play the level the progress store names, as their
// controller selects it.
//
// On the left the program board: the sixteen wells of the program over the shelf of
// the palette (the air attack only on the levels that have it), with the tutorial hint
// on the first level. In the middle the ground, dressed in its region's look, with the
// dragon. On the right, top to bottom: the shield, the fire counter, the stars of the
// level's record and the repeat button. The top bar carries the title with the level
// number, home, music and the tutorial button; the bottom bar the play and stop toggle
// with its wheel. Over it all the start popups of the levels that teach something, the
// end-of-level popups and the headphones and volume warnings.
//
// The canvas keeps the reference width on every screen: a narrower screen shows more
// of its height, where the ground grows, and a wider one less, where the board, the
// ground and the column on the right shrink to stay between the bars.
//
// Names a scripted run can address: Palette<Type> (PaletteUp, PaletteDown, PaletteLeft,
// PaletteRight, PaletteAirAttack), Sequence (the program area), Program1 to Program16
// (the program's blocks in order), PlayButton, RepeatButton, HomeButton, MusicButton,
// TutorialButton, and the buttons of the open popup: PopupNext and PopupRepeat (end of
// level), PopupConfirm (start popup).
#pragma once

namespace Tarnvale::Scenes {

class PuzzleScene {
 public:
  static constexpr const char* MUSIC = "playTheme";
  static constexpr const char* PLAY_BUTTON = "PlayButton";
  static constexpr const char* REPEAT_BUTTON = "RepeatButton";
  static constexpr const char* REPEAT_BUTTON_FIGURE = "figures/puzzle/repeat-button";
  static constexpr const char* HUD_PLATE_SPRITE = "puzzle/hud-plate";
  static constexpr const char* ACTIVE_STAR_SPRITE = "puzzle/star-active";
  static constexpr const char* INACTIVE_STAR_SPRITE = "puzzle/star-inactive";
  static constexpr const char* CANVAS_NAME = "PuzzleCanvas";
  static constexpr const char* INPUT_BLOCKER_NAME = "InputBlocker";
  static constexpr const char* DRAGGING_LAYER_NAME = "DraggingLayer";
  // The level played by a build that holds the big puzzle scene alone: the fallback.
  static constexpr int DEVELOPMENT_LEVEL = 0;

  // Builds the scene of the level the store names; both scenes share it.
  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
