#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/SmoothMovementScript.h"
#include "shell/SmoothRotationScript.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Vec3;
using Engine::Headless::Harness;
using SOE = SceneObjectExtensionMethods;

TEST(SmoothMovement, TheCentreClosesASixthOfTheGapEachFrameUntilItArrives) {
  Harness harness;
  GameObject* block = GameObject::Create("Block");
  block->AddComponent<Engine::SpriteRenderer>();
  auto* smooth = block->AddComponent<SmoothMovementScript>();
  harness.RunFrames(1);
  EXPECT_FALSE(smooth->CanMove());

  smooth->SetTargetPosition({12, -6, 0});
  EXPECT_TRUE(smooth->CanMove());
  for (int frame = 1; frame <= 20; ++frame) {
    harness.RunFrames(1);
    // smoothFactor 10 at 60 Hz: 1/6 of the way, so 5/6 of the gap remains.
    const float gap = std::pow(5.0f / 6, static_cast<float>(frame));
    ASSERT_NEAR(SOE::GetPosition(*block).x, 12 * (1 - gap), 1e-4f) << frame;
    ASSERT_NEAR(SOE::GetPosition(*block).y, -6 * (1 - gap), 1e-4f) << frame;
  }
  ASSERT_TRUE(harness.RunUntil([&] { return !smooth->CanMove(); }, 600));
  EXPECT_NEAR(SOE::GetPosition(*block).x, 12, 1e-4f);
  EXPECT_NEAR(SOE::GetPosition(*block).y, -6, 1e-4f);

  // Stopped, it stays put; moved by someone else, it stays there too.
  block->transform.localPosition = {3, 3, 0};
  harness.RunFrames(5);
  EXPECT_EQ(block->transform.localPosition, (Vec3{3, 3, 0}));

  // A share above the whole way lands on the target in one frame.
  smooth->smoothFactor = 100;
  smooth->SetTargetPosition({-1, 2, 0});
  harness.RunFrames(1);
  EXPECT_EQ(SOE::GetPosition(*block), (Vec3{-1, 2, 0}));
  harness.RunFrames(1);
  EXPECT_FALSE(smooth->CanMove());

  // Cleared by hand, it stops where it is.
  smooth->smoothFactor = 10;
  smooth->SetTargetPosition({5, 2, 0});
  harness.RunFrames(1);
  smooth->SetCanMove(false);
  const Vec3 at = SOE::GetPosition(*block);
  harness.RunFrames(10);
  EXPECT_EQ(SOE::GetPosition(*block), at);
}

TEST(SmoothMovement, AUiObjectGlidesOnTheScreenAndSettlesFarFromTheOrigin) {
  Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* block = TestSupport::MakeBox("Block", canvas, {100, 100}, {50, 50});
  auto* smooth = block->AddComponent<SmoothMovementScript>();
  smooth->SetTargetPosition({1800, 1000, 0});
  harness.RunFrames(1);
  EXPECT_NEAR(SOE::GetPosition(*block).x, 100 + 1700.0f / 6, 1e-3f);
  // Out there floats are coarser than the closeness of two equal points near the origin;
  // it still comes to rest.
  ASSERT_TRUE(harness.RunUntil([&] { return !smooth->CanMove(); }, 600));
  EXPECT_NEAR(block->GetComponent<Engine::RectTransform>()->ScreenPosition().x, 1800, 0.02f);
}

TEST(SmoothRotation, TurnsTheShortWayAndSettles) {
  Harness harness;
  GameObject* o = GameObject::Create("Head");
  o->transform.localRotation = 350;
  auto* smooth = o->AddComponent<SmoothRotationScript>();
  smooth->SetTargetRotation(20);  // 30 degrees on, across 360
  EXPECT_TRUE(smooth->canRotate);
  harness.RunFrames(1);
  EXPECT_NEAR(SOE::GetRotation(*o), 355, 1e-3f);
  harness.RunFrames(1);
  EXPECT_NEAR(SOE::GetRotation(*o), 355 + 25.0f / 6, 1e-3f);
  ASSERT_TRUE(harness.RunUntil([&] { return !smooth->canRotate; }, 600));
  EXPECT_NEAR(std::fmod(SOE::GetRotation(*o), 360.0f), 20, 1e-2f);

  smooth->SetTargetRotation(-90);
  harness.RunFrames(1);
  EXPECT_NEAR(std::fmod(SOE::GetRotation(*o), 360.0f), 20 - 110.0f / 6, 1e-2f);
}

}  // namespace
}  // namespace Tarnvale
