/*
 * Answers whether a graphic is hit and how it is tinted from its rectangle and the canvas groups
 * above it, looked up again at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::RootCanvas() const { return Canvas::RootOf(gameObject()); }

bool Graphic::HitTest(Vec2 screenPoint) const {
  const RectTransform* rt = GetRectTransform();
  return rt && rt->ContainsScreenPoint(screenPoint);
}

bool Graphic::TakesHits() const {
  // The flags come first, so the walk up the ancestors runs only for graphics that pass them.
  return raycastTarget && IsActiveAndEnabled() && !IsDestroyed() && !gameObject().IsDestroyed() &&
         CanvasGroup::BlocksRaycastsAt(gameObject());
}

Color Graphic::DrawnColor() const { return color.WithAlpha(color.a * CanvasGroup::AlphaAt(gameObject())); }

}  // namespace Engine
