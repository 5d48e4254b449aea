#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/world/WorldTransform.h"

namespace {

using Engine::GameObject;
using Engine::Vec3;
using Engine::WorldTransform;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(WorldTransform, PointsGoThroughEveryParentAndBackAndSettersWriteTheLocalValues) {
  Engine::Headless::Harness harness;
  GameObject* top = GameObject::Create("Top");
  top->transform = {{5, -2, 1}, 90, {2, 3, 1}};
  GameObject* middle = GameObject::Create("Middle", top);
  middle->transform = {{1, 1, 0}, -30, {0.5f, 0.5f, 2}};
  GameObject* leaf = GameObject::Create("Leaf", middle);
  leaf->transform.localPosition = {2, 0, 1};

  // The object's own origin is where the frame loop's world position puts it.
  ExpectNear(WorldTransform::TransformPoint(*leaf, {}), leaf->WorldPosition());
  // Top turns a quarter and scales (2, 3): its point (1, 1) is 3 left and 2 up of it.
  ExpectNear(WorldTransform::TransformPoint(*top, {1, 1, 0}), {2, 0, 1});
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -7, 2}, Vec3{-0.5f, 4, -1}})
    ExpectNear(WorldTransform::TransformPoint(*leaf, WorldTransform::InverseTransformPoint(*leaf, p)), p);

  EXPECT_NEAR(WorldTransform::Rotation(*leaf), 60, 1e-5f);
  WorldTransform::SetRotation(*leaf, 0);
  EXPECT_NEAR(leaf->transform.localRotation, -60, 1e-5f);
  WorldTransform::SetPosition(*leaf, {10, 20, 30});
  ExpectNear(leaf->WorldPosition(), {10, 20, 30});

  // An axis scaled to nothing maps every point to 0 rather than to infinity.
  middle->transform.localScale = {0, 1, 1};
  EXPECT_EQ(WorldTransform::InverseTransformPoint(*middle, {7, 7, 7}).x, 0);
}

}  // namespace
