/*
 * Mirrors the scene's bodies, colliders and spring joints in a Box2D world, steps it in fixed
 * ticks and writes the results back. Components only register here; their records get Box2D
 * objects at the next SyncTransforms. Each step runs in a set order: sync, apply forces, step,
 * write back, deliver notices. Box2D's user data points at collider and joint records, so these
 * are held by unique_ptr, which keeps their addresses fixed while the lists grow.
 */
#include "engine/world/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/world/Collider2D.h"
#include "engine/world/ContactNotices.h"
#include "engine/world/Rigidbody2D.h"
#include "engine/world/SpringJoint2D.h"
#include "engine/world/WorldTransform.h"

namespace Engine {

// What the physics world exchanges with a body component between steps.
struct Physics2DAccess {
  // Reads the flag and clears it in one go, so a velocity that was set reaches Box2D once and the
  // simulation is free to change it afterwards.
  static std::optional<Vec2> TakeVelocity(Rigidbody2D& rb) {
    if (!std::exchange(rb.velocitySet_, false)) return std::nullopt;
    return rb.velocity_;
  }
  static std::optional<float> TakeAngularVelocity(Rigidbody2D& rb) {
    if (!std::exchange(rb.angularVelocitySet_, false)) return std::nullopt;
    return rb.angularVelocity_;
  }
  // The force is emptied as it is taken: when a frame runs several steps, what was gathered before
  // the frame acts in the first step only.
  static Vec2 TakeForce(Rigidbody2D& rb) { return std::exchange(rb.force_, Vec2{}); }
  // Leaves the "set" flags alone, so the next sync does not mistake a reported velocity for a
  // requested one.
  static void Report(Rigidbody2D& rb, Vec2 velocity, float angularVelocity) {
    rb.velocity_ = velocity;
    rb.angularVelocity_ = angularVelocity;
  }
};

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
// Outline points that moved less than this in their body's frame count as unchanged, so
// the rounding of a turning body never rebuilds its shapes.
constexpr float kShapeTolerance = 1e-4f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType TypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Where an object stands, computed the same way each time, so an unmoved object compares
// exactly equal to what was recorded when its body was last placed.
struct Placement {
  Vec3 position;
  float rotation = 0;
  static Placement Of(const GameObject& o) { return {o.WorldPosition(), WorldTransform::Rotation(o)}; }
  bool operator==(const Placement&) const = default;
};

struct BodyRecord {
  Ref<Rigidbody2D> ref;
  // Only compared as an address, so the record can be found without going through ref.
  const Rigidbody2D* key = nullptr;
  b2Body* body = nullptr;
  Placement placed;
  bool shapesChanged = true;
  // The mass as the component gave it, before SyncMass applies its lower limit, so that an
  // unchanged value compares equal.
  float appliedMass = -1;
};

// A collider's outline in the frame of the body it is fixed to.
struct Shape {
  b2Body* body = nullptr;
  bool sensor = false;
  std::vector<b2Vec2> points;

