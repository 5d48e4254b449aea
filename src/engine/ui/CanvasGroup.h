// CanvasGroup: settings shared by a UI subtree. Alphas multiply down the tree; a group
// that does not block raycasts lets pointer hits fall through to what lies below its
// subtree; `interactable` is read by controls (a toggle ignores clicks in a
// non-interactable group) and does not change hit testing. A group with
// `ignoreParentGroups` is not affected by the groups above it. Disabled groups count for
// nothing.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined settings of the groups on `object` and its ancestors.
  static float AlphaAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
};

}  // namespace Engine
