// A block of a puzzle program, on the palette or in the program; the drag itself is
// that of every programming block. A block of the program takes drops through a drop
// target of its own, so that the program can make room where the finger is; the drop
// target is off while the block itself is dragged.
//
// The scene's palette blocks wait, frozen on their appearance, for the program
// container to reveal them; on a level without the air attack the four movement blocks
// spread over the palette and the air attack's block is hidden. In the guided tutorial
// only the block the level expects next takes hits, and a block in the program stays
// there, frozen. While a program runs the palette is dimmed and the program's blocks are
// off, but for the one the ground is running, which is lit.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "modes/blocks/AbstractBlockScript.h"
#include "modes/puzzle/PuzzleActionType.h"

namespace Tarnvale {
class DropTargetScript;
}

namespace Tarnvale::PuzzleMode {

class ActionScript : public AbstractBlockScript {
 public:
  using PuzzleActionType = PuzzleMode::PuzzleActionType;

  static constexpr const char* UP_ATTACHMENT = "forward";
  static constexpr const char* DOWN_ATTACHMENT = "backward";
  static constexpr const char* LEFT_ATTACHMENT = "turn-left";
  static constexpr const char* RIGHT_ATTACHMENT = "turn-right";
  static constexpr const char* AIR_ATTACK_ATTACHMENT = "air-attack";
  static constexpr float MAX_SCALE = 0.9f;
  static constexpr float REDUCED_SCALE_ON_TAB = 0.9f;
  static constexpr float REDUCED_SCALE_ON_SEQUENCE = 0.7f;

  // A drag of this block has started.
  static inline Engine::StaticEvent<ActionScript*> ActionSelected;
  // Its drag ended and nothing took it.
  static inline Engine::StaticEvent<ActionScript*> ActionReleased;
  // Its drag ended; always last.
  static inline Engine::StaticEvent<ActionScript*> ActionEndDrag;

  // Set in the scene (Init sets it on a palette copy).
  PuzzleActionType actionType = PuzzleActionType::Up;
  // The block's own drop target; the one on the block's object when the scene sets none.
  Engine::Ref<DropTargetScript> dropAreaTarget;

  // The picture of the type; none for a value that names no type.
  static std::optional<std::string> GetAttachmentFromActionType(PuzzleActionType type);

  // The running instruction of the program.
  bool IsOn() const { return isOn; }
  float ReducedScaleOnTab() const { return reducedScaleOnTab; }
  float ReducedScaleOnSequence() const { return reducedScaleOnSequence; }

  // Switches the block's own drop target.
  void EnableDropArea(bool enable);
  // A palette copy made at run time, placed at `position` in the palette.
  void Init(PuzzleActionType dragonAction, Engine::Vec2 position, bool enabled);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void RaiseSelected() override { ActionSelected.Raise(this); }
  void RaiseReleased() override { ActionReleased.Raise(this); }
  void RaiseEndDrag() override { ActionEndDrag.Raise(this); }
  void OnDragBegun() override;
  void OnRestoring() override;

 private:
  void FitToScreen();
  void PrepareSceneBlock();
  void OnActionAppear();
  void OnTutorialActionAdded(ActionScript* added);
  void OnPlacedInProgram(ActionScript* placed);
  void OnExecutingAction(int executing);
  void OnPlayPuzzle();
  void OnStopPuzzle();
  void OnResetLevel();
  // The looks of a palette block that the child may take, or may not.
  void ShowTakeable(bool takeable, bool queued);
  // In the guided tutorial: the block of the type the level expects next.
  bool IsExpectedInTutorial() const;
  void Show(const char* animation);

  bool isOn = false;
  float reducedScaleOnTab = REDUCED_SCALE_ON_TAB;
  float reducedScaleOnSequence = REDUCED_SCALE_ON_SEQUENCE;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
