/*
 * Reads the anchored position before the parent changes and writes it back afterwards, so the
 * offset does not depend on what reparenting does to it.
 */
#include "shell/AspectRatioAnchorScript.h"

#include "engine/ui/RectTransform.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void AspectRatioAnchorScript::Start() {
  if (!alternativeParent || AspectRatio::OfScreen() >= AspectRatio::Of({16, 9})) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  const Engine::Vec2 former = rect ? rect->anchoredPosition : Engine::Vec2{};
  gameObject().SetParent(alternativeParent.Get());
  if (rect) rect->anchoredPosition = former;
}

}  // namespace Tarnvale
