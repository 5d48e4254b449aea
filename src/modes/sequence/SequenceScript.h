// The Sequence Mode program, on the program area (the object named "Sequence"): the
// blocks the child has put in its six slots, in order, and their transfer to the toy.
//
// Editing: a palette block dropped on the program area, or on a block of the program,
// is appended in the next free slot; a program block dragged out and let go anywhere
// but on the program is taken out and the blocks behind it close up; one dropped back
// on the program glides back to its own slot. The program is never reordered. A full
// program's area takes no drops but its own blocks'.
//
// Transfer, on the bottom bar's play: "23", the signal of every block in order, "24",
// each awaited for its clip's length, with 0.5 s after "23" and 0.1 s after every later
// signal. The input blocker goes up with it and stays up while the toy runs the program
// on its own; the stop button lowers it and, after 0.1 s of silence, sends "05". A
// transfer that cannot go on (a signal clip missing) is abandoned the same way, and
// SendingProgramFailed tells the scene.
//
// The events are class-level; the block ones carry the block and are raised once the
// program has counted it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "modes/blocks/ProgramSteps.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tarnvale {
class HFSoundPlayerScript;
}

namespace Tarnvale::SequenceMode {

class ActionScript;

class SequenceScript : public AbstractSingletonScript<SequenceScript> {
 public:
  // The pause after "23", before the first block's signal.
  static constexpr float PROGRAM_START_DELAY = 0.5f;
  // The pause after every later signal; also the silence before the stop signal.
  static constexpr float BETWEEN_COMMAND_DELAY = 0.1f;
  static constexpr const char* PLAY_LOG_PREFIX = "Play pressed. ";
  static constexpr const char* EMPTY_PROGRAM_LOG = ProgramSteps::EMPTY_PROGRAM_LOG;
  static constexpr const char* END_COMMAND_LOG_PREFIX = "End command: ";

  static inline Engine::StaticEvent<ActionScript*> ActionAdded;
  // Before the block fades out and is destroyed.
  static inline Engine::StaticEvent<ActionScript*> ActionRemoved;
  static inline Engine::StaticEvent<> StartSendingProgram;
  // The last signal has been sent and its pause is over.
  static inline Engine::StaticEvent<> EndSendingProgram;
  // A stop begins: the output has just been silenced.
  static inline Engine::StaticEvent<> ProgramStop;
  // The stop signal has been heard in full.
  static inline Engine::StaticEvent<> ProgramStopSent;
  // A transfer was abandoned; its stop has begun and the blocker is down.
  static inline Engine::StaticEvent<> SendingProgramFailed;

  // Set in the scene: the local position of the first slot, the distance between two
  // slots and the time a block takes to slide into its slot.
  Engine::Vec2 startingPos{-309, 0};
  float xOffset = 154;
  float moveDuration = 0.2f;
  // Set in the scene: a transparent image that, raised to the top of its parent and hit
  // tested, swallows the taps meant for everything the child could edit.
  Engine::Ref<Engine::Image> raycastBlocker;

  int InstructionsCount() const { return static_cast<int>(instructions.size()); }
  // The block in slot `index`, or none.
  ActionScript* Instruction(int index) const;
  // From the start of a transfer until a stop: the toy receives or runs the program.
  bool IsPlayingProgram() const { return isPlayingProgram; }
  bool IsSendingProgram() const;
  bool IsSendingStop() const;
  // The local position in the program area of slot `index`.
  Engine::Vec2 SlotPosition(int index) const;

  // Abandons a transfer or the program the toy runs and sends the stop signal; the
  // blocker stays, for the scene is about to be left.
  void ForceStop();

  static std::string GetHFCommandFromBlock(const ActionScript& block);
  // "23", the code of every block in program order, "24"; nothing for an empty program.
  std::vector<std::string> GetHFProgramFromInstructions() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The program, first block first.
  std::vector<Engine::Ref<ActionScript>> instructions;

 private:
  void OnDropped(Engine::GameObject* dropped, Engine::GameObject* dropArea);
  void OnActionSelected(ActionScript* block);
  void OnActionEndDrag();
  void OnActionReleased(ActionScript* block);
  void OnPlayClicked();
  void OnStopClicked();
  void AddBlockToProgram(ActionScript& block);
  void ThrowBlock(ActionScript& block);
  void BeginStop();
  void AbandonTransfer(const std::string& reason);
  Engine::Routine SendProgram(float interval);
  Engine::Routine StopProgram(float delay);
  void RaiseBlocker();
  void LowerBlocker();
  void SetAcceptsDrops(bool accepts);
  void LogProgram(const std::string& prefix) const;
  HFSoundPlayerScript& SignalPlayer();

  Engine::Ref<Engine::Image> mainCollider;
  Engine::Ref<HFSoundPlayerScript> hfPlayer;
  Engine::RoutineHandle sendingProgramCoroutine;
  Engine::RoutineHandle stopProgramCoroutine;
  bool blockThrow = false;
  bool isPlayingProgram = false;
  bool allowDrop = true;
  Engine::Ref<ActionScript> lastBlockDroppedOnProgram;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
