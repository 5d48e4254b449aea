// The central loading indicator of Free Mode: it charges while a button is held, with the
// action's picture and the charge sound, and discharges from the point it had reached
// when the press ends. Its appearance ends the staged opening of the screen: when its
// appear animation has played, it tells the controller that the screen is ready.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "signalling/DragonAction.h"

namespace Engine {
class AudioSource;
class Figure;
}  // namespace Engine

namespace Tarnvale::FreeMode {

class LoadingScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  static constexpr const char* START_ANIM = "start";
  static constexpr const char* STOP_ANIM = "stop";
  static constexpr const char* SENDING_ADD = "sending_add";
  static constexpr const char* LOAD_ACTION_OFF_ANIM = "off";
  static constexpr const char* LOAD_ACTION_ON_ANIM = "on";
  static constexpr const char* LOAD_ACTION_SLOT = "carica-azioni";
  // Followed by the action's picture name.
  static constexpr const char* LOAD_ACTION_ATTACHMENT_PREFIX = "carica-";
  // The length of "start" and "stop".
  static constexpr float LOADING_DURATION = 1.5f;
  static constexpr float SENDING_MIX = 0.2f;
  static constexpr float DISCHARGE_VOLUME = 0.5f;

  // The appear animation has played: the screen is ready. Raised once.
  static inline Engine::StaticEvent<> LoadComplete;

  // Set in the scene.
  Engine::Ref<Engine::Figure> mySkel;
  Engine::Ref<Engine::Figure> loadActionSkel;
  // The charge and the discharge sounds.
  Engine::Ref<Engine::AudioSource> startLoadSound;
  Engine::Ref<Engine::AudioSource> stopLoadSound;

  bool IsActionPressed() const { return isActionPressed; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActionDown(DragonAction::ActionType action);
  void OnActionUp();
  Engine::Routine SendingCoroutine();

  Engine::RoutineHandle sendingCoroutine;
  bool isActionPressed = false;
  bool loadCompleteRaised = false;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
