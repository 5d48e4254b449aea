// The hint of the puzzle scenes, for a child who is stuck. Its light-bulb button stays
// hidden until a run has been lost, or until the board has waited IDLE_SECONDS for a
// run (counted from the board's opening or the start of the last run); then it pops in
// and stays for the rest of the scene. The guided first level has its own guide and no
// hint.
//
// A press, while no program runs, shows what the level's search (PuzzleSearch, which
// plays the field's own rules) finds for the program as it stands: the palette block
// that carries on its longest prefix that can still win, along a shortest win, gets a
// halo, and the block of the program right after that prefix, which no win can hold
// there, a cross. A program that wins as it is gets neither. Both marks go as soon as
// the program changes, a run starts or the level starts over.
//
// On the last levels a search for a program that cannot win takes tens of milliseconds,
// too long for a frame. So while the bulb is offered the search runs on a worker thread
// of its own, started when the bulb appears and again in the frame after each change of
// the program; a press takes its answer, waiting for the rest of it in the rare case
// that the child was quicker than the search.
#pragma once

#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/model/PuzzleSearch.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class Figure;
class GameObject;
}  // namespace Engine

namespace Tarnvale {
class ClickableObjectScript;
}

namespace Tarnvale::PuzzleMode {

class HintScript : public AbstractSingletonScript<HintScript> {
 public:
  static constexpr float IDLE_SECONDS = 60;
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* TAP_ANIM = "tap";
  // Where the cross sits on a program block, from the block's centre in its own units:
  // on its top right corner.
  static constexpr Engine::Vec2 MARK_AT{62, 66};

  // A hint was shown with a palette block in its halo: that block.
  static inline Engine::StaticEvent<PuzzleActionType> HintShown;

  // Set in the scene: the button (its object is hidden until the hint is offered), its
  // figure (may be left out), the halo put behind the palette block and the cross put
  // on the program block; the two marks wait, hidden, under `marksHolder`.
  Engine::Ref<ClickableObjectScript> button;
  Engine::Ref<Engine::Figure> buttonSkel;
  Engine::Ref<Engine::GameObject> glow;
  Engine::Ref<Engine::GameObject> mark;
  Engine::Ref<Engine::GameObject> marksHolder;

  // The button is offered.
  bool IsOffered() const { return offered_; }
  // The hint on screen: the palette block with the halo and the program place with the
  // cross (from 0); none when nothing is marked.
  std::optional<PuzzleActionType> Highlighted() const { return highlighted_; }
  std::optional<int> Marked() const { return marked_; }

  // The hint for the program as it stands, without showing it: the worker's answer
  // when it searched this program, else a search now.
  PuzzleSearch::Hint HintForProgram();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Offer();
  void OnPressed();
  void Clear();
  void OnProgramChanged();
  // Starts the worker on the program as it stands.
  void StartSearch();
  // Takes the worker's answer, waiting for it when `wait`; false when there is none.
  bool Collect(bool wait);
  static bool Running();
  static std::vector<PuzzleActionType> CurrentProgram();

  int level_ = 0;
  bool enabled_ = false;  // this level offers hints
  bool boardReady_ = false;
  bool offered_ = false;
  Engine::Ticks idle_ = 0;  // of the board waiting for a run
  std::optional<PuzzleActionType> highlighted_;
  std::optional<int> marked_;
  // The worker's search and the program it searches; the last answer with its program.
  std::future<PuzzleSearch::Hint> search_;
  std::vector<PuzzleActionType> searched_;
  bool searchAgain_ = false;  // the program changed since the worker last started
  std::optional<std::pair<std::vector<PuzzleActionType>, PuzzleSearch::Hint>> answer_;
  Engine::Subscriptions subscriptions_;
  Engine::Subscriptions buttonSubscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
