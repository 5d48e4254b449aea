// Rigidbody2D: a body of the 2D physics world. A dynamic body is moved by gravity,
// forces, collisions and joints; a kinematic one only by its velocity; a static one not
// at all. Its colliders (on its object and on children without a body of their own)
// give it its shape. Drags slow it down: linear drag its motion, angular drag its turn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool freezeRotation = false;
};

}  // namespace Engine
