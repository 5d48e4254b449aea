/*
 * Folds the settings of the groups on an object and its ancestors into one value, walking up the
 * parents at every query and caching nothing, so a changed group counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {
namespace {

// Calls fn on every group that affects `object`, nearest first, until one that ignores
// its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& fn) {
  for (const GameObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (auto* group : o->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      fn(*group);
      // Acted on only after the loop, so the other groups on this object still count.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1;
  // A group of 0.5 under one of 0.8 gives 0.4; no group at all gives 1.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
  return interactable;
}

}  // namespace Engine
