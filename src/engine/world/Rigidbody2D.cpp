/*
 * Stores velocities and forces for the physics step, and keeps the body registered with the
 * physics world while it is enabled.
 */
#include "engine/world/Rigidbody2D.h"

#include "engine/world/Physics2D.h"

namespace Engine {

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  // Marks the value as set from outside, even when it equals the old one.
  velocitySet_ = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  angularVelocitySet_ = true;
}

// Calls add up: (1, 0) and then (0, 2) leave (1, 2).
void Rigidbody2D::AddForce(Vec2 force) { force_ = force_ + force; }

void Rigidbody2D::OnEnable() { Physics2D::Add(*this); }
void Rigidbody2D::OnDisable() { Physics2D::Remove(*this); }

}  // namespace Engine
