// The names a scripted run or a tester addresses the blocks of Sequence Mode by, kept
// up as the program changes: "Block" + the action ("BlockUp", "BlockRoar") for every
// block of the selected tab on the palette, and "Program1" to "Program6" for the blocks
// of the program in program order. No other block takes one of these names: a palette
// block of the tab that is not shown is "Faded" + its palette name ("FadedBlockRoar"), a
// block fading out of the program "Removed" + its palette name.
//
// It names the blocks below its own object, once they have settled in the frame they
// changed in, so the names are right between any two frames.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "signalling/DragonAction.h"

namespace Tarnvale::SequenceMode {

class ActionScript;

class BlockNamesScript : public Engine::Component {
 public:
  static constexpr const char* PALETTE_PREFIX = "Block";
  static constexpr const char* PROGRAM_PREFIX = "Program";
  static constexpr const char* FADED_PREFIX = "Faded";
  static constexpr const char* REMOVED_PREFIX = "Removed";

  static std::string PaletteName(DragonAction::ActionType action);
  // The name of the block in slot `index` of the program, counted from 0.
  static std::string ProgramName(int index);
  // What the block should be called now.
  static std::string NameOf(const ActionScript& block);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Rename();

  bool stale_ = true;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
