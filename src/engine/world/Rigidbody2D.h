// Rigidbody2D: a body of the 2D physics world. A dynamic body is moved by gravity,
// forces, collisions and joints; a kinematic one only by its velocity; a static one not
// at all. Its colliders (on its object and on children without a body of their own)
// give it its shape; its mass is spread over them. Drags slow it down: linear drag its
// motion, angular drag its turn. After each physics step the body's place is written to
// its object's transform; moving the transform meanwhile carries the body along.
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

  // As of the last physics step (world units per second, degrees per second); a value
  // set here takes effect at the next step.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond);
  // Pushes the body's centre of mass during the next physics step.
  void AddForce(Vec2 force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct Physics2DAccess;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
  Vec2 force_;
};

}  // namespace Engine
