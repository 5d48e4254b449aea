/*
 * Adds to the current position, so running it twice would shift twice. The rect transform is
 * required only once the screen passes the threshold.
 */
#include "shell/RectMoverOverThreshold.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/AspectRatio.h"

namespace Tarnvale {

void RectMoverOverThreshold::Start() {
  if (!AspectRatio::IsOver({static_cast<float>(xThreshold), static_cast<float>(yThreshold)})) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) throw std::runtime_error("Rect mover <" + Name() + "> has no rect transform.");
  rect->anchoredPosition = rect->anchoredPosition + anchoredPositionOffset;
}

}  // namespace Tarnvale
