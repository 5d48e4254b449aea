/*
 * Runs tweens on a headless harness, frame by frame, and reads the object's transform at chosen
 * frames. One test takes position, scale and rotation through the same delay, start and finish;
 * the other cancels tweens part of the way. The frame counts rest on 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using Engine::Ease;
using Engine::GameObject;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vec3;
using Engine::Headless::Harness;

namespace {

TEST(TransformTweenTest, TransformTweensRunFromTheValueTheObjectHasWhenTheyBegin) {
  struct Case {
    std::string name;
    std::function<Tween(GameObject*)> start;  // towards (0.1, 5, 0) or 0.1 degrees
    std::function<Vec3(const GameObject&)> read;
    std::function<void(GameObject&, Vec3)> write;
  };
  const Case cases[] = {
      {"position",
       [](GameObject* o) {
         return Tweens::MoveLocal(o, {0.1f, 5, 0}, 0.5);
       },
       [](const GameObject& o) { return o.transform.localPosition; },
       [](GameObject& o, Vec3 v) { o.transform.localPosition = v; }},
      {"scale",
       [](GameObject* o) {
         return Tweens::ScaleLocal(o, {0.1f, 5, 0}, 0.5);
       },
       [](const GameObject& o) { return o.transform.localScale; },
       [](GameObject& o, Vec3 v) { o.transform.localScale = v; }},
      {"rotation", [](GameObject* o) { return Tweens::RotateLocal(o, 0.1f, 0.5); },
       [](const GameObject& o) {
         return Vec3{o.transform.localRotation, 0, 0};
       },
       [](GameObject& o, Vec3 v) { o.transform.localRotation = v.x; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness harness;
    GameObject* o = GameObject::Create("Moved");
    c.write(*o, {0.9f, 1, 0});
    // The delay takes 15 frames and the move 30, so the tween ends on frame 45.
    Tween t = c.start(o).SetDelay(0.25).SetEase(Ease::InOutCubic);
    EXPECT_TRUE(Tweens::IsTweening(o));
    harness.RunFrames(10);
    // Something else moves the object while the tween waits on its delay.
    c.write(*o, {0.7f, 3, 0});
    // Frame 14, still inside the delay: the tween must not have touched the value yet.
    harness.RunFrames(4);
    EXPECT_EQ(c.read(*o).x, 0.7f);
    harness.RunFrames(16);  // frame 30: half-way, where in-out cubic is half-way too
    // Half-way from 0.7 to 0.1 is 0.4; had the tween kept the 0.9 it was created at, this would be
    // 0.5.
    EXPECT_NEAR(c.read(*o).x, 0.4f, 1e-6f);
    harness.RunFrames(14);
    EXPECT_TRUE(t.IsRunning());
    harness.RunFrames(1);  // frame 45
    EXPECT_FALSE(t.IsRunning());
    EXPECT_FALSE(Tweens::IsTweening(o));
    // Exact, so the end value is the target itself and not a sum of steps.
    EXPECT_EQ(c.read(*o).x, 0.1f);
    if (c.name != "rotation") {
      EXPECT_EQ(c.read(*o), (Vec3{0.1f, 5, 0}));
    }
  }
}

TEST(TransformTweenTest, ACancelledMoveLeavesTheObjectWhereItWas) {
  Harness harness;
  GameObject* o = GameObject::Create("Moved");
  Tweens::MoveLocal(o, {60, 0}, 1);
  Tweens::ScaleLocal(o, {2, 2, 2}, 1);
  harness.RunFrames(15);
  Tweens::Cancel(o);
  // Long enough for both tweens to have finished, had they not been cancelled. A quarter of the
  // way gives 15 of 60, and a scale of 1.25 between 1 and 2.
  harness.RunFrames(60);
  EXPECT_NEAR(o->transform.localPosition.x, 15, 1e-4f);
  EXPECT_NEAR(o->transform.localScale.x, 1.25f, 1e-6f);
}

}  // namespace