  bool SameAs(const Shape& o) const {
    if (body != o.body || sensor != o.sensor || points.size() != o.points.size()) return false;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (std::abs(points[i].x - o.points[i].x) > kShapeTolerance ||
          std::abs(points[i].y - o.points[i].y) > kShapeTolerance)
        return false;
    return true;
  }
};

struct ColliderRecord {
  Ref<Collider2D> ref;
  const Collider2D* key = nullptr;
  b2Body* staticBody = nullptr;  // its own body while no rigidbody carries it
  Placement placed;
  b2Fixture* fixture = nullptr;
  // The outline last tried, kept even when it was too flat to get a fixture.
  Shape built;
};

struct JointRecord {
  Ref<SpringJoint2D> ref;
  const SpringJoint2D* key = nullptr;
  b2DistanceJoint* joint = nullptr;
  b2Body* anchorBody = nullptr;  // stands at the connected anchor when there is no connected body
  // What the joint was made with; a change makes it anew.
  b2Body* ownBody = nullptr;
  b2Body* connectedBody = nullptr;
  Vec2 anchor;
  Vec2 connectedAnchor;
  bool collide = false;
};

ColliderRecord* RecordOf(b2Fixture* fixture) {
  return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

class WorldListener final : public b2ContactListener, public b2DestructionListener {
 public:
  void BeginContact(b2Contact* contact) override { Record(*contact, true); }
  void EndContact(b2Contact* contact) override { Record(*contact, false); }
  // A body is going away with its fixtures and joints: the records must not keep them.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)) r->joint = nullptr;
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (ColliderRecord* r = RecordOf(fixture)) {
      r->fixture = nullptr;
      // Drops the pointer to the body that is going away as well.
      r->built = {};
    }
  }

 private:
  static void Record(b2Contact& contact, bool begin);
};

struct State {
  // Declared before the world, which holds a pointer to it: members are destroyed in reverse
  // order, so the world goes first.
  WorldListener listener;
  std::unique_ptr<b2World> world;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<JointRecord>> joints;
  Vec2 gravity{0, -9.81f};
  Ticks fixedStep = kTicksPerSecond / 60;
  // Time not yet simulated, carried from frame to frame.
  Ticks accumulated = 0;
};

State& S() { return Statics::Resettable<State>(); }

b2World& World() {
  State& s = S();
  if (!s.world) {
    // The world is made on first use, so gravity set earlier was only stored and takes effect
    // here.
    s.world = std::make_unique<b2World>(ToB2(s.gravity));
    s.world->SetContactListener(&s.listener);
    s.world->SetDestructionListener(&s.listener);
  }
  return *s.world;
}

// Called by Box2D in the middle of a step, or while a fixture is being destroyed. It copies what
// the notice needs, because the contact may no longer exist when the notice is delivered.
void WorldListener::Record(b2Contact& contact, bool begin) {
  b2Fixture* fa = contact.GetFixtureA();
  b2Fixture* fb = contact.GetFixtureB();
  const ColliderRecord* ra = RecordOf(fa);
  const ColliderRecord* rb = RecordOf(fb);
  if (!ra || !rb) return;
  ContactNotices::Notice n;
  using Kind = ContactNotices::Kind;
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  if (trigger)
    n.kind = begin ? Kind::TriggerEnter : Kind::TriggerExit;
  else
    n.kind = begin ? Kind::CollisionEnter : Kind::CollisionExit;
  n.a = ra->ref;
  n.b = rb->ref;
  n.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
  n.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
  // Sensors produce no contact points, and an ended contact has none left.
  if (begin && !trigger) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // The manifold has room for two points, but only the first pointCount are filled in.
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) n.points.push_back(FromB2(manifold.points[i]));
    n.normal = FromB2(manifold.normal);
  }
  ContactNotices::Queue(std::move(n));
}

template <class R, class K>
R* Find(std::vector<std::unique_ptr<R>>& list, const K* key) {
  for (auto& r : list)
    if (r->key == key) return r.get();
  return nullptr;
}

BodyRecord* BodyOf(const Rigidbody2D* rb) { return rb ? Find(S().bodies, rb) : nullptr; }

void DestroyFixture(ColliderRecord& r) {
  if (r.fixture) {
    // Fetched first, because the fixture is freed by the next call.
    b2Body* body = r.fixture->GetBody();
    body->DestroyFixture(r.fixture);  // ends its contacts, which queues their notices
    body->SetAwake(true);
    for (auto& b : S().bodies)
      if (b->body == body) b->shapesChanged = true;
  }
  r.fixture = nullptr;
  r.built = {};
}

void DestroyStaticBody(ColliderRecord& r) {
  if (!r.staticBody) return;
  DestroyFixture(r);
  World().DestroyBody(r.staticBody);
  r.staticBody = nullptr;
}

void DestroyJoint(JointRecord& r) {
  if (r.joint) {
    r.joint->GetBodyA()->SetAwake(true);
    World().DestroyJoint(r.joint);
  }
  r.joint = nullptr;
  if (r.anchorBody) World().DestroyBody(r.anchorBody);
  r.anchorBody = nullptr;
}

void DestroyBody(BodyRecord& r) {
  // Box2D takes the body's fixtures and joints with it and says goodbye to each first.
  if (r.body) World().DestroyBody(r.body);
  r.body = nullptr;
}

