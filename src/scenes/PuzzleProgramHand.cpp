/*
 * Plays a puzzle level through simulated mouse input, as a finger would: it answers the start
 * popup, drags each block of the program from the palette to its cell and, if asked, presses play.
 * Update advances at most one thing a frame, either a step of the gesture under way or the work of
 * the current stage. The stages run Opening, Building, Playing, Done, with Failed as the other
 * end. Build judges a drop only after the gesture is over, by the count of instructions in the
 * editor.
 */
#include "scenes/PuzzleProgramHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/ActionPanelScript.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "modes/puzzle/TutorialPopupScript.h"
#include "scenes/PuzzleScene.h"
#include "shell/Util.h"
#include "ui/PopupConfirmButtonScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using PuzzleMode::ActionScript;

constexpr int kLeftButton = 0;

// In screen coordinates, the space in which InputFeed and TopmostAt are given their points here.
// An object without a RectTransform yields {0, 0}.
Vec2 Centre(const GameObject& object) {
  const auto* rect = object.GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenRect().Center() : Vec2{};
}

// A press at the object's centre would reach it now.
bool Reachable(const GameObject& object) {
  if (!InputManager::TouchEvents() || !object.ActiveInHierarchy()) return false;
  // The topmost hit may be a child of the object, so the walk goes up through the parents.
  // Anything else lying over the centre, such as a popup, makes the object unreachable.
  for (GameObject* hit = Engine::EventSystem::TopmostAt(Centre(object)); hit; hit = hit->Parent())
    if (hit == &object) return true;
  return false;
}

// The palette's block of `type` that the child would take: the scene's, or the copy
// that took its place.
ActionScript* PaletteBlock(PuzzleMode::PuzzleActionType type) {
  auto* palette = PuzzleMode::ActionPanelScript::Instance();
  GameObject* shelf = palette ? palette->actions.Get() : nullptr;
  if (!shelf) return nullptr;
  for (ActionScript* block : shelf->GetComponentsInChildren<ActionScript>())
    if (block->actionType == type && block->ActionState() == ActionScript::State::OnTab &&
        block->gameObject().ActiveInHierarchy())
      return block;
  return nullptr;
}

std::string BlockName(PuzzleMode::PuzzleActionType type) { return std::string(Util::EnumName(type)); }

}  // namespace

void PuzzleProgramHand::OnEnable() {
  // The tap in Play does not end the stage by itself; this event does, and it also fixes the time
  // of the press. Presses of play during other stages are ignored.
  subscriptions_.Add(BottomUiScript::PlayPuzzle, [this] {
    if (stage_ != Stage::Playing) return;
    playPressedAt_ = Engine::Time::NowTicks();
    stage_ = Stage::Done;
  });
}

void PuzzleProgramHand::OnDisable() { subscriptions_.Clear(); }

void PuzzleProgramHand::Update() {
  // The press of play ends the hand's work, but not before the finger has lifted.
  if (Continue()) return;
  if (stage_ == Stage::Done || stage_ == Stage::Failed) return;
  // No puzzle scene yet, or one on its way out.
  if (!PuzzleMode::SequenceScript::Instance()) return;
  switch (stage_) {
    case Stage::Opening:
      Open();
      break;
    case Stage::Building:
      Build();
      break;
    case Stage::Playing:
      Play();
      break;
    case Stage::Done:
    case Stage::Failed:
      break;
  }
}

// Returns true when it used up the frame, the one that lifts the button included. A tap has no
// path, so it lifts one frame after the press; a drag first makes 2 * STEPS_PER_LEG + 1 moves, one
// a frame.
bool PuzzleProgramHand::Continue() {
  if (gesture_ == Gesture::None) return false;
  if (path_.empty()) {
    Engine::InputFeed::MouseButtonUp(kLeftButton);
    if (gesture_ == Gesture::Drag) dropPending_ = true;
    gesture_ = Gesture::None;
    return true;
  }
  Engine::InputFeed::MouseMove(path_.front());
  path_.erase(path_.begin());
  return true;
}

void PuzzleProgramHand::StartTap(Vec2 at) {
  Engine::InputFeed::MouseMove(at);
  Engine::InputFeed::MouseButtonDown(kLeftButton);
  gesture_ = Gesture::Tap;
  path_.clear();
}

