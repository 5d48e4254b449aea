#include "modes/blocks/LocalPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarnvale {
namespace {

// From the parent's pivot to the point the anchored position counts from. Under an
// object that is not a rectangle both lie at the origin.
Engine::Vec2 AnchorReference(const Engine::RectTransform& rect) {
  const Engine::GameObject* parent = rect.gameObject().Parent();
  const auto* parentRect = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
  if (!parentRect) return {};
  const Engine::Vec2 size = rect.ParentSize();
  const float x = Engine::Lerp(rect.anchorMin.x, rect.anchorMax.x, rect.pivot.x) - parentRect->pivot.x;
  const float y = Engine::Lerp(rect.anchorMin.y, rect.anchorMax.y, rect.pivot.y) - parentRect->pivot.y;
  return {x * size.x, y * size.y};
}

}  // namespace

Engine::Vec2 GetLocalPosition(const Engine::RectTransform& rect) {
  return rect.anchoredPosition + AnchorReference(rect);
}

void SetLocalPosition(Engine::RectTransform& rect, Engine::Vec2 position) {
  rect.anchoredPosition = position - AnchorReference(rect);
}

}  // namespace Tarnvale
