// ContactNotices: the collision and trigger notices of the physics world. Box2D reports
// contacts while it steps, when nothing may call into the scene, so they wait here and go
// out to the Collision2DHandlers once the step is over (see Collision2DHandler.h).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider2D;

class ContactNotices {
 public:
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

  struct Notice {
    Kind kind = Kind::CollisionEnter;
    Ref<Collider2D> a, b;
    Vec2 velocityA, velocityB;
    std::vector<Vec2> points;
    Vec2 normal;  // from a towards b
  };

  static void Queue(Notice notice);
  // Delivers every waiting notice to both sides, and those that handlers cause meanwhile.
  static void DeliverAll();
};

}  // namespace Engine
