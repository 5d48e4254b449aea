/*
 * Turns a Placement into the anchors, pivot, offset and size of a RectTransform. AddRect creates
 * the object and hands it to Place, which asks Pivot() for the point to position by.
 */
#include "scenes/kit/Placement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarnvale::Scenes {
namespace {

// The anchors are compared exactly: TOP_LEFT gives pivot (0, 1), while STRETCH_BOTTOM gives (0.5,
// 0).
float DefaultPivot(float anchorMin, float anchorMax) { return anchorMin == anchorMax ? anchorMin : 0.5f; }

}  // namespace

Placement Placement::Stretched(Insets insets) {
  Placement at;
  at.anchor = Anchor::STRETCH;
  // The pivot of a stretch is its middle, so the offsets of opposite edges split evenly.
  at.position = {(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
  at.size = {-(insets.left + insets.right), -(insets.top + insets.bottom)};
  return at;
}

Engine::Vec2 Placement::Pivot() const {
  if (pivot) return *pivot;
  return {DefaultPivot(anchor.min.x, anchor.max.x), DefaultPivot(anchor.min.y, anchor.max.y)};
}

Engine::RectTransform* Place(Engine::GameObject* object, const Placement& at) {
  auto* rect = object->GetComponent<Engine::RectTransform>();
  if (!rect) rect = object->AddComponent<Engine::RectTransform>();
  rect->anchorMin = at.anchor.min;
  rect->anchorMax = at.anchor.max;
  rect->pivot = at.Pivot();
  rect->anchoredPosition = at.position;
  rect->sizeDelta = at.size;
  // Depth stays at 1, since the scale is meant for the flat rectangle.
  object->transform.localScale = {at.scale, at.scale, 1};
  return rect;
}

Engine::GameObject* AddRect(Engine::GameObject* parent, const std::string& name, const Placement& at) {
  auto* object = Engine::GameObject::Create(name, parent);
  Place(object, at);
  return object;
}

}  // namespace Tarnvale::Scenes
