// The instruction line of Free Mode: it says that the screen is loading, then asks the
// child to hold a button, and names the action while a button is held. Its opening
// starts with the background drawing's and sets off the appearance of the loading
// indicator, the buttons and the controls of the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "signalling/DragonAction.h"

namespace Engine {
class Figure;
class Text;
}  // namespace Engine

namespace Tarnvale {
class FaderScript;
}

namespace Tarnvale::FreeMode {

class LineScript : public Engine::Component {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";
  // From the background drawing's "appear-free" to LoadingAppear.
  static constexpr float LOADING_APPEAR_DELAY = 0.5667f;

  // The loading indicator, the buttons and the controls of the screen may appear.
  static inline Engine::StaticEvent<> LoadingAppear;

  // Set in the scene.
  Engine::Ref<Engine::Figure> mySkel;
  Engine::Ref<Engine::Text> loadingText;
  Engine::Ref<Engine::Text> pressText;
  Engine::Ref<Engine::Text> actionText;
  Engine::Ref<FaderScript> textFader;
  Engine::Ref<FaderScript> pressTextFader;
  Engine::Ref<FaderScript> actionTextFader;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAppearFree();
  void OnActionDown(DragonAction::ActionType action);
  void OnActionUp();
  Engine::Routine InitCoroutine();

  Engine::RoutineHandle initCoroutine;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::FreeMode
