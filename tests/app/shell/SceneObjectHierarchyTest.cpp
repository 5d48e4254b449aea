/*
 * Checks how a scene object's tree is listed, searched, reordered, switched, shown, hidden and
 * reparented. A fixture builds the same small tree for each test, and the tests read the outcome
 * back through names, tags, flags and world values. Lookups either follow a slash-separated path
 * from the direct children or search all levels, and both throw when nothing matches. Switching
 * children changes the active flag of direct children only, whereas showing and hiding goes down
 * to the renderers at any depth.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldTransform.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "support/ErrorOf.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Vec3;
using SOE = SceneObjectExtensionMethods;
using testing::ElementsAre;
using TestSupport::ErrorOf;

// Keeps the order of the list, which the ElementsAre checks depend on. The pointers must not be
// null.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* o : objects) names.push_back(o->Name());
  return names;
}

class SceneObjectHierarchy : public testing::Test {
 protected:
  // Root: A (A1 (A1a), A2), B (Twin), Twin
  void SetUp() override {
    root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* a1 = GameObject::Create("A1", a);
    GameObject::Create("A1a", a1);
    GameObject::Create("A2", a);
    GameObject* b = GameObject::Create("B", root);
    // Two objects share the name Twin, so only the tag tells which of them a lookup returned.
    GameObject::Create("Twin", b)->SetTag("deep");
    GameObject::Create("Twin", root)->SetTag("direct");
  }
  // As a member it is constructed before SetUp runs, so it is already there when the tree is
  // created.
  Engine::Headless::Harness harness;
  GameObject* root = nullptr;
};

TEST_F(SceneObjectHierarchy, ChildrenDeepListsEachLevelOfAChildAfterTheDirectChildren) {
  EXPECT_THAT(Names(SOE::GetChildren(*root)), ElementsAre("A", "B", "Twin"));
  // Not plain breadth-first order: after the direct children comes everything below A, level by
  // level (A1, A2, A1a), and only then what lies below B. A pure level order would put the second
  // Twin before A1a.
  EXPECT_THAT(Names(SOE::GetChildrenDeep(*root)), ElementsAre("A", "B", "Twin", "A1", "A2", "A1a", "Twin"));
  EXPECT_TRUE(SOE::HasChildren(*root));
  EXPECT_FALSE(SOE::HasChildren(*SOE::GetChild(*root, "A/A1/A1a")));
}

TEST_F(SceneObjectHierarchy, ChildLookupsByNamePathAndDepth) {
  EXPECT_EQ(SOE::GetChild(*root, "A/A1")->Name(), "A1");
  EXPECT_EQ(SOE::GetChild(*root, "Twin")->Tag(), "direct");
  // The deep lookup goes by the order of GetChildrenDeep, so the direct child wins.
  EXPECT_EQ(SOE::GetChildDeep(*root, "Twin")->Tag(), "direct");
  EXPECT_EQ(SOE::GetChildDeep(*root, "A1a")->Parent()->Name(), "A1");

  // A1 exists, but one level further down. A bare name is matched against direct children only, so
  // it takes the path A/A1 or the deep lookup to find it.
  EXPECT_EQ(ErrorOf<std::runtime_error>([&] { SOE::GetChild(*root, "A1"); }), "A1 is not a child of Root");
  // The message repeats the whole path, not just the part that failed.
  EXPECT_EQ(ErrorOf<std::runtime_error>([&] { SOE::GetChild(*root, "A/A9"); }), "A/A9 is not a child of Root");
  EXPECT_EQ(ErrorOf<std::runtime_error>([&] { SOE::GetChildDeep(*root, "Ghost"); }), "No Ghost object found.");
}

TEST_F(SceneObjectHierarchy, SiblingOrderAndChildrenSwitches) {
  GameObject* b = SOE::GetChild(*root, "B");
  SOE::SetAsTheFirstChild(*b);
  EXPECT_THAT(Names(SOE::GetChildren(*root)), ElementsAre("B", "A", "Twin"));
  SOE::SetAsLastChild(*b);
  EXPECT_THAT(Names(SOE::GetChildren(*root)), ElementsAre("A", "Twin", "B"));
  // Indices count from zero: B moves from the end of A, Twin, B to the place between them.
  SOE::SetChildIndex(*b, 1);
  EXPECT_EQ(SOE::GetChildIndex(*b), 1);

  SOE::DisableChildren(*root);
  EXPECT_TRUE(root->ActiveSelf());
  for (GameObject* child : SOE::GetChildren(*root)) EXPECT_FALSE(child->ActiveSelf());
  // The path also leads through A while A is inactive.
  EXPECT_TRUE(SOE::GetChild(*root, "A/A1")->ActiveSelf());  // grandchildren keep their own flag
  SOE::EnableChildren(*root);
  for (GameObject* child : SOE::GetChildren(*root)) EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(SceneObjectHierarchy, ShowAndHideReachEveryRendererBelowAndSkipUndrawnObjects) {
  auto* rootSprite = root->AddComponent<Engine::SpriteRenderer>();
  auto* a1a = SOE::GetChild(*root, "A/A1/A1a")->AddComponent<Engine::SpriteRenderer>();
  // The path picks the Twin below B, not the direct child of the same name.
  auto* twin = SOE::GetChild(*root, "B/Twin")->AddComponent<Engine::SpriteRenderer>();

  SOE::Hide(*root);
  EXPECT_FALSE(rootSprite->Enabled());
  EXPECT_FALSE(a1a->Enabled());
  EXPECT_FALSE(twin->Enabled());

  SOE::ShowChildren(*root);
  EXPECT_FALSE(rootSprite->Enabled());  // the children forms leave the object itself alone
  EXPECT_TRUE(a1a->Enabled());
  EXPECT_TRUE(twin->Enabled());

  // Only the branch under A is hidden, so the renderer under B must stay as it was.
  SOE::HideChildren(*SOE::GetChild(*root, "A"));
  EXPECT_FALSE(a1a->Enabled());
  EXPECT_TRUE(twin->Enabled());
}

TEST_F(SceneObjectHierarchy, ReparentingKeepsTheObjectWhereItIsInTheWorld) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform.localPosition = {10, 5, 1};
  // A stands at 30 degrees and scale 1 in the world, so under this holder its local rotation has
  // to become 30 - 90 = -60 and its local scale 1 / 2 = 0.5.
  holder->transform.localRotation = 90;
  holder->transform.localScale = {2, 2, 1};
  GameObject* a = SOE::GetChild(*root, "A");
  a->transform.localPosition = {3, 4, 0};
  a->transform.localRotation = 30;

  SOE::AddChild(*holder, *a);
  EXPECT_EQ(SOE::GetParent(*a), holder);
  EXPECT_NEAR(a->WorldPosition().x, 3, 1e-5f);
  EXPECT_NEAR(a->WorldPosition().y, 4, 1e-5f);
  EXPECT_NEAR(a->WorldPosition().z, 0, 1e-5f);
  EXPECT_NEAR(SOE::GetRotation(*a), 30, 1e-4f);
  EXPECT_NEAR(a->WorldScale().x, 1, 1e-6f);
  // Its own child came along, still where it was relative to it.
  EXPECT_NEAR(SOE::GetChild(*a, "A1")->WorldPosition().x, 3, 1e-5f);

  // A null parent makes A a root object, where local and world values are the same, so the local
  // ones can be compared directly.
  SOE::SetParent(*a, nullptr);
  EXPECT_EQ(SOE::GetParent(*a), nullptr);
  EXPECT_NEAR(a->transform.localPosition.x, 3, 1e-5f);
  EXPECT_NEAR(a->transform.localPosition.y, 4, 1e-5f);
  EXPECT_NEAR(a->transform.localRotation, 30, 1e-4f);
}

}  // namespace
}  // namespace Tarnvale
