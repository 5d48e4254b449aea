/*
 * Tests three scripts that fit the game to its device: texture size, screen sleep, and walls
 * around the view. The first two change global display settings while their component is being
 * added, so no frame is run before the check. The third gets a frame, then its walls are measured
 * and a thrown body tries them out. Each test makes a Harness first and sets the screen size
 * before it adds a script that depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/device/DisplaySettings.h"
#include "engine/device/Screen.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Rigidbody2D.h"
#include "shell/NeverSleepScript.h"
#include "shell/QualitySettingsScript.h"
#include "shell/ScreenBoundsScript.h"

namespace Tarnvale {
namespace {

using Engine::DisplaySettings;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Headless::Harness;

TEST(QualitySettings, SmallScreensGetSmallerTextures) {
  struct Case {
    int width, height, limit;
  };
  // The shorter side decides, whichever way the screen is held: 639 gives 2 and 640 gives 1, 1200
  // still gives 1 and 1280 gives 0.
  const Case cases[] = {
      {2000, 1200, 1},  // upright it is 1200 wide: half size
      {600, 400, 2},   {1024, 600, 2}, {1280, 720, 1}, {639, 1000, 2}, {640, 1136, 1}, {2560, 1600, 0}, {1280, 1280, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Harness harness;
    Engine::Screen::SetSize(c.width, c.height);
    GameObject::Create("Settings")->AddComponent<QualitySettingsScript>();
    EXPECT_EQ(DisplaySettings::TextureLimit(), c.limit);
  }
  // A large screen leaves a limit set elsewhere alone.
  Harness harness;
  // The 0 expected for this size in the table is therefore the untouched starting value, not one
  // the script writes.
  Engine::Screen::SetSize(2560, 1600);
  DisplaySettings::SetTextureLimit(3);
  GameObject::Create("Settings")->AddComponent<QualitySettingsScript>();
  EXPECT_EQ(DisplaySettings::TextureLimit(), 3);
}

TEST(NeverSleep, TheScreenStaysOnOnceItIsCreated) {
  Harness harness;
  // Guards the test itself: had the timeout started at NEVER_SLEEP, the last check would prove
  // nothing.
  ASSERT_NE(DisplaySettings::SleepTimeout(), DisplaySettings::NEVER_SLEEP);
  GameObject::Create("Settings")->AddComponent<NeverSleepScript>();
  EXPECT_EQ(DisplaySettings::SleepTimeout(), DisplaySettings::NEVER_SLEEP);
}

TEST(ScreenBounds, WallsJustOutsideTheViewKeepBodiesOnTheScreen) {
  Harness harness;
  Engine::Screen::SetSize(1600, 1000);
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
  cameraObject->transform.localPosition = {4, 1, -10};
  // orthographicSize is half the height: 2 * 5 = 10 units, and 10 * 1600 / 1000 = 16 across.
  cameraObject->AddComponent<Engine::Camera>()->orthographicSize = 5;  // 16 x 10 units in view
  GameObject* bounds = GameObject::Create("Screen Bounds");
  bounds->AddComponent<ScreenBoundsScript>();
  harness.RunFrames(1);

  EXPECT_EQ(bounds->WorldPosition(), (Engine::Vec3{4, 1, -10}));
  const auto walls = bounds->GetComponents<Engine::BoxCollider2D>();
  ASSERT_EQ(walls.size(), 4u);
  // Left, right, top, bottom, with offsets from the camera's position. Each wall is 2 thick with
  // its inner face on the edge of the view: -9 + 1 = -8, half of 16.
  const struct {
    Vec2 size, offset;
  } expected[] = {{{2, 10}, {-9, 0}}, {{2, 10}, {9, 0}}, {{16, 2}, {0, 6}}, {{16, 2}, {0, -6}}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(walls[i]->size, expected[i].size) << i;
    EXPECT_EQ(walls[i]->offset, expected[i].offset) << i;
  }

  // Thrown towards a corner, a body slides along the walls into it and stays in view.
  Engine::Physics2D::SetGravity({0, 0});
  GameObject* ball = GameObject::Create("Ball");
  ball->transform.localPosition = {4, 1, 0};
  ball->AddComponent<Engine::BoxCollider2D>()->size = {0.5f, 0.5f};
  auto* body = ball->AddComponent<Engine::Rigidbody2D>();
  // Aimed almost exactly at the corner: 7.75 / 40 and 4.75 / 25 both come to about 0.19 s.
  body->SetVelocity({40, 25});
  // Checked after each frame, so a body that slips through a wall and comes back fails too.
  for (int frame = 0; frame < 180; ++frame) {
    harness.RunFrames(1);
    ASSERT_LT(std::abs(ball->WorldPosition().x - 4), 8) << frame;
    ASSERT_LT(std::abs(ball->WorldPosition().y - 1), 5) << frame;
  }
  // It rests in the upper right corner, just inside the view (the shapes keep a thin skin).
  EXPECT_NEAR(ball->WorldPosition().x, 4 + 8 - 0.25f, 0.03f);
  // 0.25 is half the ball's side, so its centre stops at 11.75 across and 5.75 up.
  EXPECT_NEAR(ball->WorldPosition().y, 1 + 5 - 0.25f, 0.03f);

  // Another copy in the scene is a duplicate and adds nothing.
  GameObject* copy = GameObject::Create("Screen Bounds");
  copy->AddComponent<ScreenBoundsScript>();
  harness.RunFrames(1);
  EXPECT_EQ(ScreenBoundsScript::Instance(), bounds->GetComponent<ScreenBoundsScript>());
  EXPECT_EQ(GameObject::Find("toDestroy"), nullptr);
}

TEST(ScreenBounds, ASceneWithoutAMainCameraIsAFault) {
  Harness harness;
  GameObject::Create("Screen Bounds")->AddComponent<ScreenBoundsScript>();
  // The fault does not escape from the frame as an exception; it is found in the log afterwards.
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Log::Contains("The scene doesn't have a main camera."));
}

}  // namespace
}  // namespace Tarnvale
