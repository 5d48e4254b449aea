/*
 * Stores contact notices in a queue and later hands each one to side A and then to side B. For
 * each side it builds that side's view of the contact and calls the handlers on the collider's
 * object, then those on the object of the body carrying it.
 */
#include "engine/world/ContactNotices.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Statics.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Collision2DHandler.h"
#include "engine/world/Rigidbody2D.h"

namespace Engine {
namespace {

using Kind = ContactNotices::Kind;

struct State {
  std::vector<ContactNotices::Notice> notices;
};

State& S() { return Statics::Resettable<State>(); }

template <class F>
void CallHandlers(GameObject& o, F&& call) {
  if (o.IsDestroyed()) return;
  const auto components = o.Components();  // a handler may add or remove components
  for (const auto& c : components) {
    // Checked for each component in turn, because a handler called earlier in this loop may have
    // destroyed or disabled it.
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Collision2DHandler*>(c.get())) Lifecycle::Guard([&] { call(*handler); });
  }
}

// The notice to one side: its collider's object, and the object of the body carrying
// it when that is another one.
void Deliver(const ContactNotices::Notice& n, bool sideA) {
  Collider2D* own = (sideA ? n.a : n.b).Get();
  Collider2D* other = (sideA ? n.b : n.a).Get();
  if (!own) return;
  const bool trigger = n.kind == Kind::TriggerEnter || n.kind == Kind::TriggerExit;
  // Trigger handlers take the other collider by reference, so there is nothing to pass once it is
  // gone. A collision notice still goes out, with empty references.
  if (trigger && !other) return;

  Collision2D collision;
  if (!trigger) {
    collision.collider = other;
    collision.otherCollider = own;
    collision.otherRigidbody = own->AttachedRigidbody();
    if (other) {
      collision.rigidbody = other->AttachedRigidbody();
      collision.gameObject = &other->gameObject();
    }
    // With A moving at (3, 0) and B at (1, 0), side A is told (2, 0) and side B (-2, 0).
    collision.relativeVelocity = sideA ? n.velocityA - n.velocityB : n.velocityB - n.velocityA;
    // The stored normal runs from a to b; side A needs it reversed, so that it points from the
    // other collider towards its own.
    const Vec2 normal = sideA ? n.normal * -1 : n.normal;
    for (Vec2 p : n.points) collision.contacts.push_back({p, normal});
  }

  const auto call = [&](Collision2DHandler& h) {
    switch (n.kind) {
      case Kind::CollisionEnter:
        h.OnCollisionEnter2D(collision);
        break;
      case Kind::CollisionExit:
        h.OnCollisionExit2D(collision);
        break;
      case Kind::TriggerEnter:
        // Looked up again for each handler, since an earlier one may have destroyed the other
        // collider.
        if (Collider2D* o = (sideA ? n.b : n.a).Get()) h.OnTriggerEnter2D(*o);
        break;
      case Kind::TriggerExit:
        if (Collider2D* o = (sideA ? n.b : n.a).Get()) h.OnTriggerExit2D(*o);
        break;
    }
  };
  GameObject* target = &own->gameObject();
  Rigidbody2D* carrier = own->AttachedRigidbody();
  // Found before any handler runs, so one that switches the body off does not change which objects
  // are told.
  GameObject* carrierObject = carrier ? &carrier->gameObject() : nullptr;
  CallHandlers(*target, call);
  if (carrierObject && carrierObject != target) CallHandlers(*carrierObject, call);
}

}  // namespace

void ContactNotices::Queue(Notice notice) { S().notices.push_back(std::move(notice)); }

void ContactNotices::DeliverAll() {
  State& s = S();
  while (!s.notices.empty()) {
    // Handlers may switch colliders off, which queues further notices: those go out in
    // this same round, after the ones already waiting.
    const std::vector<ContactNotices::Notice> batch = std::move(s.notices);
    s.notices.clear();
    for (const ContactNotices::Notice& n : batch) {
      Deliver(n, true);
      Deliver(n, false);
    }
  }
}

}  // namespace Engine
