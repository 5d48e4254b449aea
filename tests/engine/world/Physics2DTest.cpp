#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Collision2DHandler.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Rigidbody2D.h"
#include "engine/world/SpringJoint2D.h"

namespace {

using Engine::BoxCollider2D;
using Engine::GameObject;
using Engine::Physics2D;
using Engine::Rigidbody2D;
using Engine::RigidbodyType2D;
using Engine::Vec2;
using Engine::Headless::Harness;
using testing::ElementsAre;

// Writes each notice as "<frame> <kind> <other object>".
class ContactLog : public Engine::Component, public Engine::Collision2DHandler {
 public:
  explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
  void OnCollisionEnter2D(const Engine::Collision2D& c) override {
    Add("enter", c.gameObject->Name());
    lastCollision = c;
  }
  void OnCollisionExit2D(const Engine::Collision2D& c) override { Add("exit", c.gameObject->Name()); }
  void OnTriggerEnter2D(Engine::Collider2D& other) override { Add("trigger-enter", other.Name()); }
  void OnTriggerExit2D(Engine::Collider2D& other) override { Add("trigger-exit", other.Name()); }
  Engine::Collision2D lastCollision;

 private:
  void Add(const std::string& kind, const std::string& other) {
    lines_.push_back(std::to_string(Engine::Time::FrameCount()) + " " + gameObject().Name() + " " + kind + " " + other);
  }
  std::vector<std::string>& lines_;
};

GameObject* MakeBox(const std::string& name, Vec2 at, Vec2 size, bool body) {
  auto* o = GameObject::Create(name);
  o->transform.localPosition = at;
  o->AddComponent<BoxCollider2D>()->size = size;
  if (body) o->AddComponent<Rigidbody2D>();
  return o;
}

TEST(Physics2D, EachKindOfBodyMovesAsItShould) {
  struct Case {
    RigidbodyType2D type;
    Vec2 after1s;
  };
  // Box2D integrates velocity, then position, once per 1/60 s step: 60 steps of gravity
  // add up to g * dt^2 * 60 * 61 / 2.
  const float fallen = -9.81f * 60 * 61 / 2 / 3600;
  const Case cases[] = {
      {RigidbodyType2D::Dynamic, {1, fallen}},
      {RigidbodyType2D::Kinematic, {1, 0}},
      {RigidbodyType2D::Static, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Harness harness;
    GameObject* o = MakeBox("Body", {0, 0}, {1, 1}, true);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->bodyType = c.type;
    rb->SetVelocity({1, 0});
    harness.RunSeconds(1);
    EXPECT_NEAR(o->transform.localPosition.x, c.after1s.x, 1e-3f);
    EXPECT_NEAR(o->transform.localPosition.y, c.after1s.y, 1e-3f);
  }
}

TEST(Physics2D, StepsGoByTheFixedStepAndCatchUpWithinALimit) {
  Harness harness;
  Physics2D::SetGravity({0, 0});
  Physics2D::SetFixedStepTicks(Engine::kTicksPerSecond / 30);
  GameObject* o = MakeBox("Body", {0, 0}, {1, 1}, true);
  o->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});

  harness.RunFrames(1);  // half a step's time: nothing moves yet
  EXPECT_EQ(o->transform.localPosition.x, 0);
  harness.RunFrames(1);
  EXPECT_NEAR(o->transform.localPosition.x, 0.1f, 1e-5f);

  // A stall of a whole second runs at most the step limit, and the rest of it is dropped.
  Engine::Application::RunFrame(Engine::kTicksPerSecond);
  EXPECT_NEAR(o->transform.localPosition.x, 0.1f + 3.0f * Physics2D::kMaxStepsPerFrame / 30, 1e-4f);
  harness.RunFrames(1);
  EXPECT_NEAR(o->transform.localPosition.x, 0.1f + 3.0f * Physics2D::kMaxStepsPerFrame / 30, 1e-4f);
}

