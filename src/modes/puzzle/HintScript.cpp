/*
 * Offers a hint button after a lost level or a long enough idle time, then keeps a search result
 * ready for the player's current program. Events only set flags and clear marks; Update collects
 * finished searches and starts new ones. A press takes the stored answer if it belongs to the
 * present program, or else searches on the spot, and shows it as a glow at a palette block and a
 * mark on a program block.
 */
#include "modes/puzzle/HintScript.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/figure/Figure.h"
#include "engine/ui/RectTransform.h"
#include "input/ClickableObjectScript.h"
#include "modes/blocks/LocalPosition.h"
#include "modes/controls/ControlHelpers.h"
#include "modes/puzzle/ActionPanelScript.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/SequenceScript.h"

namespace Tarnvale::PuzzleMode {
namespace {

// The palette's block of `type` at rest on the shelf, or none.
ActionScript* PaletteBlock(PuzzleActionType type) {
  auto* palette = ActionPanelScript::Instance();
  Engine::GameObject* shelf = palette ? palette->actions.Get() : nullptr;
  if (!shelf) return nullptr;
  for (ActionScript* block : shelf->GetComponentsInChildren<ActionScript>())
    if (block->actionType == type && block->ActionState() == ActionScript::State::OnTab &&
        block->gameObject().ActiveInHierarchy())
      return block;
  return nullptr;
}

// Hangs `marker` under `parent` at `at`, shown.
void Place(Engine::GameObject& marker, Engine::GameObject& parent, Engine::Vec2 at) {
  // The parent is set before the position, which is local to it.
  marker.SetParent(&parent);
  if (auto* rect = marker.GetComponent<Engine::RectTransform>()) SetLocalPosition(*rect, at);
  marker.SetActive(true);
}

}  // namespace

void HintScript::Start() {
  if (IsDuplicate()) return;
  // A missing scene setting fails here at the start, so the later code can use the button and the
  // marks without testing them.
  if (!button) throw std::runtime_error("Hint <" + Name() + "> has no button.");
  if (!glow || !mark || !marksHolder) throw std::runtime_error("Hint <" + Name() + "> has no marks.");
  level_ = GameInfo::Level();
  // In the guided tutorial Offer returns at once, so the button stays hidden and no search is
  // started.
  enabled_ = !GameInfo::IsGuidedTutorial();
  button->gameObject().SetActive(false);
  Clear();
  // Kept apart from subscriptions_, which OnDisable clears, because OnEnable does not add these
  // two again.
  buttonSubscriptions_.Add(button->Clicked, [this] { OnPressed(); });
  buttonSubscriptions_.Add(button->PointerDown, [this] {
    if (Engine::Figure* figure = buttonSkel.Get()) {
      figure->GetState().SetAnimation(0, TAP_ANIM, false);
      figure->GetState().AddAnimation(0, LOOP_ANIM, true, 0);
    }
  });
}

void HintScript::OnEnable() {
  subscriptions_.Add(PuzzleContainerScript::ContainerReady, [this] { boardReady_ = true; });
  // A lost level brings the offer at once, whatever the idle time.
  subscriptions_.Add(GameControllerScript::LevelLost, [this](const std::string&) { Offer(); });
  subscriptions_.Add(SequenceScript::ExecuteSequence, [this](const std::vector<PuzzleActionType>&) {
    idle_ = 0;
    Clear();
  });
  subscriptions_.Add(SequenceScript::ActionAdded, [this](ActionScript*) { OnProgramChanged(); });
  subscriptions_.Add(SequenceScript::ActionReplaced, [this](ActionScript*) { OnProgramChanged(); });
  subscriptions_.Add(SequenceScript::ActionRemoved, [this](ActionScript*) { OnProgramChanged(); });
  subscriptions_.Add(GameControllerScript::ResetLevel, [this](bool) {
    idle_ = 0;
    OnProgramChanged();
  });
}

void HintScript::OnDisable() { subscriptions_.Clear(); }

// The worker holds nothing of the scene, but is not left running past it.
void HintScript::OnDestroy() {
  // The future is not valid before the first search or once Collect has taken its result, and
  // waiting on it then is not allowed.
  if (search_.valid()) search_.wait();
}

void HintScript::OnProgramChanged() {
  Clear();
  // Searched in the next frame, once the program has settled.
  if (offered_) searchAgain_ = true;
}

std::vector<PuzzleActionType> HintScript::CurrentProgram() {
  const auto* program = SequenceScript::Instance();
  return program ? program->ProgramActions() : std::vector<PuzzleActionType>{};
}

// A page without threads (the web build) has no worker: there the search waits and runs
// when the bulb is pressed.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kSearchOnAWorker = false;
#else
constexpr bool kSearchOnAWorker = true;
#endif

void HintScript::StartSearch() {
  // Remembered so that Collect can store the answer with the program it was found for, even if the
  // player has edited the blocks since.
  searched_ = CurrentProgram();
  searchAgain_ = false;
  constexpr auto kLaunch = kSearchOnAWorker ? std::launch::async : std::launch::deferred;
  // The task captures its own level and program instead of this, so it does not depend on members
  // that change while it runs.
  search_ = std::async(kLaunch, [level = level_, program = searched_] {
    PuzzleSearch search(level);
    return search.HintFor(program);
  });
}

// Moves a finished search into answer_. A deferred search never reports ready, so the polling call
// from Update leaves it alone and only a waiting call runs it, inside get(). Taking the result
// makes the future invalid, which lets Update start the next search.
bool HintScript::Collect(bool wait) {
  if (!search_.valid()) return false;
  if (!wait && search_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  answer_.emplace(searched_, search_.get());
  return true;
}

void HintScript::Update() {
  Collect(false);
  // A worker's search is let finish before the next; a waiting one is simply replaced.
  if (searchAgain_ && (!search_.valid() || !kSearchOnAWorker)) StartSearch();
  // Time counts only while the board is ready and no program runs. Editing the program does not
  // restart the count; running one or resetting the level does.
  if (!enabled_ || offered_ || !boardReady_ || Running()) return;
  idle_ += Engine::Time::DeltaTicks();
  if (idle_ >= Engine::SecondsToTicks(IDLE_SECONDS)) Offer();
}

bool HintScript::Running() {
  const GroundScript* ground = GroundScript::Instance();
  return ground && ground->CurrentState() == LevelState::Play;
}

void HintScript::Offer() {
  if (!enabled_ || offered_) return;
  // Stays set, so later losses neither start another search here nor replay the button's
  // appearance.
  offered_ = true;
  StartSearch();
  button->gameObject().SetActive(true);
  if (Engine::Figure* figure = buttonSkel.Get()) {
    figure->GetState().SetAnimation(0, APPEAR_ANIM, false);
    figure->GetState().AddAnimation(0, LOOP_ANIM, true, 0);
  }
}

PuzzleSearch::Hint HintScript::HintForProgram() {
  const std::vector<PuzzleActionType> program = CurrentProgram();
  // May block until the worker has finished.
  Collect(true);
  // The answer can belong to an older program when the press comes before Update has started the
  // new search. A second press on an unchanged program reuses the stored answer.
  if (!answer_ || answer_->first != program) {
    PuzzleSearch search(level_);
    answer_.emplace(program, search.HintFor(program));
    // The stored answer is now current, so a search still asked for would only repeat it.
    searchAgain_ = false;
  }
  return answer_->second;
}

void HintScript::OnPressed() {
  if (!offered_ || Running()) return;
  ControlHelpers::PlayClickSound();
  Clear();
  const PuzzleSearch::Hint hint = HintForProgram();
  if (hint.next) {
    // With no such block at rest on the shelf there is no glow, and HintShown is not raised
    // either.
    if (ActionScript* block = PaletteBlock(*hint.next)) {
      // The glow becomes a sibling of the block, so the block's resting position applies to it
      // unchanged.
      Place(*glow, *block->gameObject().Parent(), block->PanelStartingPos());
      glow->SetAsFirstSibling();
      highlighted_ = hint.next;
    }
  }
  if (hint.offending) {
    if (ActionScript* block = SequenceScript::Instance()->Instruction(*hint.offending)) {
      Place(*mark, block->gameObject(), MARK_AT);
      mark->SetAsLastSibling();
      marked_ = hint.offending;
    }
  }
  if (highlighted_) HintShown.Raise(*highlighted_);
}

void HintScript::Clear() {
  highlighted_.reset();
  marked_.reset();
  for (Engine::GameObject* marker : {glow.Get(), mark.Get()}) {
    // A duplicate leaves Start before the marks are checked but still receives the events, so the
    // marks may be missing here.
    if (!marker) continue;
    marker->SetActive(false);
    // Back under the holder, because a marker left on a program block would share whatever happens
    // to that block.
    if (marksHolder) marker->SetParent(marksHolder.Get());
  }
}

}  // namespace Tarnvale::PuzzleMode
