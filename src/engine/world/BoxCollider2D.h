// BoxCollider2D: a rectangle of `size`, centred at `offset` in its object's space.
#pragma once

#include "engine/world/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  std::vector<Vec2> LocalOutline() const override;
};

}  // namespace Engine
