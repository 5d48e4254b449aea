// The dragon figure of Free Mode: while a button is held, the parts of the dragon that
// the action moves light up, and for the more intense actions its eye and mouth lights
// turn red; at the end of the press everything returns to rest and to green. Its base
// opens with the loading indicator and fades the dragon in at its "drago-appear" event.
//
// The dragon's parts are tracks of its own, each lit by the transparency of its entry.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/figure/TrackEntry.h"
#include "engine/tween/TweenId.h"
#include "signalling/DragonAction.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {
class SkeletonFaderScript;
}

namespace Tarnvale::FreeMode {

class DragonScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* SENDING_ANIM = "sending";
  static constexpr const char* APPEAR_EVENT = "drago-appear";
  static constexpr const char* SETUP_ANIM = "setup";
  static constexpr const char* BODY_ANIM = "body";
  static constexpr const char* WINGS_ANIM = "wings";
  static constexpr const char* TAIL_ANIM = "tail";
  static constexpr const char* HEAD_ANIM = "head";
  static constexpr const char* EYE_SLOT = "occhio";
  static constexpr const char* EYE_GREEN_ATTACHMENT = "occhio-verde";
  static constexpr const char* EYE_RED_ATTACHMENT = "occhio-rosso";
  // Each followed by 1, 2 or 3: three mouth lights.
  static constexpr const char* MOUTH_SLOT = "luce-bocca";
  static constexpr const char* MOUTH_GREEN_ATTACHMENT = "luce-bocca-verde";
  static constexpr const char* MOUTH_RED_ATTACHMENT = "luce-bocca-rossa";
  static constexpr int MOUTH_LIGHTS = 3;
  // Resting transparencies of the parts.
  static constexpr float BODY_ALPHA = 0.3f;
  static constexpr float WINGS_ALPHA = 0.1f;
  static constexpr float TAIL_ALPHA = 0.1f;
  static constexpr float APPEAR_FADE_TIME = 0.5f;
  static constexpr float HEAD_MIX = 0.2f;
  static constexpr int SETUP_TRACK = 0;
  static constexpr int BODY_TRACK = 1;
  static constexpr int WINGS_TRACK = 2;
  static constexpr int TAIL_TRACK = 3;
  static constexpr int HEAD_TRACK = 4;

  // Set in the scene: the base, and the dragon with its fader.
  Engine::Ref<Engine::Figure> baseSkel;
  Engine::Ref<Engine::Figure> dragonSkel;
  Engine::Ref<SkeletonFaderScript> dragonFader;

  // The actions whose press turns the eye and the mouth red.
  static bool HasRedFace(DragonAction::ActionType action);
  bool IsSendingAnim() const { return isSendingAnim; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActionDown(DragonAction::ActionType action);
  void OnActionUp();
  void LightParts(DragonAction::ActionType action);
  void SetFace(const char* eye, const char* mouth);
  // Moves the part's transparency to `alpha`, cancelling its tween still running.
  void TweenPart(const std::shared_ptr<Engine::TrackEntry>& entry, Engine::TweenId& tweenId, float alpha,
                 float duration);

  std::shared_ptr<Engine::TrackEntry> bodyEntry;
  std::shared_ptr<Engine::TrackEntry> wingsEntry;
  std::shared_ptr<Engine::TrackEntry> tailEntry;
  Engine::TweenId bodyTweenId;
  Engine::TweenId wingsTweenId;
  Engine::TweenId tailTweenId;
  bool isSendingAnim = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
