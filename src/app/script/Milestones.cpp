#include "app/script/Milestones.h"

#include <algorithm>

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
      // Sequence Mode.
      Milestone::Of("ContainerReady", SequenceMode::ContainerScript::ContainerReady),
      Milestone::Of("ActionAdded", SequenceMode::SequenceScript::ActionAdded),
      Milestone::Of("ActionRemoved", SequenceMode::SequenceScript::ActionRemoved),
      Milestone::Of("StartSendingProgram", SequenceMode::SequenceScript::StartSendingProgram),
      Milestone::Of("EndSendingProgram", SequenceMode::SequenceScript::EndSendingProgram),
      Milestone::Of("SequenceIsPlaying", SequenceMode::GameControllerScript::SequenceIsPlaying),
      Milestone::Of("ProgramStop", SequenceMode::SequenceScript::ProgramStop),
      Milestone::Of("ProgramStopSent", SequenceMode::SequenceScript::ProgramStopSent),
  };
  return table;
}

bool Milestones::Has(const std::string& name) {
  const auto& all = All();
  return std::any_of(all.begin(), all.end(), [&](const Milestone& m) { return m.name == name; });
}

}  // namespace Tarnvale::Scripting
