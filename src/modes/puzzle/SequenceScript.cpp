/*
 * Turns drag events into an ordered program of blocks and hands out its action types when play is
 * pressed. Three things are kept in step: the order of the list, the index a block carries, which
 * picks its grid cell, and emptyIndex, the gap. An emptyIndex below the block count marks an open
 * gap. A drag runs from selection through entries and exits, which shift the other blocks, to a
 * drop, which fills the gap, or a release, which closes it. A palette block joins the list on the
 * drop, while a program block stays in it during the drag.
 */
#include "modes/puzzle/SequenceScript.h"

#include <algorithm>

#include "audio/SfxKeys.h"
#include "audio/SfxPlayerScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "input/InputManager.h"
#include "modes/blocks/ProgramSteps.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/ScreenShapeSteps.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/SceneObjectName.h"
#include "shell/Util.h"

namespace Tarnvale::PuzzleMode {
namespace {

using State = ActionScript::State;
using DragAndDrop = InputManager::DragAndDropHandler;

bool IsProgramArea(const Engine::GameObject* object) {
  return object && object->Name() == SceneObjectName::PROGRAM_DROP_AREA;
}

}  // namespace

// The index here is a place in the list. While a palette block holds a gap open, the blocks behind
// the gap carry an index one higher than their place.
ActionScript* SequenceScript::Instruction(int index) const {
  if (index < 0 || index >= InstructionsCount()) return nullptr;
  return instructions[static_cast<std::size_t>(index)].Get();
}

// With the default distances, index 5 gives column 1 and row 1, so x is -202 + 135 = -67 and y is
// 197.5 - 131 = 66.5.
Engine::Vec2 SequenceScript::CellPosition(int index) const {
  const int column = index % BLOCK_PER_ROW;
  const int row = index / BLOCK_PER_ROW;
  return {startingPos.x + xOffset * static_cast<float>(column), startingPos.y - yOffset * static_cast<float>(row)};
}

std::vector<PuzzleActionType> SequenceScript::ProgramActions() const {
  std::vector<PuzzleActionType> actions;
  // Empty references are skipped, so the result can be shorter than InstructionsCount().
  for (const auto& block : instructions)
    if (block) actions.push_back(block->actionType);
  return actions;
}

void SequenceScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  mainCollider = GetComponent<Engine::Image>();
  allowDrop = true;
}

void SequenceScript::OnEnable() {
  // The events are class-level, so a subscribed duplicate would react to the same drags with a
  // list of its own.
  if (IsDuplicate()) return;
  subscriptions_.Add(DragAndDrop::Dropped,
                     [this](Engine::GameObject* dropped, Engine::GameObject* area) { OnDropped(dropped, area); });
  subscriptions_.Add(DragAndDrop::DropAreaEntered, [this](Engine::GameObject* dragged, Engine::GameObject* target) {
    OnDropAreaEntered(dragged, target);
  });
  subscriptions_.Add(DragAndDrop::DropAreaExited, [this](Engine::GameObject* dragged, Engine::GameObject* target) {
    OnDropAreaExited(dragged, target);
  });
  subscriptions_.Add(ActionScript::ActionReleased, [this](ActionScript* block) { OnActionReleased(block); });
  subscriptions_.Add(ActionScript::ActionEndDrag, [this](ActionScript*) { OnActionEndDrag(); });
  subscriptions_.Add(ActionScript::ActionSelected, [this](ActionScript* block) { OnActionSelected(block); });
  subscriptions_.Add(BottomUiScript::PlayPuzzle, [this] { OnPlayPuzzle(); });
  subscriptions_.Add(BottomUiScript::StopPuzzle, [this] { LowerBlocker(); });
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool) { OnResetLevel(); });
}

void SequenceScript::OnDisable() { subscriptions_.Clear(); }

void SequenceScript::Start() {
  if (IsDuplicate()) return;
  sfxPlayer = SfxPlayerScript::Instance();
  FitToScreen();
}

void SequenceScript::FitToScreen() {
  ScreenShapeSteps::ScaleAndShift(*this, SECOND_THRESHOLD_SHIFT, FIRST_THRESHOLD_SHIFT);
}

ActionScript* SequenceScript::DraggedBlock(Engine::GameObject* object) const {
  ActionScript* block = object ? object->GetComponent<ActionScript>() : nullptr;
  // A block dropped on the program is ignored here until OnActionSelected clears the mark, so its
  // late enter or exit events cannot move the gap again.
  if (!block || !block->IsDragStarted() || block == lastBlockDroppedOnProgram.Get()) return nullptr;
  return block;
}

ActionScript* SequenceScript::ProgramBlock(Engine::GameObject* object) const {
  ActionScript* block = object ? object->GetComponent<ActionScript>() : nullptr;
  return Contains(block) ? block : nullptr;
}

