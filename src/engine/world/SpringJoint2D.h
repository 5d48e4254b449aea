// SpringJoint2D: a spring between the Rigidbody2D on its object and a connected body,
// or a fixed world point when there is none. It pulls `anchor` (a point of its own body)
// towards `connectedAnchor` (a point of the connected body, or of the world) until they
// are `distance` apart, oscillating `frequency` times a second and calmed by
// `dampingRatio` (1: no overshoot); a frequency of 0 holds the distance rigidly. With the
// auto-configure flags on, the connected anchor (at the own anchor's place) and the
// distance (the anchors' distance) are measured when the joint comes into being and
// written back. `enableCollision` lets the two bodies still collide with each other. The
// joint acts while it is enabled and its object has a body.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Rigidbody2D;

class SpringJoint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;
  Vec2 connectedAnchor;
  float distance = 1;
  float dampingRatio = 0;
  float frequency = 1;
  bool autoConfigureConnectedAnchor = true;
  bool autoConfigureDistance = true;
  bool enableCollision = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
