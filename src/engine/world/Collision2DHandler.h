// Collision2DHandler: the notices of the 2D physics world. A component takes them by
// deriving from this interface; the physics phase calls every active and enabled one on
// the collider's object and, when the collider belongs to a body on a parent, on the
// body's object too. Collisions are between two solid colliders; trigger notices come
// when a collider overlaps a trigger, to both sides, each told of the other collider.
// Enter comes after the step in which the contact began, exit after the one in which it
// ended (or in the next physics phase when a collider was switched off or destroyed).
#pragma once

#include "engine/world/Collision2D.h"

namespace Engine {

class Collider2D;

class Collision2DHandler {
 public:
  virtual ~Collision2DHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace Engine