TEST(Physics2D, MovingTheObjectCarriesItsBody) {
  Harness harness;
  Physics2D::SetGravity({0, 0});
  GameObject* o = MakeBox("Body", {0, 0}, {1, 1}, true);
  o->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
  harness.RunFrames(10);
  EXPECT_NEAR(o->transform.localPosition.x, 1, 1e-4f);
  EXPECT_NEAR(o->GetComponent<Rigidbody2D>()->Velocity().x, 6, 1e-4f);

  o->transform.localPosition = {-20, 5, 2};
  harness.RunFrames(10);
  EXPECT_NEAR(o->transform.localPosition.x, -19, 1e-4f);
  EXPECT_NEAR(o->transform.localPosition.y, 5, 1e-4f);
  EXPECT_EQ(o->transform.localPosition.z, 2);  // depth is the scene's, not the physics'
}

TEST(Physics2D, AFallingBoxCollidesWithTheGroundAndBothSidesHearOfIt) {
  Harness harness;
  std::vector<std::string> log;
  GameObject* ground = MakeBox("Ground", {0, 0}, {10, 1}, false);
  GameObject* crate = MakeBox("Crate", {0, 2}, {1, 1}, true);
  ground->AddComponent<ContactLog>(log);
  auto* crateLog = crate->AddComponent<ContactLog>(log);

  harness.RunSeconds(2);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_THAT(log[0], testing::EndsWith("Ground enter Crate"));
  EXPECT_THAT(log[1], testing::EndsWith("Crate enter Ground"));
  EXPECT_EQ(log[0].substr(0, log[0].find(' ')), log[1].substr(0, log[1].find(' ')));
  // It rests on the ground (the shapes keep a thin skin between them).
  EXPECT_NEAR(crate->transform.localPosition.y, 1, 0.03f);
  const Engine::Collision2D& hit = crateLog->lastCollision;
  EXPECT_EQ(hit.collider.Get(), ground->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.otherCollider.Get(), crate->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.rigidbody.Get(), nullptr);
  EXPECT_EQ(hit.otherRigidbody.Get(), crate->GetComponent<Rigidbody2D>());
  EXPECT_LT(hit.relativeVelocity.y, -1);  // it was falling onto the ground
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f);  // from the ground towards the crate
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);

  // Lifting it off ends the contact for both.
  log.clear();
  crate->transform.localPosition = {0, 5, 0};
  harness.RunFrames(2);
  EXPECT_THAT(log, ElementsAre(testing::EndsWith("Ground exit Crate"), testing::EndsWith("Crate exit Ground")));

  // A ground whose collider is switched off lets it fall through, and says so.
  harness.RunSeconds(1.5);
  log.clear();
  ground->GetComponent<BoxCollider2D>()->SetEnabled(false);
  harness.RunFrames(1);
  EXPECT_THAT(log, ElementsAre(testing::EndsWith("Ground exit Crate"), testing::EndsWith("Crate exit Ground")));
  harness.RunSeconds(1);
  EXPECT_LT(crate->transform.localPosition.y, -2);
}

TEST(Physics2D, AShapeOnAChildMovesWithTheBodyAboveAndBothObjectsHearOfItsContacts) {
  Harness harness;
  std::vector<std::string> log;
  MakeBox("Ground", {0, 0}, {10, 1}, false);
  GameObject* cart = GameObject::Create("Cart");
  cart->transform.localPosition = {0, 3};
  cart->AddComponent<Rigidbody2D>();
  cart->AddComponent<ContactLog>(log);
  GameObject* wheel = GameObject::Create("Wheel", cart);
  wheel->transform.localPosition = {1, -1};  // the cart's lowest point, 1 below it
  wheel->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  wheel->AddComponent<ContactLog>(log);

  harness.RunSeconds(2);
  EXPECT_THAT(log, ElementsAre(testing::EndsWith("Wheel enter Ground"), testing::EndsWith("Cart enter Ground")));
  // The wheel rests on the ground's top (0.5), so the cart stands 1.25 above it.
  EXPECT_NEAR(cart->transform.localPosition.y, 1.75f, 0.03f);
  EXPECT_NEAR(wheel->WorldPosition().y, 0.75f, 0.03f);
  EXPECT_EQ(wheel->transform.localPosition, (Engine::Vec3{1, -1, 0}));
}