template <class R, class Destroy>
void Erase(std::vector<std::unique_ptr<R>>& list, const void* key, Destroy destroy) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)->key == key) {
      // Taken off the list but kept alive until destroy returns, because Box2D's callbacks still
      // reach the record through user data.
      std::unique_ptr<R> record = std::move(*it);
      list.erase(it);
      destroy(*record);
      return;
    }
}

// Forgets records whose component went away without being switched off first.
void Prune() {
  State& s = S();
  const auto dead = [](const auto& r) { return !r->ref; };
  // Box2D objects are released before erase_if frees their records, as user data still points at
  // those. SyncTransforms relies on this pass: the sync functions dereference ref without a check.
  for (auto& r : s.joints)
    if (dead(r)) DestroyJoint(*r);
  std::erase_if(s.joints, dead);
  for (auto& r : s.colliders)
    if (dead(r)) {
      DestroyFixture(*r);
      DestroyStaticBody(*r);
    }
  std::erase_if(s.colliders, dead);
  for (auto& r : s.bodies)
    if (dead(r)) DestroyBody(*r);
  std::erase_if(s.bodies, dead);
}

void SyncBody(BodyRecord& r) {
  Rigidbody2D& rb = *r.ref.Get();
  const Placement now = Placement::Of(rb.gameObject());
  if (!r.body) {
    b2BodyDef def;
    def.type = TypeOf(rb.bodyType);
    def.position = ToB2(now.position.XY());
    def.angle = now.rotation * kRadiansPerDegree;
    r.body = World().CreateBody(&def);
    r.placed = now;
    r.shapesChanged = true;
  } else if (!(now == r.placed)) {
    // Only an object moved from outside is put in place by force. WriteBack records where each
    // step left it, so the body's own motion does not count as a move.
    r.body->SetTransform(ToB2(now.position.XY()), now.rotation * kRadiansPerDegree);
    r.body->SetAwake(true);
    r.placed = now;
  }
  b2Body& body = *r.body;
  if (body.GetType() != TypeOf(rb.bodyType)) {
    body.SetType(TypeOf(rb.bodyType));
    // Changing the type makes Box2D recompute the mass, so it has to be applied again.
    r.shapesChanged = true;
  }
  body.SetLinearDamping(rb.linearDrag);
  body.SetAngularDamping(rb.angularDrag);
  body.SetGravityScale(rb.gravityScale);
  if (body.IsFixedRotation() != rb.freezeRotation) body.SetFixedRotation(rb.freezeRotation);
  if (const auto velocity = Physics2DAccess::TakeVelocity(rb)) {
    body.SetLinearVelocity(ToB2(*velocity));
    body.SetAwake(true);
  }
  if (const auto turn = Physics2DAccess::TakeAngularVelocity(rb)) {
    body.SetAngularVelocity(*turn * kRadiansPerDegree);
    body.SetAwake(true);
  }
}

// Refuses outlines Box2D cannot turn into a polygon: too few or too many corners, neighbouring
// corners that nearly coincide, or almost no area. The sum is twice the signed area, so a unit
// square gives 2 and an area of 1; the absolute value lets a mirrored, clockwise outline pass.
bool Buildable(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2 a = points[i], b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
    if (b2Distance(a, b) < b2_linearSlop) return false;
  }
  return std::abs(area) / 2 > b2_linearSlop * b2_linearSlop;
}

