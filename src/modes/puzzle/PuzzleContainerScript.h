// The animated program container of the puzzle scene. It waits frozen on the first frame
// of its appearance until the scene opens; then it plays its appearance, reveals the
// blocks (ActionAppear) and, once it has opened, starts the level (ContainerReady). It
// shows when a program runs, and on wide screens it is made smaller and moved aside.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class Figure;
}

namespace Tarnvale::PuzzleMode {

class PuzzleContainerScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIMATION = "appear1";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* PLAY_ANIM = "play";
  static constexpr float CONTAINER_READY_DELAY = 1.65f;
  // When the blocks are revealed, from the start of the opening.
  static constexpr float ACTION_APPEAR_DELAY = 1.1f;
  static constexpr float BACKGROUND_APPEAR_VOLUME = 0.2f;
  // The container's place on screens wider than the second and than the first threshold,
  // which show less of the canvas's height: down, so that the board and its shelf stay
  // between the bars.
  static constexpr Engine::Vec2 SECOND_THRESHOLD_SHIFT{0, -40};
  static constexpr Engine::Vec2 FIRST_THRESHOLD_SHIFT{0, -40};

  static inline Engine::StaticEvent<> ActionAppear;
  static inline Engine::StaticEvent<> ContainerReady;

  // The container's figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> figure;

  bool IsInPlayMode() const { return isInPlayMode; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnStartOpening();
  void EnterPlayMode();
  void LeavePlayMode();
  void FitToScreen();
  Engine::Routine ActionAppearCoroutine();
  Engine::Routine ContainerReadyCoroutine();

  bool isInPlayMode = false;
  Engine::RoutineHandle actionAppearCoroutine;
  Engine::RoutineHandle containerReadyCoroutine;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
