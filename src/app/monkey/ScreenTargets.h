// ScreenTargets: what a finger could aim at on the screen now, found by component type
// in every loaded scene, whatever the scene's objects are called or however deep they
// sit: each graphic that takes hits under an object that listens to the pointer (its
// own or an ancestor's press, click or drag handler), with its rectangle in screen
// pixels, and which of them can be dragged or take a drop.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Tarnvale::Monkey {

struct ScreenTarget {
  std::string name;   // the object that listens (for the report)
  Engine::Rect rect;  // on the screen, in pixels
  bool draggable = false;
  bool dropTarget = false;
};

class ScreenTargets {
 public:
  // Graphics whose rectangle lies off the screen, or has no area, are left out.
  static std::vector<ScreenTarget> Collect();
};

}  // namespace Tarnvale::Monkey
