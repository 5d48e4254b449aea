/*
 * Wraps the tween query in a catch-all, so no exception reaches the caller.
 */
#include "shell/Utils.h"

#include "engine/tween/Tweens.h"

namespace Tarnvale {

bool Utils::isTweening(Engine::TweenId tweenId) {
  try {
    return Engine::Tweens::IsTweening(tweenId);
  } catch (...) {
    return false;
  }
}

}  // namespace Tarnvale
