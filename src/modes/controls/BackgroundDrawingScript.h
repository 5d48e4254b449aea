// The large animated drawing behind Free Mode and Sequence Mode. It waits frozen on its
// first pose until the scene controller starts the opening; in Free Mode its appearance
// then announces, with AppearFree, the moment the instruction line and the meter come
// in. In Sequence Mode it shows when the toy runs a program.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class BackgroundDrawingScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_FREE_ANIM = "appear-free";
  static constexpr const char* LOOP_FREE_ANIM = "loop-free";
  static constexpr const char* APPEAR_SEQUENCE_ANIM = "appear-sequence";
  static constexpr const char* LOOP_SEQUENCE_ANIM = "loop-sequence";
  static constexpr const char* PLAY_SEQUENCE_ANIM = "play-sequence";
  static constexpr const char* APPEAR_FREE_EVENT = "appear-free";
  static constexpr float BG_APPEAR_VOLUME = 0.2f;

  static inline Engine::StaticEvent<> AppearFree;

  // The drawing's figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

  // The active scene's name, read on the first frame.
  const std::string& SceneName() const { return sceneName; }
  // The drawing shows a program that the toy runs.
  bool IsSequenceLoop() const { return isSequenceLoop; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnStartOpening();
  void OnSequenceIsPlaying();
  void OnStopButtonClicked();

  std::string sceneName;
  bool isSequenceLoop = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