void SyncCollider(ColliderRecord& r) {
  Collider2D& c = *r.ref.Get();
  const GameObject& o = c.gameObject();
  BodyRecord* carrier = BodyOf(c.AttachedRigidbody());
  b2Body* target = nullptr;
  if (carrier && carrier->body) {
    // The collider now rides on a rigidbody, so the static body it had while alone is no longer
    // needed.
    DestroyStaticBody(r);
    target = carrier->body;
  } else {
    const Placement now = Placement::Of(o);
    if (!r.staticBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(now.position.XY());
      def.angle = now.rotation * kRadiansPerDegree;
      r.staticBody = World().CreateBody(&def);
      r.placed = now;
    } else if (!(now == r.placed)) {
      r.staticBody->SetTransform(ToB2(now.position.XY()), now.rotation * kRadiansPerDegree);
      r.placed = now;
    }
    target = r.staticBody;
    // Cleared so that the end of this function marks a body record only when the fixture was
    // really added to that body.
    carrier = nullptr;
  }

  Shape want{target, c.isTrigger, {}};
  for (Vec2 p : c.LocalOutline())
    want.points.push_back(target->GetLocalPoint(ToB2(WorldTransform::TransformPoint(o, p).XY())));
  // An outline that got no fixture never returns here and is examined again at each sync.
  if (r.fixture && want.SameAs(r.built)) return;

  DestroyFixture(r);
  r.built = want;
  if (!Buildable(want.points)) return;  // a flat or vanishing shape touches nothing
  b2PolygonShape polygon;
  polygon.Set(want.points.data(), static_cast<int32>(want.points.size()));
  b2FixtureDef def;
  def.shape = &polygon;
  // Serves only to weigh the shapes against each other; SyncMass scales the total to the body's
  // mass.
  def.density = 1;
  def.friction = kFriction;
  def.isSensor = c.isTrigger;
  // RecordOf reads this back in the contact callbacks, so the record must outlive the fixture.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
  r.fixture = target->CreateFixture(&def);
  target->SetAwake(true);
  if (carrier) carrier->shapesChanged = true;
}

// Spreads the body's mass over its shapes as Box2D would for an even density, scaled to
// the mass asked for.
void SyncMass(BodyRecord& r) {
  Rigidbody2D& rb = *r.ref.Get();
  if (!r.body || r.body->GetType() != b2_dynamicBody) return;
  if (!r.shapesChanged && r.appliedMass == rb.mass) return;
  // Recomputes mass and inertia from the fixtures at density 1, as the base for scaling. A 2 by 1
  // box has mass 2 there, so a requested mass of 6 triples its inertia.
  r.body->ResetMassData();
  b2MassData data;
  r.body->GetMassData(&data);
  // Box2D would take a mass of zero or less as 1, so a tiny positive value stands in for it.
  const float mass = std::max(rb.mass, 1e-4f);
  data.I = data.mass > 0 ? data.I * (mass / data.mass) : 0;
  data.mass = mass;
  r.body->SetMassData(&data);
  r.shapesChanged = false;
  r.appliedMass = rb.mass;
}

// Looks at this object alone, unlike Collider2D::AttachedRigidbody, which also climbs to the
// parents.
Rigidbody2D* EnabledBodyOn(const GameObject& o) {
  for (Rigidbody2D* rb : o.GetComponents<Rigidbody2D>())
    if (rb->Enabled()) return rb;
  return nullptr;
}

