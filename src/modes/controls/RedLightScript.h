// A decoration of the activities: a red light that flashes once every LIGHT_PERIOD
// seconds, counted from the first frame of its scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class RedLightScript : public Engine::Component {
 public:
  // The figure holds two lights; this one shows the second.
  static constexpr const char* LOOP1_ANIM = "loop1";
  static constexpr const char* LOOP2_ANIM = "loop2";
  static constexpr const char* LIGHT1_ANIM = "light1_add";
  static constexpr const char* LIGHT2_ANIM = "light2_add";
  static constexpr double LIGHT_PERIOD = 10;

  // The light's figure; the one on this object when the scene sets none.
  Engine::Ref<Engine::Figure> mySkel;

 protected:
  void Start() override;

 private:
  Engine::Routine LightCoroutine();

  Engine::RoutineHandle lightCoroutine;
};

}  // namespace Tarnvale
