// The hint of the puzzle scenes, for a child who is stuck. Its light-bulb button stays
// hidden until a run has been lost, or until the board has waited IDLE_SECONDS for a
// run (counted from the board's opening or the start of the last run); then it pops in
// and stays for the rest of the scene. The guided first level has its own guide and no
// hint.
//
// A press, while no program runs, asks the level's search (PuzzleSearch, which plays the
// field's own rules) about the program as it stands: the palette block that carries on
// its longest prefix that can still win, along a shortest win, gets a halo, and the
// block of the program right after that prefix, which no win can hold there, a cross.
// A program that wins as it is gets neither. Both marks go as soon as the program
// changes, a run starts or the level starts over.
#pragma once

#include <memory>
#include <optional>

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

  // The hint for the program as it stands, without showing it.
  PuzzleSearch::Hint HintForProgram();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Offer();
  void OnPressed();
  void Clear();
  static bool Running();

  std::unique_ptr<PuzzleSearch> search_;
  bool enabled_ = false;  // this level offers hints
  bool boardReady_ = false;
  bool offered_ = false;
  Engine::Ticks idle_ = 0;  // of the board waiting for a run
  std::optional<PuzzleActionType> highlighted_;
  std::optional<int> marked_;
  Engine::Subscriptions subscriptions_;
  Engine::Subscriptions buttonSubscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
