/*
 * Pins down when a scene object counts as having something to hit, and what switching its hits off
 * and on does to the object and what hangs below it. The first test builds one small object per
 * table row and puts the same five queries to it. The other two disable and enable a whole tree,
 * then look at raycast targets and the topmost hit for UI, or at the enabled flags of colliders
 * for world objects. Being present and being switched on are separate: a disabled component still
 * counts, while one on an inactive child does not. In every test the harness is created before the
 * first object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/BoxCollider3D.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using SOE = SceneObjectExtensionMethods;
using TestSupport::MakeBox;
using TestSupport::MakeCanvas;

// The answers wanted from the queries. A graphic counts as a collider too, so colliders is true as
// soon as one of the other three is.
struct Expect {
  bool colliders, graphic, twoD, threeD;
};

TEST(SceneObjectColliders, WhatMakesAnObjectHitTestable) {
  struct Case {
    std::string name;
    // Returns the object to be queried, which need not be the one that carries the component.
    // World objects ignore the canvas.
    std::function<GameObject*(GameObject* canvas)> build;
    Expect expect;
  };
  const Case cases[] = {
      {"UI object drawn by an image",
       [](GameObject* c) {
         return MakeBox("B", c, {100, 100}, {50, 50});
       },
       {true, true, false, false}},
      // Hit-testing switched off for now (a copy made to be dragged later) is still there.
      {"UI image that is no raycast target",
       [](GameObject* c) {
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50});
         // The flag decides whether a pointer hits the image, not whether the object has a
         // graphic, so the answers match those of the plain image above.
         b->GetComponent<Engine::Image>()->raycastTarget = false;
         return b;
       },
       {true, true, false, false}},
      {"UI object with a disabled image",
       [](GameObject* c) {
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50});
         b->GetComponent<Engine::Image>()->SetEnabled(false);
         return b;
       },
       {true, true, false, false}},
      {"undrawn UI object whose child is a raycast target",
       [](GameObject* c) {
         // The last argument leaves the box without an image, so a true answer can come only from
         // the text on the child.
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50}, false);
         MakeBox("Label", b, {25, 25}, {20, 20}, false)->AddComponent<Engine::Text>();
         return b;
       },
       {true, true, false, false}},
      {"UI object whose only drawn child is inactive",
       [](GameObject* c) {
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50}, false);
         // This child does get an image, so its inactive state alone makes the answers false.
         MakeBox("Hidden", b, {25, 25}, {20, 20})->SetActive(false);
         return b;
       },
       {false, false, false, false}},
      {"undrawn UI object with a 2D collider",
       [](GameObject* c) {
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50}, false);
         // With no graphic here or below, this shows that a UI object can also count through
         // physics alone.
         b->AddComponent<Engine::BoxCollider2D>();
         return b;
       },
       {true, false, true, false}},
      {"undrawn UI object with a 3D collider on a child",
       [](GameObject* c) {
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50}, false);
         MakeBox("Part", b, {25, 25}, {20, 20}, false)->AddComponent<Engine::BoxCollider3D>();
         return b;
       },
       {true, false, false, true}},
      {"undrawn UI object whose 2D collider is on an inactive child",
       [](GameObject* c) {
         GameObject* b = MakeBox("B", c, {100, 100}, {50, 50}, false);
         GameObject* part = MakeBox("Part", b, {25, 25}, {20, 20}, false);
         // The collider itself stays enabled. What hides it from the queries is the inactive
         // object it sits on, unlike a disabled collider on an active object, which still counts.
         part->AddComponent<Engine::BoxCollider2D>();
         part->SetActive(false);
         return b;
       },
       {false, false, false, false}},
      {"world object with a 2D collider",
       [](GameObject*) {
         auto* o = GameObject::Create("W");
         o->AddComponent<Engine::BoxCollider2D>();
         return o;
       },
       {true, false, true, false}},
      {"world object whose child has a 2D collider",
       [](GameObject*) {
         auto* o = GameObject::Create("W");
         // The parent has no collider of its own, so the query has to look below the object it is
         // given.
         GameObject::Create("Part", o)->AddComponent<Engine::BoxCollider2D>();
         return o;
       },
       {true, false, true, false}},
      {"world object with a disabled 2D collider",
       [](GameObject*) {
         auto* o = GameObject::Create("W");
         // This has to count, or HasColliders would turn false after DisableColliders, and code
         // that asks first would never switch the object on again.
         o->AddComponent<Engine::BoxCollider2D>()->SetEnabled(false);
         return o;
       },
       {true, false, true, false}},
      {"world object with a 3D collider on a child",
       [](GameObject*) {
         auto* o = GameObject::Create("W");
         GameObject::Create("Part", o)->AddComponent<Engine::BoxCollider3D>();
         return o;
       },
       {true, false, false, true}},
      {"world object that is only drawn",
       [](GameObject*) {
         auto* o = GameObject::Create("W");
         // In the world a renderer is not enough: unlike a UI image, a sprite without a collider
         // gives nothing to hit.
         o->AddComponent<Engine::SpriteRenderer>();
         return o;
       },
       {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own harness, so rows can reuse the names B and W without sharing one with
    // the row before.
    Engine::Headless::Harness harness;
    GameObject* o = c.build(MakeCanvas("Canvas"));
    EXPECT_EQ(SOE::HasColliders(*o), c.expect.colliders);
    EXPECT_EQ(SOE::HasGraphicColliders(*o), c.expect.graphic);
    EXPECT_EQ(SOE::Has2DColliders(*o), c.expect.twoD);
    EXPECT_EQ(SOE::Has3DColliders(*o), c.expect.threeD);
    // Derived, not listed in the table: physics means 2D or 3D. The row with only an image expects
    // false here although HasColliders is true.
    EXPECT_EQ(SOE::HasPhysicsColliders(*o), c.expect.twoD || c.expect.threeD);
  }
}

TEST(SceneObjectColliders, SwitchingAUiObjectOffLetsHitsThroughToWhatLiesBelow) {
  Engine::Headless::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
  MakeBox("Below", canvas, {200, 200}, {400, 400});
  GameObject* block = MakeBox("Block", canvas, {200, 200}, {100, 100});
  MakeBox("Icon", block, {50, 50}, {40, 40});
  GameObject* badge = MakeBox("Badge", block, {90, 90}, {20, 20});
  // Made inactive before the switch, so the check further down shows that DisableColliders reaches
  // inactive children as well, which the Has queries pass over.
  badge->SetActive(false);

  const Engine::Vec2 centre{200, 200};
  // An ASSERT, because if Icon were not on top at the start, finding Below there later would prove
  // nothing about the switch.
  ASSERT_EQ(Engine::EventSystem::TopmostAt(centre)->Name(), "Icon");

  SOE::DisableColliders(*block);
  EXPECT_TRUE(SOE::HasColliders(*block));  // switched off, not taken away
  // Both Block and Icon cover this point. Had only Block been switched off, Icon would still be
  // found here.
  EXPECT_EQ(Engine::EventSystem::TopmostAt(centre)->Name(), "Below");
  badge->SetActive(true);  // a child that wakes up meanwhile was switched off as well
  EXPECT_FALSE(badge->GetComponent<Engine::Image>()->raycastTarget);

  SOE::EnableColliders(*block);
  EXPECT_TRUE(SOE::HasColliders(*block));
  EXPECT_EQ(Engine::EventSystem::TopmostAt(centre)->Name(), "Icon");
  // Covers Block, Icon and also Badge, which was inactive at the first switch and active at the
  // second.
  for (auto* g : block->GetComponentsInChildren<Engine::Graphic>(true)) EXPECT_TRUE(g->raycastTarget) << g->Name();
  // The thing below is not part of the object and was never touched.
  EXPECT_TRUE(Engine::GameObject::Find("Below")->GetComponent<Engine::Image>()->raycastTarget);
}

TEST(SceneObjectColliders, SwitchingAWorldObjectTurnsEvery2DAnd3DColliderBelowIt) {
  Engine::Headless::Harness harness;
  auto* o = GameObject::Create("Dragon");
  auto* own = o->AddComponent<Engine::BoxCollider2D>();
  GameObject* wing = GameObject::Create("Wing", o);
  auto* wing2D = wing->AddComponent<Engine::BoxCollider2D>();
  GameObject* tail = GameObject::Create("Tail", o);
  auto* tail3D = tail->AddComponent<Engine::BoxCollider3D>();
  // An inactive child keeps its collider out of the Has queries, yet both switches below must
  // still reach it.
  tail->SetActive(false);
  // Stands outside the Dragon tree and should keep its enabled flag through both calls.
  auto* other = GameObject::Create("Other")->AddComponent<Engine::BoxCollider2D>();

  SOE::DisableColliders(*o);
  EXPECT_FALSE(own->Enabled());
  EXPECT_FALSE(wing2D->Enabled());
  EXPECT_FALSE(tail3D->Enabled());
  EXPECT_TRUE(SOE::HasColliders(*o));  // switched off, not taken away

  SOE::EnableColliders(*o);
  EXPECT_TRUE(own->Enabled());
  EXPECT_TRUE(wing2D->Enabled());
  EXPECT_TRUE(tail3D->Enabled());
  EXPECT_TRUE(SOE::HasColliders(*o));
  EXPECT_TRUE(other->Enabled());
}

}  // namespace
}  // namespace Tarnvale
