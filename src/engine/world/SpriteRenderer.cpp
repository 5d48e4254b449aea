/*
 * Bounds come from a rectangle centred on the object's origin: size (4, 2) starts at (-2, -1).
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/world/WorldBox.h"

namespace Engine {

Bounds SpriteRenderer::GetBounds() const {
  return WorldBox::BoundsOf(gameObject(), Rect{-size.x / 2, -size.y / 2, size.x, size.y});
}

}  // namespace Engine
