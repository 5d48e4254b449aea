#include "app/script/Milestones.h"

#include <algorithm>

#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/LevelButtonScript.h"
#include "menus/levelmenu/RegionParentScript.h"
#include "menus/splash/ActivityMenuScript.h"
#include "menus/splash/GameControllerScript.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/free/ActionScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/LineScript.h"
#include "modes/free/LoadingScript.h"
#include "modes/free/MeterScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "signalling/DeviceVolumeControllerScript.h"
#include "signalling/HeadphoneControllerScript.h"

namespace Tarnvale::Scripting {

// One line a milestone: the name the report gives it and the static event it stands for.
// To add one, include the header of the class that raises it and add its line here; the
// name can then be waited for (`wait NAME`) and shows in the report as
// {"frame": F, "event": "NAME"}, with "arg" where the event has one argument. Two
// events may share a name (the same moment in two activities); both report under it.
const std::vector<Milestone>& Milestones::All() {
  static const std::vector<Milestone> table{
      Milestone::Of("HeadphoneStateChange", HeadphoneControllerScript::HeadphonesChange),
      Milestone::Of("VolumeChange", DeviceVolumeControllerScript::VolumeChanged),
      Milestone::Of("PopupButtonClicked", UpperUiScript::PopupButtonClicked),
      // Free Mode's staged opening, in the order it runs.
      Milestone::Of("StartOpening", FreeMode::GameControllerScript::StartOpening),
      Milestone::Of("AppearFree", BackgroundDrawingScript::AppearFree),
      Milestone::Of("SelectionAppear", FreeMode::MeterScript::SelectionAppear),
      Milestone::Of("LoadingAppear", FreeMode::LineScript::LoadingAppear),
      Milestone::Of("LoadComplete", FreeMode::LoadingScript::LoadComplete),
      Milestone::Of("EnableHFInteraction", FreeMode::GameControllerScript::EnableHFInteraction),
      // Free Mode's buttons, each with the action by its name ("Up").
      Milestone::Of("StartActionDown", FreeMode::ActionScript::StartActionDown),
      Milestone::Of("ActionDown", FreeMode::ActionScript::ActionDown),
      Milestone::Of("LoadDone", FreeMode::ActionScript::LoadDone),
      Milestone::Of("StopOnUp", FreeMode::ActionScript::StopOnUp),
      Milestone::Of("ActionUp", FreeMode::ActionScript::ActionUp),
      Milestone::Of("ActionClicked", FreeMode::ActionScript::ActionClicked),
      // The mode controls: the category picked (by its name), the bottom bar's stop.
      Milestone::Of("Selected", CategoriesScript::Selected),
      Milestone::Of("StopDown", BottomUiScript::StopDown),
      // Sequence Mode.
      Milestone::Of("ContainerReady", SequenceMode::ContainerScript::ContainerReady),
      Milestone::Of("ActionAdded", SequenceMode::SequenceScript::ActionAdded),
      Milestone::Of("ActionRemoved", SequenceMode::SequenceScript::ActionRemoved),
      Milestone::Of("StartSendingProgram", SequenceMode::SequenceScript::StartSendingProgram),
      Milestone::Of("EndSendingProgram", SequenceMode::SequenceScript::EndSendingProgram),
      Milestone::Of("SequenceIsPlaying", SequenceMode::GameControllerScript::SequenceIsPlaying),
      Milestone::Of("ProgramStop", SequenceMode::SequenceScript::ProgramStop),
      Milestone::Of("ProgramStopSent", SequenceMode::SequenceScript::ProgramStopSent),
      // Puzzle Mode's level, from its opening to its end (stars and the lost level's
      // reason as text keys) and what comes after it.
      Milestone::Of("StartOpening", PuzzleMode::GameControllerScript::StartOpening),
      Milestone::Of("ContainerReady", PuzzleMode::PuzzleContainerScript::ContainerReady),
      Milestone::Of("LevelWin", PuzzleMode::GameControllerScript::LevelWin),
      Milestone::Of("LevelLost", PuzzleMode::GameControllerScript::LevelLost),
      Milestone::Of("ResetLevel", PuzzleMode::GameControllerScript::ResetLevel),
      Milestone::Of("RestartFire", PuzzleMode::GameControllerScript::RestartFire),
      Milestone::Of("NextLevel", PuzzleMode::EndLevelPopupPanelScript::NextLevel),
      // The main menu: the dragon's roar once the checks have passed, the card chosen.
      Milestone::Of("StartRoar", Splash::GameControllerScript::StartRoar),
      Milestone::Of("ActivitySelected", Splash::ActivityMenuScript::ActivitySelected),
      // The level menu: taps come in; an arrow paged to a region (named apart from the
      // categories of the tabs), the strip arrived there; a level was chosen.
      Milestone::Of("StartOpening", PuzzleLevelMenu::GameControllerScript::StartOpening),
      Milestone::Of("Selected", PuzzleLevelMenu::RegionParentScript::Selected),
      Milestone::Of("AppearLevels", PuzzleLevelMenu::RegionParentScript::AppearLevels),
      Milestone::Of("LevelSelected", PuzzleLevelMenu::LevelButtonScript::LevelSelected),
  };
  return table;
}

bool Milestones::Has(const std::string& name) {
  const auto& all = All();
  return std::any_of(all.begin(), all.end(), [&](const Milestone& m) { return m.name == name; });
}

}  // namespace Tarnvale::Scripting