bool SequenceScript::Contains(const ActionScript* block) const {
  // Null is refused first, since an empty reference in the list would compare equal to it.
  return block &&
         std::any_of(instructions.begin(), instructions.end(), [block](const auto& b) { return b.Get() == block; });
}

// A program block stays in the list while it is dragged, so a full program still counts as full
// then.
bool SequenceScript::IsFull() const { return InstructionsCount() >= GameControllerScript::ACTION_MAX; }

// Selects by the index the blocks carry and leaves the list order and emptyIndex to the caller.
// The sound plays once per call, and not at all when no block lies in the range.
void SequenceScript::MoveBlocks(bool right, int startingIndex, int endIndex) {
  bool shifted = false;
  for (const auto& ref : instructions) {
    ActionScript* block = ref.Get();
    if (!block || block->Index() < startingIndex || block->Index() >= endIndex) continue;
    if (!shifted) PlayEffect(SfxKeys::BLOCK_SHIFT);
    shifted = true;
    block->SetIndex(block->Index() + (right ? 1 : -1));
    const Engine::Vec2 cell = CellPosition(block->Index());
    block->MoveTo(cell.x, cell.y, moveDuration);
  }
}

// The blocks behind the gap close up.
void SequenceScript::CloseGap() { MoveBlocks(false, emptyIndex + 1, GameControllerScript::ACTION_MAX); }

void SequenceScript::MoveInList(ActionScript& block, int to) {
  std::erase_if(instructions, [&block](const auto& b) { return b.Get() == &block; });
  // Clamped after the erase, so the target is the final place: moving B to 2 in A, B, C, D first
  // leaves A, C, D and then gives A, C, B, D.
  to = std::clamp(to, 0, InstructionsCount());
  instructions.insert(instructions.begin() + to, Engine::Ref<ActionScript>(&block));
}

// A block lifted out of the program leaves its cell as the gap; put back there, even in
// a full program, it must land on the program, not fall through the area.
void SequenceScript::OnActionSelected(ActionScript* block) {
  lastBlockDroppedOnProgram = nullptr;
  if (!Contains(block)) return;
  emptyIndex = block->Index();
  SetAcceptsDrops(true);
}

// The finger over a block of the program: the gap moves there, the blocks between it
// and the old gap slide one cell towards the old one.
void SequenceScript::OnDropAreaEntered(Engine::GameObject* dragged, Engine::GameObject* target) {
  ActionScript* block = DraggedBlock(dragged);
  if (!block) return;
  const bool inProgram = Contains(block);
  // A full program refuses a palette block but still lets its own blocks be rearranged.
  if (IsFull() && !inProgram) return;
  const ActionScript* onto = ProgramBlock(target);
  if (!onto) return;
  // Out of the way of the blocks that move.
  block->SetIndex(-1);
  const int t = onto->Index();
  // With five blocks and no gap, emptyIndex is 5. A palette block entering block 2 sends 2, 3 and
  // 4 to 3, 4 and 5 and opens the gap at 2. Entering the block now at 4 brings 3 and 4 back to 2
  // and 3, and the gap becomes 4.
  if (t < emptyIndex)
    MoveBlocks(true, t, emptyIndex);
  else
    MoveBlocks(false, emptyIndex + 1, t + 1);
  emptyIndex = t;
  block->SetIndex(t);
  // A palette block stays out of the list until it is dropped, so abandoning it needs no change to
  // the list.
  if (inProgram) MoveInList(*block, t);
}

// Leaving a single block within the program changes nothing; leaving the program area
// closes the gap, and a block of the program goes, for now, behind the last one.
void SequenceScript::OnDropAreaExited(Engine::GameObject* dragged, Engine::GameObject* target) {
  if (!IsProgramArea(target)) return;
  ActionScript* block = DraggedBlock(dragged);
  if (!block || emptyIndex >= InstructionsCount()) return;
  block->SetIndex(-1);
  // CloseGap reads emptyIndex but does not update it, hence the branches below. With five blocks
  // in the list and the gap at 1, a dragged program block gets 4, while a palette block, not yet
  // counted, gets 5.
  CloseGap();
  if (Contains(block)) {
    emptyIndex = InstructionsCount() - 1;
    MoveInList(*block, emptyIndex);
  } else {
    emptyIndex = InstructionsCount();
  }
  block->SetIndex(emptyIndex);
}

void SequenceScript::OnDropped(Engine::GameObject* dropped, Engine::GameObject* dropArea) {
  ActionScript* block = DraggedBlock(dropped);
  if (!block || !allowDrop) return;
  block->SetBlockRestorePosition(false);
  block->SetDropped(true);
  block->EnableDropArea(true);
  // One drop is taken per drag, even if it lands outside the program; OnActionEndDrag allows the
  // next.
  allowDrop = false;
  if (!IsProgramArea(dropArea) && !ProgramBlock(dropArea)) return;
  bool newBlock = false;
  if (Contains(block))
    newBlock = false;
  else if (block->ActionState() == State::OnTab && !IsFull())
    newBlock = true;
  else
    return;
  lastBlockDroppedOnProgram = block;
  AddBlockToProgram(*block, newBlock);
}

