// Small queries shared by the app's components.
#pragma once

#include "engine/tween/TweenId.h"

namespace Tarnvale {

class Utils {
 public:
  // Whether the tween with this id runs; any failure of the tweening library while asking
  // counts as a stopped tween, since callers only ask to decide whether to cancel it.
  static bool isTweening(Engine::TweenId tweenId);
};

}  // namespace Tarnvale
