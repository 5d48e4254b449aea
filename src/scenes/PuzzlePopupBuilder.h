// The popups of the puzzle scenes as shared scene templates: the end-of-level panel with
// its two popups and the tutorial panel with its popup, each with its dark background,
// wired and closed, ready for its panel to open. They go on the scene's popup canvas
// (PopupBuilder::BuildPopupCanvas) beside the notice popups, under the warnings.
//
// Names of the objects: the end-of-level panel "EndLevelPopupPanel" with
// "EndLevelPopupBackground" and the boxes "SingleEndLevelPopup" and
// "DoubleEndLevelPopup"; the tutorial panel "TutorialPopupPanel" with
// "TutorialPopupBackground" and the box "TutorialPopup". Each box has "<box>Title",
// "<box>Subtitle", "<box>Message" and "<box>Stars" with "<box>Star1" to "<box>Star3";
// the end-of-level boxes "<box>Goals" over "<box>GoalImage", each box "<box>Picture".
// The end-of-level buttons are "SingleEndLevelPopupButton",
// "DoubleEndLevelPopupLeftButton" and "DoubleEndLevelPopupRightButton" while closed and
// "PopupRepeat" and "PopupNext" while their popup is open; the tutorial's button is
// "PopupConfirm".
//
// The pictures follow the level the scene is built for: the tutorial's shows a fire put
// out on the levels with fires.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace Tarnvale::PuzzleMode {
class EndLevelPopupPanelScript;
class PopupStarsScript;
class TutorialPopupPanelScript;
}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale::Scenes {

class PuzzlePopupBuilder {
 public:
  // The end-of-level buttons: "loop" and "tap", and the slots "tasto" and "bagliore"
  // with a picture and a glare for each kind of button.
  static constexpr const char* END_LEVEL_BUTTON_FIGURE = "figures/puzzle/end-level-button";
  // A star of the popups: "appear" with its events "sfx-stella1" and "sfx-stella2",
  // then "loop".
  static constexpr const char* STAR_FIGURE = "figures/puzzle/popup-star";
  static constexpr const char* STAR_APPEAR_SOUND = "sfx/starAppear";
  static constexpr const char* WON_FIGURE = "figures/puzzle/end-level-won";
  static constexpr const char* LOST_FIGURE = "figures/puzzle/end-level-lost";
  static constexpr const char* TUTORIAL_FIGURE = "figures/puzzle/tutorial-picture";
  static constexpr const char* PICTURE_LOOP_ANIM = "loop";
  static constexpr const char* TUTORIAL_FIRE_ANIM = "loop-fire";
  static constexpr const char* GOAL_BOX_SPRITE = "puzzle/goal-box";
  static constexpr const char* CONFIRM_BUTTON = "PopupConfirm";

  static constexpr const char* END_LEVEL_POPUP = "EndLevelPopup";
  static constexpr const char* SINGLE_POPUP = "SingleEndLevelPopup";
  static constexpr const char* DOUBLE_POPUP = "DoubleEndLevelPopup";
  static constexpr const char* TUTORIAL_POPUP = "TutorialPopup";

  // The smallest size a text of these popups is drawn at, to fit what a language says.
  static constexpr int MIN_TEXT_SIZE = 28;

  static PuzzleMode::EndLevelPopupPanelScript* BuildEndLevelPopups(Engine::GameObject* parent);
  static PuzzleMode::TutorialPopupPanelScript* BuildTutorialPopup(Engine::GameObject* parent);

  static std::string StarName(const std::string& box, int number) { return box + "Star" + std::to_string(number); }
};

}  // namespace Tarnvale::Scenes
