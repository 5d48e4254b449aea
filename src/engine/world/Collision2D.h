// Collision2D: what a 2D collision notice tells one of the two colliders about the other.
// References read as none once their target is gone (an end-of-contact notice may follow
// the destruction of the other object).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;   // world space
  Vec2 normal;  // unit, from the other collider towards this one
};

struct Collision2D {
  Ref<Collider2D> collider;              // the other's collider
  Ref<Collider2D> otherCollider;         // this side's own collider
  Ref<Rigidbody2D> rigidbody;            // the other's body, none when it stands still
  Ref<Rigidbody2D> otherRigidbody;       // this side's own body
  Ref<GameObject> gameObject;            // the other collider's object
  Vec2 relativeVelocity;                 // this side's velocity less the other's, when the notice was made
  std::vector<ContactPoint2D> contacts;  // where they touch; empty at the end of a contact
};

}  // namespace Engine