void PuzzleProgramHand::StartDrag(Vec2 from, Vec2 column, Vec2 to) {
  // StartTap comes first because it empties the path and marks the gesture as a tap; both are then
  // overwritten for the drag.
  StartTap(from);
  gesture_ = Gesture::Drag;
  for (const auto& [start, end] : {std::pair{from, column}, std::pair{column, to}})
    for (int step = 1; step <= STEPS_PER_LEG; ++step)
      path_.push_back(start + (end - start) * (static_cast<float>(step) / STEPS_PER_LEG));
  // A frame over the cell before the finger lifts, as a child's finger rests there.
  path_.push_back(to);
}

void PuzzleProgramHand::Fail(const std::string& why) {
  Engine::Log::Write("Program hand: " + why);
  failure_ = why;
  stage_ = Stage::Failed;
}

// Every page of the start popup is answered; the button takes a press only once its
// page has faded in.
void PuzzleProgramHand::Open() {
  auto* panel = PuzzleMode::TutorialPopupPanelScript::Instance();
  // A popup with several pages keeps the panel open, so the stage stays Opening and the button is
  // pressed again for each page. With no panel, or a closed one, building starts at once.
  if (!panel || !panel->IsOpen()) {
    stage_ = Stage::Building;
    return;
  }
  const auto* popup = panel->tutorialPopup.Get();
  PopupConfirmButtonScript* button = popup ? popup->confirmButton.Get() : nullptr;
  if (button && button->IsEnabled && Reachable(button->gameObject())) StartTap(Centre(button->gameObject()));
}

void PuzzleProgramHand::Build() {
  // Update has already made sure that the instance exists.
  PuzzleMode::SequenceScript& editor = *PuzzleMode::SequenceScript::Instance();
  if (dropPending_) {
    dropPending_ = false;
    // The count must have grown by exactly one. With two blocks placed, the editor must now hold
    // 3; otherwise the failure names block 3, which is program[2].
    if (editor.InstructionsCount() != placed_ + 1) {
      Fail("the program did not take block " + std::to_string(placed_ + 1) + " <" +
           BlockName(program[static_cast<std::size_t>(placed_)]) + ">");
      return;
    }
    ++placed_;
  }
  if (placed_ >= static_cast<int>(program.size())) {
    stage_ = pressPlay ? Stage::Playing : Stage::Done;
    // Waiting is counted afresh for play, so frames spent on the palette do not use up its
    // patience.
    waited_ = 0;
    return;
  }
  const auto type = program[static_cast<std::size_t>(placed_)];
  ActionScript* block = PaletteBlock(type);
  if (!block || !block->IsEnabled() || !Reachable(block->gameObject())) {
    // Out of reach while the scene takes taps: the palette will not give it.
    if (InputManager::TouchEvents() && ++waited_ > PATIENCE_FRAMES)
      Fail("the palette does not give block " + std::to_string(placed_ + 1) + " <" + BlockName(type) + ">");
    return;
  }
  waited_ = 0;
  const auto* area = editor.GetComponent<Engine::RectTransform>();
  // From the area's own space to canvas units, then by the scale factor to screen units, to match
  // Centre. placed_ counts from 0, so it is also the index of the next cell.
  const Vec2 cell = area->LocalToCanvas().Apply(editor.CellPosition(placed_)) * area->ScaleFactor();
  const Vec2 from = Centre(block->gameObject());
  // The drag goes sideways at the shelf's height until it is under the cell's column, then
  // straight to the cell.
  StartDrag(from, {cell.x, from.y}, cell);
}

void PuzzleProgramHand::Play() {
  GameObject* button = GameObject::Find(PuzzleScene::PLAY_BUTTON);
  const GameObject* holder = button ? button->Parent() : nullptr;
  const auto* bar = holder ? holder->GetComponent<BottomUiScript>() : nullptr;
  // A bar is found only through the button, so *button is valid once the first test has passed.
  // Frames in which touches are off do not count towards the patience.
  if (!bar || !bar->IsPlayEnabled() || !Reachable(*button)) {
    if (InputManager::TouchEvents() && ++waited_ > PATIENCE_FRAMES) Fail("play stays off for this program");
    return;
  }
  StartTap(Centre(*button));
}

}  // namespace Tarnvale::Scenes
