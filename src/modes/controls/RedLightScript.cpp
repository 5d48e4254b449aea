#include "modes/controls/RedLightScript.h"

#include "engine/figure/Figure.h"
#include "modes/controls/ControlHelpers.h"

namespace Tarnvale {
namespace {

constexpr const char* kRole = "Red light";

}  // namespace

void RedLightScript::Start() {
  ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(0, LOOP2_ANIM, true);
  lightCoroutine = StartCoroutine(LightCoroutine());
}

Engine::Routine RedLightScript::LightCoroutine() {
  for (;;) {
    co_await Engine::WaitForSeconds(LIGHT_PERIOD);
    // Unmixed: every flash starts from the first pose of the light.
    ControlHelpers::BindFigure(*this, mySkel, kRole).GetState().SetAnimation(1, LIGHT2_ANIM, false)->mixDuration = 0;
  }
}

}  // namespace Tarnvale
