// Free Mode on screens of other shapes: the controller's three ratio tests and the
// elements that follow them (the bars, the enlarged elements and the action buttons).
#include <gtest/gtest.h>

#include "FreeModeRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "modes/free/BelowThresholdScalerScript.h"
#include "shell/SceneObjectName.h"

namespace FreeModeTest {
namespace {

using Engine::Headless::Device;
using Tarnvale::FreeMode::GameControllerScript;

// Each test fixes the device size before the scene's first frame, because the controller's ratio
// answers and the elements that follow them settle in that frame. Y and Scale then read the result
// by object name. Both dereference the lookup directly, so the name must belong to an object of
// the loaded scene.
class FreeModeScreenShapeTest : public FreeModeFixture {
 protected:
  static float Y(const char* object) { return Find<Engine::RectTransform>(object)->anchoredPosition.y; }
  static Engine::Vec3 Scale(const std::string& object) {
    return Engine::GameObject::Find(object)->transform.localScale;
  }
};

TEST_F(FreeModeScreenShapeTest, EachScreenShapeMovesAndScalesWhatItShould) {
  const struct {
    int width, height;
    bool below1610, aboveFirst, aboveSecond;
  } cases[] = {
      {2340, 1080, false, true, true},    // 2.17
      {2160, 1080, false, true, false},   // 18:9
      {1920, 1080, false, false, false},  // 16:9 itself
      {1280, 800, false, false, false},   // 16:10 is not below 16:10
      {1024, 768, true, false, false},    // 4:3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // A fresh app per row keeps answers and shifts of the previous shape out of this one. The size
    // has to be set before Open, which already runs the first frame.
    StartOver();
    Device::SetScreenSize(c.width, c.height);
    Open();
    EXPECT_EQ(Controller().IsBelow1610Threshold(), c.below1610);
    EXPECT_EQ(Controller().IsAboveFirstThreshold(), c.aboveFirst);
    EXPECT_EQ(Controller().IsAboveSecondThreshold(), c.aboveSecond);

    // At 2340x1080 the bars move apart from 540, to 553 and 533. At 2160x1080 the ratio 2.0 passes
    // only the first threshold, so the buttons shrink while the bars stay.
    EXPECT_FLOAT_EQ(Y(kTopBarName), kBarCentre.y + (c.aboveSecond ? 13 : 0));
    EXPECT_FLOAT_EQ(Y(kBottomBarName), kBarCentre.y - (c.aboveSecond ? 7 : 0));
    EXPECT_FLOAT_EQ(Scale(kScaledName).x, c.below1610 ? 1.1f : 1);
    EXPECT_FLOAT_EQ(Scale(kScaledName).z, c.below1610 ? 1.1f : 1);
    for (const ButtonSpec& spec : kButtons) {
      EXPECT_FLOAT_EQ(Scale(ButtonName(spec.action)).x, c.aboveFirst ? GameControllerScript::REDUCED_SCALE : 1);
      EXPECT_FLOAT_EQ(Scale(ButtonName(spec.action)).y, c.aboveFirst ? GameControllerScript::REDUCED_SCALE : 1);
    }
    // A shift added on every frame would reach 540 + 6 * 13 = 618 by now instead of 553.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Y(kTopBarName), kBarCentre.y + (c.aboveSecond ? 13 : 0)) << "once, on the first frame";
  }
}

// The scene may set other thresholds and scales; each test is worked out once, so a
// later change of the window is not followed.
TEST_F(FreeModeScreenShapeTest, ThresholdsAreSceneSettingsAndAreReadOnce) {
  Device::SetScreenSize(2160, 1080);  // exactly 18:9
  // LoadScene runs no frame, unlike Open, so the settings below are in place before they are read.
  harness.LoadScene(Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME);
  Controller().secondThreshold = {18, 9};
  Find<Tarnvale::FreeMode::BelowThresholdScalerScript>(kScaledName)->modScale = {2, 2, 1};
  // 21:9 is about 2.33, so even this 2.0 screen counts as below it.
  Controller().below1610Threshold = {21, 9};
  RunFrames(1);
  EXPECT_FALSE(Controller().IsAboveSecondThreshold()) << "above means wider";
  EXPECT_TRUE(Controller().IsBelow1610Threshold());
  EXPECT_FLOAT_EQ(Scale(kScaledName).x, 2);
  EXPECT_FLOAT_EQ(Scale(kScaledName).z, 1);

  // At 1.33 a new comparison would make the first answer false, so true shows the kept result.
  Device::SetScreenSize(1024, 768);
  EXPECT_TRUE(Controller().IsAboveFirstThreshold()) << "first read before the change";
  EXPECT_FALSE(Controller().IsAboveSecondThreshold());
}

}  // namespace
}  // namespace FreeModeTest
