// Builders of small UI trees for tests: a canvas with a scaler, and boxes placed by
// their centre in the parent's rectangle (canvas units from its lower-left corner).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TestSupport {

inline Engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0) {
  auto* o = Engine::GameObject::Create(name);
  o->AddComponent<Engine::RectTransform>();
  o->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
  o->AddComponent<Engine::CanvasScaler>()->matchWidthOrHeight = match;
  return o;
}

// A box anchored at the parent's lower-left corner, drawn by an image unless `drawn` is
// false.
inline Engine::GameObject* MakeBox(const std::string& name, Engine::GameObject* parent, Engine::Vec2 centre,
                                   Engine::Vec2 size, bool drawn = true) {
  auto* o = Engine::GameObject::Create(name, parent);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  if (drawn) o->AddComponent<Engine::Image>();
  return o;
}

}  // namespace TestSupport
