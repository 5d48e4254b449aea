/*
 * Drives the slots' figure from the events of the scene and the program. Track 0 carries the
 * appearance, then the idle loop, then the playing loop while the toy runs a program; SLOT_TRACK
 * lights the slot a palette block would land in. The figure stands frozen until the opening starts
 * it, and its appearance animation in turn announces when the categories may appear.
 */
#include "modes/sequence/SlotScript.h"

#include <string>

#include "engine/figure/Figure.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/StopSequenceScript.h"

namespace Tarnvale::SequenceMode {

Engine::Figure& SlotScript::Figure() { return ControlHelpers::BindFigure(*this, mySkel, "Slots"); }

void SlotScript::Start() {
  if (IsDuplicate()) return;
  // The number, from 1, of the next free slot: the program's block count plus one, kept in step by
  // ActionAdded and ActionRemoved.
  slotCounter = 1;
  Engine::AnimationState& tracks = Figure().GetState();
  tracks.SetAnimation(0, APPEAR_ANIM, false)->event.Subscribe([](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    if (e.name == APPEAR_CATEGORIES_EVENT) AppearCategories.Raise();
  });
  tracks.AddAnimation(0, LOOP_ANIM, true, 0);
  // Waits for the opening.
  Figure().timeScale = 0;
}

void SlotScript::OnEnable() {
  if (IsDuplicate()) return;
  subscriptions_.Add(GameControllerScript::StartOpening, [this] { Figure().timeScale = 1; });
  subscriptions_.Add(ActionScript::ActionSelected, [this](ActionScript* block) { OnActionSelected(block); });
  subscriptions_.Add(ActionScript::ActionEndDrag,
                     [this](ActionScript*) { Figure().GetState().SetEmptyAnimation(SLOT_TRACK, SLOT_MIX_OUT); });
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript*) { ++slotCounter; });
  subscriptions_.Add(SequenceScript::ActionRemoved, [this](ActionScript*) { --slotCounter; });
  subscriptions_.Add(GameControllerScript::SequenceIsPlaying, [this] { OnSequenceIsPlaying(); });
  subscriptions_.Add(StopSequenceScript::StopButtonClicked, [this] { OnStopButtonClicked(); });
}

void SlotScript::OnDisable() { subscriptions_.Clear(); }

// A program block has its slot already, and a full program has none to offer.
void SlotScript::OnActionSelected(ActionScript* block) {
  if (!block || block->ActionState() != ActionScript::State::OnTab) return;
  // With two blocks placed the counter is 3 and the third slot lights up; with six it is 7, past
  // the last slot.
  if (slotCounter > GameControllerScript::ACTION_MAX) return;
  const std::string light = SLOT_ANIM_PREFIX + std::to_string(slotCounter) + SLOT_ADD;
  Figure().GetState().SetAnimation(SLOT_TRACK, light, true);
}

void SlotScript::OnSequenceIsPlaying() {
  // A repeated event must not restart the loop from its first frame.
  if (isSequenceLoop) return;
  isSequenceLoop = true;
  Figure().GetState().SetAnimation(0, PLAY_ANIM, true);
}

void SlotScript::OnStopButtonClicked() {
  // A stop pressed during the transfer comes before the playing loop has begun, so the idle loop
  // runs on undisturbed.
  if (!isSequenceLoop) return;
  isSequenceLoop = false;
  Figure().GetState().SetAnimation(0, LOOP_ANIM, true);
}

}  // namespace Tarnvale::SequenceMode