TEST(Physics2D, ATriggerReportsWhatPassesThroughWithoutStoppingIt) {
  Harness harness;
  Physics2D::SetGravity({0, 0});
  std::vector<std::string> log;
  GameObject* gate = MakeBox("Gate", {3, 0}, {1, 4}, false);
  gate->GetComponent<BoxCollider2D>()->isTrigger = true;
  gate->AddComponent<ContactLog>(log);
  GameObject* ball = MakeBox("Ball", {0, 0}, {0.5f, 0.5f}, true);
  ball->AddComponent<ContactLog>(log);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});

  // Shapes keep a skin of 0.01 each, so they touch 0.02 before their edges meet. The ball
  // moves 0.1 a step: after 23 steps its front edge (2.55) is within reach of the gate's
  // near side (2.5), after 38 its back edge (3.55) is clear of the far side (3.5). The
  // world finds a contact change at the start of the next step, and reports it after it.
  harness.RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("24 Gate trigger-enter Ball", "24 Ball trigger-enter Gate", "39 Gate trigger-exit Ball",
                               "39 Ball trigger-exit Gate"));
  EXPECT_NEAR(ball->transform.localPosition.x, 6, 1e-3f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().x, 6, 1e-4f);
}

TEST(Physics2D, ASpringPullsItsBodyToTheAnchorAndFollowsTheAnchor) {
  Harness harness;
  Physics2D::SetGravity({0, 0});
  GameObject* o = MakeBox("Dragged", {0, 0}, {1, 1}, true);
  auto* spring = o->AddComponent<Engine::SpringJoint2D>();
  spring->autoConfigureConnectedAnchor = false;
  spring->autoConfigureDistance = false;
  spring->connectedAnchor = {5, 0};
  spring->distance = 0.01f;
  spring->frequency = 2;
  spring->dampingRatio = 1;

  // Critically damped at 2 Hz: x(t) = 4.99 - 4.99 (1 + w t) exp(-w t), w = 4 pi, which is
  // 4.10 after a quarter second; the world's fixed steps round that a little.
  float furthest = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    harness.RunFrames(1);
    furthest = std::max(furthest, o->transform.localPosition.x);
    if (frame == 15) {
      EXPECT_NEAR(o->transform.localPosition.x, 4.1f, 0.2f);
    }
  }
  EXPECT_NEAR(o->transform.localPosition.x, 5, 0.02f);
  EXPECT_LT(furthest, 5.02f);  // no overshoot beyond the rest distance

  // Moving the anchor, as a drag does, takes the body along. The spring pulls only along
  // the line to the anchor, so without drag the body would circle it; a drag calms that.
  auto* body = o->GetComponent<Rigidbody2D>();
  body->linearDrag = 10;
  spring->connectedAnchor = {5, -3};
  harness.RunSeconds(2);
  EXPECT_NEAR(o->transform.localPosition.x, 5, 0.02f);
  EXPECT_NEAR(o->transform.localPosition.y, -3, 0.02f);

  // Switched off, it lets go: the body drifts on at the speed it has.
  spring->connectedAnchor = {10, -3};
  harness.RunFrames(6);
  spring->SetEnabled(false);
  body->linearDrag = 0;
  const float speed = body->Velocity().x;
  ASSERT_GT(speed, 1);
  const float x = o->transform.localPosition.x;
  harness.RunSeconds(1);
  EXPECT_NEAR(o->transform.localPosition.x, x + speed, 1e-2f);
}

TEST(Physics2D, AutoConfiguredSpringHoldsTheBodyWhereItWas) {
  Harness harness;
  GameObject* o = MakeBox("Hanging", {2, 3}, {1, 1}, true);
  auto* spring = o->AddComponent<Engine::SpringJoint2D>();
  spring->anchor = {0, 0.5f};
  spring->frequency = 0;  // rigid

  harness.RunSeconds(1);
  EXPECT_EQ(spring->connectedAnchor, (Vec2{2, 3.5f}));
  EXPECT_NEAR(spring->distance, 0.005f, 1e-6f);  // the smallest length the world keeps
  // Hanging from its top edge, it stays put under gravity.
  EXPECT_NEAR(o->transform.localPosition.x, 2, 0.02f);
  EXPECT_NEAR(o->transform.localPosition.y, 3, 0.02f);
}

}  // namespace
