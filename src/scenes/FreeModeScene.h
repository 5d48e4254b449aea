// Free Mode, the live remote control of the toy, as the child sees it: the top bar with
// the title, home, music and tutorial buttons; the background drawing; the instruction
// line; the charge dial with the action's picture, its lock, the meter with the game's
// title, the schematic of the dragon's parts and the dragon on its stand; the category
// tabs on the left, the action buttons of the chosen category on the right, and the
// bottom bar with the stop button and the wheel. Registered as "FreeMode".
//
// The buttons of the four categories share the place on the right; those of the other
// categories wait there faded out and untouchable. The layout is made for the reference
// 16:9 canvas and keeps inside 1440 x 886 units of it, what is left of the canvas on a
// 4:3 screen (which shows its full height) and on a 19.5:9 one (its full width); the
// bars, the tabs and the buttons hang on the screen's edges, the rest on its centre.
//
// Names a scripted run can address: Action<Type> for each button (ActionUp, ActionRoar,
// ...), StopButton, HomeButton, MusicButton, TutorialButton and Tab<Category>
// (TabMovements, TabEngines, TabActions, TabReactions).
#pragma once

#include <array>
#include <string>

#include "modes/controls/CategoriesScript.h"
#include "signalling/DragonAction.h"

namespace Tarnvale::Scenes {

class FreeModeScene {
 public:
  using Action = DragonAction::ActionType;
  using Category = CategoriesScript::Category;

  static constexpr const char* MUSIC = "playTheme";
  static constexpr const char* STOP_BUTTON = "StopButton";
  static constexpr const char* ACTION_BLOCK_FIGURE = "figures/free/action-block";
  static constexpr const char* LOADING_RING_FIGURE = "figures/free/loading-ring";
  static constexpr const char* LOADING_FIGURE = "figures/free/loading";
  static constexpr const char* LOADING_ACTION_FIGURE = "figures/free/loading-action";
  static constexpr const char* LINE_FIGURE = "figures/free/line";
  static constexpr const char* METER_FIGURE = "figures/free/meter";
  static constexpr const char* SELECTION_FIGURE = "figures/free/selection";
  static constexpr const char* DRAGON_BASE_FIGURE = "figures/free/dragon-base";
  static constexpr const char* DRAGON_FIGURE = "figures/free/dragon";
  static constexpr const char* LOCK_OPEN_SPRITE = "free/lock-open";
  static constexpr const char* LOCK_CLOSED_SPRITE = "free/lock-closed";
  // The loading indicator's charge and discharge, effects of the "sfx" folder.
  static constexpr const char* SOUND_FOLDER = "sfx";
  static std::string ChargeSound();
  static std::string DischargeSound();

  // A button and where it sits among its category's, in cells of the buttons' area
  // from its centre (x to the right, y up; halves where a row or a column is centred).
  struct Button {
    Action action;
    Category category;
    float column;
    float row;
  };
  // The 21 actions in their four categories: the movements as a cross of arrows, the
  // engines in a row of wing actions over a row of tail actions (the tail's left on the
  // left), the actions in a square, the reactions in rows of two, three and two.
  static const std::array<Button, 21>& Buttons();

  // "Action" followed by the action's name as the code spells it: "ActionFlyLow".
  static std::string ButtonName(Action action);

  static void Build();
  static void Register();
};

}  // namespace Tarnvale::Scenes
