// The puzzle program editor, on the program area (the object named "Sequence"): the
// blocks of the program in order, laid out in a grid of four cells a row, at most
// sixteen, and their run on the ground.
//
// Editing: while a block is dragged over the program the blocks make room for it under
// the finger (the gap), and close up again when the finger leaves the program area; a
// block let go on the program area or on one of its blocks lands in the gap, or behind
// the last block when there is none, so a block can be put anywhere and the program
// rearranged. A program block let go anywhere else is taken out and fades away. A full
// program's area takes no drops, but lifting one of its blocks frees its cell again.
//
// Play, on the bottom bar's play: the input blocker goes up over everything the child
// edits and ExecuteSequence hands the block types in program order to the ground; the
// bar's stop lowers the blocker. A repeat of the level empties the program.
//
// The events are class-level; the block ones carry the block and are raised once the
// program has counted it. Once the scene has heard of a change, the blocks of the
// program are named by their place ("Program1" first), so that a script can
// address them; a block on its way out is named "RemovedInstruction".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "modes/blocks/ProgramSteps.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tarnvale {
class SfxPlayerScript;
}

namespace Tarnvale::PuzzleMode {

class ActionScript;

class SequenceScript : public AbstractSingletonScript<SequenceScript> {
 public:
  static constexpr int BLOCK_PER_ROW = 4;
  static constexpr const char* PLAY_LOG_PREFIX = "Play pressed. ";
  static constexpr const char* EMPTY_PROGRAM_LOG = ProgramSteps::EMPTY_PROGRAM_LOG;
  static constexpr const char* INSTRUCTION_NAME_PREFIX = "Program";
  static constexpr const char* REMOVED_INSTRUCTION_NAME = "RemovedInstruction";
  // The program area's place on screens wider than the second and than the first
  // threshold: the container's, whose wells the blocks sit in.
  static constexpr Engine::Vec2 SECOND_THRESHOLD_SHIFT = PuzzleContainerScript::SECOND_THRESHOLD_SHIFT;
  static constexpr Engine::Vec2 FIRST_THRESHOLD_SHIFT = PuzzleContainerScript::FIRST_THRESHOLD_SHIFT;

  // A block from the palette has entered the program.
  static inline Engine::StaticEvent<ActionScript*> ActionAdded;
  // A block of the program has been put down again in it, maybe at another place.
  static inline Engine::StaticEvent<ActionScript*> ActionReplaced;
  // A block has been taken out of the program; it fades out and is destroyed after.
  static inline Engine::StaticEvent<ActionScript*> ActionRemoved;
  // Play: the block types in program order.
  static inline Engine::StaticEvent<const std::vector<PuzzleActionType>&> ExecuteSequence;

  // Set in the scene: the local position of cell 0 in the program area, the distances
  // between two cells of a row and between two rows (rows go downwards) and the time a
  // block takes to slide to its cell.
  Engine::Vec2 startingPos{-202, 197.5f};
  float xOffset = 135;
  float yOffset = 131;
  float moveDuration = 0.2f;
  // Set in the scene: a transparent image that, raised to the top of its parent and hit
  // tested, swallows the taps meant for everything the child could edit.
  Engine::Ref<Engine::Image> raycastBlocker;

  int InstructionsCount() const { return static_cast<int>(instructions.size()); }
  // The block at `index` of the program, or none.
  ActionScript* Instruction(int index) const;
  // The cell where a block dropped now would land; the block count when no gap is open.
  int EmptyIndex() const { return emptyIndex; }
  // The local position in the program area of cell `index`.
  Engine::Vec2 CellPosition(int index) const;
  // The block types in program order.
  std::vector<PuzzleActionType> ProgramActions() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The program, first block first.
  std::vector<Engine::Ref<ActionScript>> instructions;

 private:
  void OnDropped(Engine::GameObject* dropped, Engine::GameObject* dropArea);
  void OnDropAreaEntered(Engine::GameObject* dragged, Engine::GameObject* target);
  void OnDropAreaExited(Engine::GameObject* dragged, Engine::GameObject* target);
  void OnActionSelected(ActionScript* block);
  void OnActionEndDrag();
  void OnActionReleased(ActionScript* block);
  void OnPlayPuzzle();
  void OnResetLevel();

  // The block being dragged that `object` is, if the editor is to hear of it.
  ActionScript* DraggedBlock(Engine::GameObject* object) const;
  // The block of the program that `object` is, or none.
  ActionScript* ProgramBlock(Engine::GameObject* object) const;
  bool Contains(const ActionScript* block) const;
  bool IsFull() const;
  // Moves the blocks whose index is in [startingIndex, endIndex) one cell to the right
  // or to the left.
  void MoveBlocks(bool right, int startingIndex, int endIndex);
  void CloseGap();
  void MoveInList(ActionScript& block, int to);
  void AddBlockToProgram(ActionScript& block, bool newBlock);
  void ThrowBlock(ActionScript& block);
  void NameInstructions();
  void FitToScreen();
  void RaiseBlocker();
  void LowerBlocker();
  void SetAcceptsDrops(bool accepts);
  void PlayEffect(const char* sfxKey);
  void LogProgram(const std::string& prefix) const;

  Engine::Ref<Engine::Image> mainCollider;
  Engine::Ref<SfxPlayerScript> sfxPlayer;
  int emptyIndex = 0;
  bool allowDrop = true;
  Engine::Ref<ActionScript> lastBlockDroppedOnProgram;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
