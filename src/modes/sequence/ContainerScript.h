// The program container: the frame around the six slots. Its appearance opens the
// activity, and the moment its loop begins the child may start (ContainerReady, once
// per scene); it shows its playing look while the toy runs a program.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
}

namespace Tarnvale::SequenceMode {

class ContainerScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* PLAY_ANIM = "play";
  static constexpr const char* PLAY_INTRO_ANIM = "play-intro";
  static constexpr const char* PLAY_OUTRO_ANIM = "play-outro";

  static inline Engine::StaticEvent<> ContainerReady;

  // The figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

  bool IsSequenceLoop() const { return isSequenceLoop; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSequenceIsPlaying();
  void OnStopButtonClicked();
  Engine::Figure& Figure();

  bool isSequenceLoop = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::SequenceMode