void SyncJoint(JointRecord& r) {
  SpringJoint2D& j = *r.ref.Get();
  Rigidbody2D* own = EnabledBodyOn(j.gameObject());
  BodyRecord* ownRecord = BodyOf(own);
  Rigidbody2D* connected = j.connectedBody.Get();
  BodyRecord* connectedRecord = BodyOf(connected);
  // With either body missing there is nothing to join; the joint is taken down and made again by a
  // later sync once both exist.
  if (!ownRecord || !ownRecord->body || (connected && (!connectedRecord || !connectedRecord->body))) {
    DestroyJoint(r);
    return;
  }
  b2Body* bodyA = ownRecord->body;
  b2Body* bodyB = connectedRecord ? connectedRecord->body : nullptr;

  // A changed connectedAnchor forces a new joint only when there is a connected body. Without one
  // it is a world position, and moving the anchor body further down is enough.
  const bool remake = !r.joint || r.ownBody != bodyA || r.connectedBody != bodyB || !(r.anchor == j.anchor) ||
                      (bodyB && !(r.connectedAnchor == j.connectedAnchor)) || r.collide != j.enableCollision;
  if (remake) {
    DestroyJoint(r);
    const Vec2 worldA = WorldTransform::TransformPoint(own->gameObject(), Vec3(j.anchor)).XY();
    // Writes the result into the component: the connected body's local point that now coincides
    // with this side's anchor, or the world point itself when there is no connected body.
    if (j.autoConfigureConnectedAnchor)
      j.connectedAnchor =
          bodyB ? WorldTransform::InverseTransformPoint(connected->gameObject(), Vec3(worldA)).XY() : worldA;
    const Vec2 worldB = bodyB ? WorldTransform::TransformPoint(connected->gameObject(), Vec3(j.connectedAnchor)).XY()
                              : j.connectedAnchor;
    // Takes the present gap as the rest length: anchors at (0, 0) and (3, 4) give 5. The lower
    // limit keeps coinciding anchors from giving a length of zero.
    if (j.autoConfigureDistance) j.distance = std::max((worldA - worldB).Length(), b2_linearSlop);
    // A Box2D joint needs two bodies, so a static one without shapes stands in at the world
    // anchor.
    if (!bodyB) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(worldB);
      r.anchorBody = World().CreateBody(&def);
    }
    b2DistanceJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB ? bodyB : r.anchorBody;
    def.localAnchorA = bodyA->GetLocalPoint(ToB2(worldA));
    def.localAnchorB = def.bodyB->GetLocalPoint(ToB2(worldB));
    def.collideConnected = j.enableCollision;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
    r.joint = static_cast<b2DistanceJoint*>(World().CreateJoint(&def));
    r.ownBody = bodyA;
    r.connectedBody = bodyB;
    r.anchor = j.anchor;
    r.connectedAnchor = j.connectedAnchor;
    r.collide = j.enableCollision;
    bodyA->SetAwake(true);
  }

  b2DistanceJoint& joint = *r.joint;
  bool changed = false;
  if (r.anchorBody && !(FromB2(r.anchorBody->GetPosition()) == j.connectedAnchor)) {
    r.anchorBody->SetTransform(ToB2(j.connectedAnchor), 0);
    changed = true;
  }
  float stiffness = 0, damping = 0;
  // A frequency of zero or less means a rigid rod: no stiffness, with minimum and maximum length
  // both held at the same value.
  const bool rigid = j.frequency <= 0;
  // Derives stiffness from the bodies' masses, so SyncMass must have run before. For mass 1 on a
  // static anchor at frequency 2, it is (2 * pi * 2)^2, about 158.
  if (!rigid) b2LinearStiffness(stiffness, damping, j.frequency, j.dampingRatio, joint.GetBodyA(), joint.GetBodyB());
  const float length = std::max(j.distance, b2_linearSlop);
  if (joint.GetLength() != length || joint.GetStiffness() != stiffness || joint.GetDamping() != damping ||
      (joint.GetMinLength() == joint.GetMaxLength()) != rigid)
    changed = true;
  joint.SetLength(length);
  // Box2D keeps the minimum at or below the maximum, so the minimum is lowered first. Shortening a
  // rod from 5 to 2 would otherwise leave the maximum stuck at the old minimum of 5.
  joint.SetMinLength(0);
  joint.SetMaxLength(rigid ? length : FLT_MAX);
  joint.SetMinLength(rigid ? length : 0);
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
  // Waking the body at every sync would keep it from ever falling asleep.
  if (changed) bodyA->SetAwake(true);
}

void ApplyForces() {
  for (auto& r : S().bodies) {
    Rigidbody2D* rb = r->ref.Get();
    if (!rb || !r->body) continue;
    // A zero force is skipped because the call wakes the body.
    if (const Vec2 force = Physics2DAccess::TakeForce(*rb); !(force == Vec2{}))
      r->body->ApplyForceToCenter(ToB2(force), true);
  }
}

void WriteBack() {
  for (auto& r : S().bodies) {
    Rigidbody2D* rb = r->ref.Get();
    if (!rb || !r->body) continue;
    GameObject& o = rb->gameObject();
    // Static bodies are left out: their objects are placed by the scene, not by the simulation.
    if (r->body->GetType() != b2_staticBody) {
      const Vec2 p = FromB2(r->body->GetPosition());
      WorldTransform::SetRotation(o, r->body->GetAngle() * kDegreesPerRadian);
      WorldTransform::SetPosition(o, {p.x, p.y, o.WorldPosition().z});
      // Read back from the object instead of reusing p, because the trip through its transform may
      // round. Any difference would make the next sync reposition the body.
      r->placed = Placement::Of(o);
    }
    Physics2DAccess::Report(*rb, FromB2(r->body->GetLinearVelocity()),
                            r->body->GetAngularVelocity() * kDegreesPerRadian);
  }
}

}  // namespace

