// A source of pointer hits. The event system asks every registered raycaster for what
// lies under a screen point and takes the frontmost hit of all: a raycaster of higher
// priority is wholly in front of a lower one (the screen-space UI in front of world
// objects); within one, a higher sorting order, then a greater depth, is in front.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class PointerRaycaster;

struct RaycastHit {
  GameObject* gameObject = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // grows towards the front
  const PointerRaycaster* raycaster = nullptr;
};

class PointerRaycaster {
 public:
  static constexpr int kScreenSpacePriority = 100;
  static constexpr int kWorldPriority = 0;

  virtual ~PointerRaycaster() = default;
  virtual int Priority() const = 0;
  virtual bool Active() const { return true; }
  // Appends the hits under `screenPoint` (pixels, y up), in any order.
  virtual void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const = 0;
};

}  // namespace Engine