void SequenceScript::AddBlockToProgram(ActionScript& block, bool newBlock) {
  block.SetBlockRestorePosition(true);
  SceneObjectExtensionMethods::SetParent(block.gameObject(), &gameObject());
  const Engine::Vec2 cell = CellPosition(emptyIndex);
  block.MoveTo(cell.x, cell.y, moveDuration);
  block.SetIndex(emptyIndex);
  // A block of the program is in its place in the list already, moved there with the gap.
  if (newBlock) MoveInList(block, emptyIndex);
  // Read after the insertion, so the new count again means that no gap is open.
  emptyIndex = InstructionsCount();
  if (IsFull()) SetAcceptsDrops(false);
  PlayEffect(SfxKeys::BLOCK_SHIFT);
  if (newBlock)
    ActionAdded.Raise(&block);
  else
    ActionReplaced.Raise(&block);
  NameInstructions();
  LogProgram("");
}

void SequenceScript::OnActionEndDrag() {
  allowDrop = true;
  // Lifting a block opens the area even for a full program; the count decides again once the drag
  // is over.
  SetAcceptsDrops(!IsFull());
}

void SequenceScript::OnActionReleased(ActionScript* block) {
  if (!block) return;
  if (Contains(block)) {
    ThrowBlock(*block);
    return;
  }
  // A palette block let go where the program did not hear the finger leave.
  if (emptyIndex < InstructionsCount()) {
    CloseGap();
    emptyIndex = InstructionsCount();
  }
}

void SequenceScript::ThrowBlock(ActionScript& block) {
  block.EnableDropArea(false);
  // Erased before the comparison, so the count is already one lower. Of five blocks, one thrown
  // from gap 4 leaves nothing to close, while one thrown from gap 1 brings 2, 3 and 4 to 1, 2 and
  // 3.
  std::erase_if(instructions, [&block](const auto& b) { return b.Get() == &block; });
  if (emptyIndex < InstructionsCount()) CloseGap();
  emptyIndex = InstructionsCount();
  SetAcceptsDrops(true);
  ActionRemoved.Raise(&block);
  block.SetBlockRestorePosition(true);
  block.DestroyBlock();
  block.gameObject().SetName(REMOVED_INSTRUCTION_NAME);
  NameInstructions();
  LogProgram("");
}

void SequenceScript::OnPlayPuzzle() {
  LogProgram(PLAY_LOG_PREFIX);
  if (instructions.empty()) return;
  // Raised before the event, so editing is already blocked while the listeners start the run.
  RaiseBlocker();
  ExecuteSequence.Raise(ProgramActions());
}

// ActionRemoved is not raised for these blocks; a listener that tracks the program has to follow
// ResetLevel as well.
void SequenceScript::OnResetLevel() {
  for (const auto& ref : instructions) {
    if (ActionScript* block = ref.Get()) {
      block->EnableDropArea(false);
      block->DestroyBlock();
      block->gameObject().SetName(REMOVED_INSTRUCTION_NAME);
    }
  }
  instructions.clear();
  emptyIndex = 0;
  LowerBlocker();
  SetAcceptsDrops(true);
}

void SequenceScript::NameInstructions() {
  for (std::size_t i = 0; i < instructions.size(); ++i)
    if (ActionScript* block = instructions[i].Get())
      block->gameObject().SetName(INSTRUCTION_NAME_PREFIX + std::to_string(i + 1));
}

void SequenceScript::RaiseBlocker() { ProgramSteps::RaiseBlocker(raycastBlocker.Get(), *this); }

void SequenceScript::LowerBlocker() { ProgramSteps::LowerBlocker(raycastBlocker.Get()); }

void SequenceScript::SetAcceptsDrops(bool accepts) {
  if (Engine::Image* area = mainCollider.Get()) area->raycastTarget = accepts;
}

void SequenceScript::PlayEffect(const char* sfxKey) {
  if (SfxPlayerScript* effects = sfxPlayer.Get()) effects->Play(sfxKey);
}

void SequenceScript::LogProgram(const std::string& prefix) const {
  std::vector<std::string> blocks;
  // The logged numbers are the zero-based indexes the blocks carry, whereas the object names count
  // from 1.
  for (const auto& ref : instructions)
    if (const ActionScript* block = ref.Get())
      blocks.push_back(std::string(Util::EnumName(block->actionType)) + ": " + std::to_string(block->Index()));
  ProgramSteps::LogProgram(prefix, blocks);
}

}  // namespace Tarnvale::PuzzleMode
