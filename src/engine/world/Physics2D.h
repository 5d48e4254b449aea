// Physics2D: the 2D physics world behind Rigidbody2D, Collider2D and SpringJoint2D,
// run on Box2D.
//
// Install() hooks the physics phase of the frame (after Start, before the pointer
// events and Update). Each frame the world first catches up with the scene: bodies,
// shapes and joints that were added, changed or moved since the last step, a moved
// object carrying its body along. Then it runs as many fixed steps as the frame's time
// holds (1/60 s each unless set otherwise; time left over waits for the next frame, and
// a frame never runs more than kMaxStepsPerFrame steps, so a stall does not snowball).
// After each step the bodies' places are written to their objects and the contact
// notices of the step go to the Collision2DHandlers (see there). Colliders without a
// body stand still where their objects are; at least one side of a contact must be a
// dynamic body.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SpringJoint2D;

class Physics2D {
 public:
  static constexpr int kMaxStepsPerFrame = 8;

  static void Install();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
  static Ticks FixedStepTicks();
  static void SetFixedStepTicks(Ticks step);

  // The physics phase: catches up with the scene, steps, writes back, notifies.
  static void Simulate();
  // Only the catching up, without a step.
  static void SyncTransforms();

  // Enabled colliders of active objects whose shape holds the world point, in the order
  // they were enabled.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class SpringJoint2D;
  static void Add(Rigidbody2D& body);
  static void Remove(Rigidbody2D& body);
  static void Add(Collider2D& collider);
  static void Remove(Collider2D& collider);
  static void Add(SpringJoint2D& joint);
  static void Remove(SpringJoint2D& joint);
};

}  // namespace Engine
