// The animated figure of a notice popup: it loops while the popup is shown, fades with
// it, and goes back to its setup pose with empty tracks once it has faded out, so the
// next show starts it from the beginning. Shared by the notice popups, which each keep
// the handle of their pending reset.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Figure;
}

namespace Tarnvale {

class SkeletonFaderScript;

class PopupFigure {
 public:
  // Stops a pending reset, plays `loopAnimation` looping on track 0 and fades the figure
  // in (at once when asked).
  static void Start(Engine::Component& owner, Engine::RoutineHandle& resetCoroutine, Engine::Figure& figure,
                    SkeletonFaderScript& fader, const std::string& loopAnimation, bool immediately);
  // Fades the figure out and resets it after the skeleton fading time; at once when asked.
  static void Stop(Engine::Component& owner, Engine::RoutineHandle& resetCoroutine, Engine::Figure& figure,
                   SkeletonFaderScript& fader, bool immediately);

 private:
  static Engine::Routine ResetAfter(float seconds, Engine::Figure* figure);
  static void Reset(Engine::Figure& figure);
};

}  // namespace Tarnvale
