/*
 * Gives the rectangle's corners, starting at the lower left when both sizes are positive.
 */
#include "engine/world/BoxCollider2D.h"

namespace Engine {

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
  const Vec2 h = size * 0.5f;
  return {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}};
}

}  // namespace Engine