void Physics2D::Install() { Application::SetHook(Phase::Physics, "physics2d", Simulate); }

Vec2 Physics2D::Gravity() { return S().gravity; }

void Physics2D::SetGravity(Vec2 gravity) {
  S().gravity = gravity;
  if (S().world) S().world->SetGravity(ToB2(gravity));
}

Ticks Physics2D::FixedStepTicks() { return S().fixedStep; }

// Simulate takes a remainder by this value, so it must not be zero.
void Physics2D::SetFixedStepTicks(Ticks step) { S().fixedStep = std::max<Ticks>(step, 1); }

// The order matters: pruning leaves only live references, colliders need their carrier's body,
// mass needs the finished shapes, and joints need both bodies with their masses.
void Physics2D::SyncTransforms() {
  State& s = S();
  Prune();
  for (auto& r : s.bodies) SyncBody(*r);
  for (auto& r : s.colliders) SyncCollider(*r);
  for (auto& r : s.bodies) SyncMass(*r);
  for (auto& r : s.joints) SyncJoint(*r);
}

void Physics2D::Simulate() {
  State& s = S();
  s.accumulated += Time::DeltaTicks();
  int steps = 0;
  // With steps of 1/60 s, a frame of 40 ms leaves room for two steps and carries about 6.7 ms
  // over, if the cap permits both.
  while (s.accumulated >= s.fixedStep && steps < kMaxStepsPerFrame) {
    SyncTransforms();
    ApplyForces();
    World().Step(static_cast<float>(TicksToSeconds(s.fixedStep)), kVelocityIterations, kPositionIterations);
    s.accumulated -= s.fixedStep;
    ++steps;
    // Comes before the notices, so handlers find objects where this step left them.
    WriteBack();
    ContactNotices::DeliverAll();
  }
  // When the cap stopped the loop, whole steps still owed are dropped and only the fraction stays:
  // 3.4 steps become 0.4. Otherwise a slow frame would burden the following ones.
  if (s.accumulated >= s.fixedStep) s.accumulated %= s.fixedStep;
  // Sends out notices queued outside a step, such as by a collider switched off, even in a frame
  // that ran none.
  ContactNotices::DeliverAll();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) {
  std::vector<Collider2D*> hits;
  for (auto& r : S().colliders) {
    Collider2D* c = r->ref.Get();
    // Tests the component's current outline instead of asking Box2D, so it also works before the
    // first step and for objects moved since the last one.
    if (c && c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint)) hits.push_back(c);
  }
  return hits;
}

void Physics2D::Add(Rigidbody2D& body) {
  // Registering twice is harmless; a second record would give the same component a second body.
  if (Find(S().bodies, &body)) return;
  auto r = std::make_unique<BodyRecord>();
  r->ref = &body;
  r->key = &body;
  S().bodies.push_back(std::move(r));
}

// Colliders that rode on this body lose their fixtures through SayGoodbye, and the next sync
// builds them again on another body or a static one.
void Physics2D::Remove(Rigidbody2D& body) { Erase(S().bodies, &body, DestroyBody); }

void Physics2D::Add(Collider2D& collider) {
  if (Find(S().colliders, &collider)) return;
  auto r = std::make_unique<ColliderRecord>();
  r->ref = &collider;
  r->key = &collider;
  S().colliders.push_back(std::move(r));
}

void Physics2D::Remove(Collider2D& collider) {
  Erase(S().colliders, &collider, [](ColliderRecord& r) {
    // Needed separately, because a collider carried by a rigidbody has no static body and the next
    // call would return without touching its fixture.
    DestroyFixture(r);
    DestroyStaticBody(r);
  });
}

void Physics2D::Add(SpringJoint2D& joint) {
  if (Find(S().joints, &joint)) return;
  auto r = std::make_unique<JointRecord>();
  r->ref = &joint;
  r->key = &joint;
  S().joints.push_back(std::move(r));
}

void Physics2D::Remove(SpringJoint2D& joint) { Erase(S().joints, &joint, DestroyJoint); }

}  // namespace Engine
