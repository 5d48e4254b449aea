/*
 * Turns drag events into edits of one ordered block list, and sends that list to the toy as a
 * timed run of signals. During a drag the drop handler decides what happens and leaves flags
 * behind; the release handler reads them to keep or remove the block, so a drop has to be reported
 * before its release. Sending and stopping are separate coroutines with a handle each, and a stop
 * ends the running transfer first. The playing flag and the input blocker outlast a completed
 * transfer, until a stop.
 */
#include "modes/sequence/SequenceScript.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "audio/SfxKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "input/InputManager.h"
#include "modes/blocks/ProgramSteps.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SceneLinks.h"
#include "modes/sequence/StopSequenceScript.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/SceneObjectName.h"
#include "shell/Util.h"
#include "signalling/DragonAction.h"
#include "signalling/HFSoundPlayerScript.h"

namespace Tarnvale::SequenceMode {
namespace {

using State = ActionScript::State;

std::string ClipName(const std::string& code) { return HFSoundPlayerScript::HF_PREFIX + code; }

void LogEndCommand(const std::string& code) {
  Engine::Log::Write(SequenceScript::END_COMMAND_LOG_PREFIX + ClipName(code) + " (" +
                     HFSoundPlayerScript::GetCommandDebugNameFromCode(code) + ")");
}

}  // namespace

ActionScript* SequenceScript::Instruction(int index) const {
  if (index < 0 || index >= InstructionsCount()) return nullptr;
  return instructions[static_cast<std::size_t>(index)].Get();
}

bool SequenceScript::IsSendingProgram() const { return Engine::Routines::IsRunning(sendingProgramCoroutine); }

bool SequenceScript::IsSendingStop() const { return Engine::Routines::IsRunning(stopProgramCoroutine); }

// With the default values slot 0 lies at x = -309 and slot 5 at -309 + 154 * 5 = 461. The index is
// not checked against the program.
Engine::Vec2 SequenceScript::SlotPosition(int index) const {
  return {startingPos.x + xOffset * static_cast<float>(index), startingPos.y};
}

std::string SequenceScript::GetHFCommandFromBlock(const ActionScript& block) {
  return DragonAction::GetSequenceModeCodeFromActionType(block.actionType);
}

// Three blocks give five codes, a full program eight. The early return keeps an empty program from
// becoming a bare start and end pair.
std::vector<std::string> SequenceScript::GetHFProgramFromInstructions() const {
  std::vector<std::string> codes;
  if (instructions.empty()) return codes;
  codes.push_back(HFSoundPlayerScript::S_PROGRAM_START);
  for (const auto& block : instructions) codes.push_back(GetHFCommandFromBlock(*block));
  codes.push_back(HFSoundPlayerScript::S_PROGRAM_END);
  return codes;
}

void SequenceScript::Awake() {
  AbstractSingletonScript::Awake();
  if (IsDuplicate()) return;
  mainCollider = GetComponent<Engine::Image>();
  allowDrop = true;
}

void SequenceScript::OnEnable() {
  // A duplicate must not subscribe, or each drop and each press of play would be handled twice.
  if (IsDuplicate()) return;
  subscriptions_.Add(InputManager::DragAndDropHandler::Dropped,
                     [this](Engine::GameObject* dropped, Engine::GameObject* area) { OnDropped(dropped, area); });
  subscriptions_.Add(ActionScript::ActionReleased, [this](ActionScript* block) { OnActionReleased(block); });
  subscriptions_.Add(ActionScript::ActionEndDrag, [this](ActionScript*) { OnActionEndDrag(); });
  subscriptions_.Add(ActionScript::ActionSelected, [this](ActionScript* block) { OnActionSelected(block); });
  subscriptions_.Add(BottomUiScript::PlaySequence, [this] { OnPlayClicked(); });
  subscriptions_.Add(StopSequenceScript::StopButtonClicked, [this] { OnStopClicked(); });
}

// The events are static and the handlers hold `this`, so the subscriptions must not outlast the
// enabled component.
void SequenceScript::OnDisable() { subscriptions_.Clear(); }

void SequenceScript::Start() {
  if (IsDuplicate()) return;
  hfPlayer = HFSoundPlayerScript::Instance();
}

// Start may have found no player. This looks again and throws if there is still none, which is why
// SendProgram calls it inside its try.
HFSoundPlayerScript& SequenceScript::SignalPlayer() {
  if (!hfPlayer) hfPlayer = &SceneLinks::SignalPlayer();
  return *hfPlayer;
}

void SequenceScript::OnDropped(Engine::GameObject* dropped, Engine::GameObject* dropArea) {
  ActionScript* block = dropped ? dropped->GetComponent<ActionScript>() : nullptr;
  if (!block || !block->IsDragStarted() || block == lastBlockDroppedOnProgram.Get() || !allowDrop) return;
  block->SetBlockRestorePosition(false);
  block->SetDropped(true);
  // One drop is handled per drag: the turn is spent here even if the area is refused below, and
  // OnActionEndDrag gives it back.
  allowDrop = false;
  if (!dropArea || dropArea->Name() != SceneObjectName::PROGRAM_DROP_AREA) {
    // A drop on a block of the program counts as a drop on the program.
    const ActionScript* onto = dropArea ? dropArea->GetComponent<ActionScript>() : nullptr;
    if (!onto || onto->ActionState() != State::OnProgram) return;
  }
  if (block->ActionState() == State::OnProgram) {
    // Despite its name, this flag spares the block: OnActionReleased consumes it and skips
    // ThrowBlock.
    blockThrow = true;
    lastBlockDroppedOnProgram = block;
    block->RestorePosition();
    return;
  }
  // The count is checked although a full program's area takes no hits, because a palette block let
  // go on a block of the program gets this far too.
  if (block->ActionState() == State::OnTab && InstructionsCount() < GameControllerScript::ACTION_MAX) {
    lastBlockDroppedOnProgram = block;
    AddBlockToProgram(*block);
  }
}

void SequenceScript::AddBlockToProgram(ActionScript& block) {
  // The count before the append is the new block's slot: with two blocks in place n is 2 and x =
  // -309 + 154 * 2 = -1.
  const int n = InstructionsCount();
  block.SetBlockRestorePosition(true);
  SceneObjectExtensionMethods::SetParent(block.gameObject(), &gameObject());
  const Engine::Vec2 slot = SlotPosition(n);
  block.MoveTo(slot.x, slot.y, moveDuration);
  block.SetIndex(n);
  instructions.emplace_back(&block);
  if (InstructionsCount() >= GameControllerScript::ACTION_MAX) SetAcceptsDrops(false);
  SceneLinks::PlayEffect(SfxKeys::BLOCK_SHIFT);
  ActionAdded.Raise(&block);
  LogProgram("");
}

// A block lifted out of a full program leaves its slot free: put back there, it must
// land on the program, not fall through the area and be taken out.
void SequenceScript::OnActionSelected(ActionScript* block) {
  lastBlockDroppedOnProgram = nullptr;
  if (block && block->ActionState() == State::OnProgram) SetAcceptsDrops(true);
}

void SequenceScript::OnActionEndDrag() {
  allowDrop = true;
  // Settles what OnActionSelected opened: a block put back leaves six and closes the area, one
  // taken out leaves five and keeps it open. ThrowBlock opens the area itself, so the result is
  // the same whether the removal comes before or after this.
  SetAcceptsDrops(InstructionsCount() < GameControllerScript::ACTION_MAX);
}

void SequenceScript::OnActionReleased(ActionScript* block) {
  if (!block || block->ActionState() != State::OnProgram) return;
  if (blockThrow) {
    blockThrow = false;
    return;
  }
  ThrowBlock(*block);
}

void SequenceScript::ThrowBlock(ActionScript& block) {
  const auto at = std::find_if(instructions.begin(), instructions.end(),
                               [&block](const Engine::Ref<ActionScript>& b) { return b.Get() == &block; });
  if (at == instructions.end()) return;
  // Taking index 1 out of five blocks leaves four: the former 2, 3 and 4 become 1, 2 and 3 and
  // slide back one slot. Taking out the last block moves nothing, so the shift sound is skipped.
  const int index = static_cast<int>(at - instructions.begin());
  instructions.erase(at);
  if (index < InstructionsCount()) SceneLinks::PlayEffect(SfxKeys::BLOCK_SHIFT);
  for (int i = index; i < InstructionsCount(); ++i) {
    const Engine::Vec2 slot = SlotPosition(i);
    Instruction(i)->MoveTo(slot.x, slot.y, moveDuration);
  }
  SetAcceptsDrops(true);
  ActionRemoved.Raise(&block);
  block.SetBlockRestorePosition(true);
  block.DestroyBlock();
  LogProgram("");
}

void SequenceScript::OnPlayClicked() {
  LogProgram(PLAY_LOG_PREFIX);
  if (instructions.empty()) return;
  RaiseBlocker();
  // A transfer still running is dropped, so that two never mix their signals.
  StopCoroutine(sendingProgramCoroutine);
  sendingProgramCoroutine = StartCoroutine(SendProgram(BETWEEN_COMMAND_DELAY));
}

Engine::Routine SequenceScript::SendProgram(float interval) {
  isPlayingProgram = true;
  StartSendingProgram.Raise();
  // The codes are fixed here, so a later edit would not reach this transfer. For two blocks, the
  // four signals are followed by pauses of 0.5, 0.1, 0.1 and 0.1 s, which adds 0.8 s to the clips'
  // own lengths.
  const std::vector<std::string> codes = GetHFProgramFromInstructions();
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const std::string& code = codes[k];
    // Carries the message out of the handler, so that AbandonTransfer, which starts a coroutine
    // and raises an event, runs once the exception is over.
    std::optional<std::string> failure;
    double length = 0;
    try {
      HFSoundPlayerScript& player = SignalPlayer();
      length = player.getClip(ClipName(code))->Length();
      player.Play(code);
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
    if (failure) {
      AbandonTransfer(*failure);
      co_return;
    }
    co_await Engine::WaitForSeconds(length);
    LogEndCommand(code);
    co_await Engine::WaitForSeconds(k == 0 ? PROGRAM_START_DELAY : interval);
  }
  // Emptied before the event, so that a listener asking IsSendingProgram() no longer finds this
  // transfer. isPlayingProgram stays true, since the toy now runs the program.
  sendingProgramCoroutine = {};
  EndSendingProgram.Raise();
}

// A toy that heard part of a program would wait for the rest, or run half of it: it is
// told to stop, and the child gets the editor back to try again. The stop is under way
// before the scene hears of the failure, so that no listener can keep it from the toy.
void SequenceScript::AbandonTransfer(const std::string& reason) {
  Engine::Log::Write(reason);
  // This runs inside the transfer's own coroutine, so the handle is just let go; the co_return
  // after the call ends the coroutine.
  sendingProgramCoroutine = {};
  isPlayingProgram = false;
  LowerBlocker();
  BeginStop();
  SendingProgramFailed.Raise();
}

void SequenceScript::OnStopClicked() {
  ForceStop();
  LowerBlocker();
}

void SequenceScript::ForceStop() {
  // The transfer has to end first, or its next signal could sound over the stop signal or after
  // it. A transfer cut off here doesn't raise EndSendingProgram.
  StopCoroutine(sendingProgramCoroutine);
  isPlayingProgram = false;
  BeginStop();
}

void SequenceScript::BeginStop() {
  // A request made during a stop starts the silence and the signal over; the replaced stop never
  // raises ProgramStopSent.
  StopCoroutine(stopProgramCoroutine);
  stopProgramCoroutine = StartCoroutine(StopProgram(BETWEEN_COMMAND_DELAY));
}

Engine::Routine SequenceScript::StopProgram(float delay) {
  Engine::Ref<HFSoundPlayerScript> player = &SignalPlayer();
  // Looked up before the output is silenced, so a lookup that throws leaves the sound untouched
  // and ProgramStop unraised.
  const double length = player->getClip(ClipName(HFSoundPlayerScript::FM_STOP))->Length();
  player->Stop();
  ProgramStop.Raise();
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  player->Play(HFSoundPlayerScript::FM_STOP);
  co_await Engine::WaitForSeconds(length);
  LogEndCommand(HFSoundPlayerScript::FM_STOP);
  // Emptied first, so that listeners to ProgramStopSent find IsSendingStop() false.
  stopProgramCoroutine = {};
  ProgramStopSent.Raise();
}

void SequenceScript::RaiseBlocker() { ProgramSteps::RaiseBlocker(raycastBlocker.Get(), *this); }

void SequenceScript::LowerBlocker() { ProgramSteps::LowerBlocker(raycastBlocker.Get()); }

void SequenceScript::SetAcceptsDrops(bool accepts) {
  if (Engine::Image* area = mainCollider.Get()) area->raycastTarget = accepts;
}

void SequenceScript::LogProgram(const std::string& prefix) const {
  std::vector<std::string> blocks;
  for (const auto& block : instructions) blocks.emplace_back(Util::EnumName(block->actionType));
  ProgramSteps::LogProgram(prefix, blocks);
}

}  // namespace Tarnvale::SequenceMode
