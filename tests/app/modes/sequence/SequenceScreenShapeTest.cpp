// Sequence Mode on screens of other shapes: the controller's four ratio tests, the
// factor the blocks and the scaled elements take, and the bars that move.
#include <gtest/gtest.h>

#include <string>

#include "SequenceModeRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace SequenceModeTest {
namespace {

using Engine::Headless::Device;

// Looks the object up by name on each call, so it reads the scene loaded now, even after
// StartOver().
Engine::Vec2 Anchored(const char* object) {
  return Engine::GameObject::Find(object)->GetComponent<Engine::RectTransform>()->anchoredPosition;
}
float ScaleOf(const char* object) { return Engine::GameObject::Find(object)->transform.localScale.x; }

class SequenceScreenShapeTest : public SequenceModeFixture {};

TEST_F(SequenceScreenShapeTest, EachScreenShapeScalesAndMovesWhatItShould) {
  // Width over height runs 1.33, 1.6, 1.78, 2, 2.17, 2.22. The flags overlap: 2400x1080 is above
  // the first, third and fourth thresholds, yet takes the fourth's factor 0.88 rather than the
  // third's 0.93.
  const struct {
    int width, height;
    bool aboveFirst, belowSecond, aboveThird, aboveFourth;
    float factor;
    Engine::Vec2 correction;
  } cases[] = {
      {1024, 768, false, true, false, false, 1.15f, kBelowCorrection},   // 4:3
      {1280, 800, false, false, false, false, 1, {}},                    // 16:10 is not below 16:10
      {1920, 1080, false, false, false, false, 1, {}},                   // 16:9
      {2160, 1080, false, false, true, false, 0.93f, kThirdCorrection},  // 2:1 counts as 18:9
      {2340, 1080, true, false, true, false, 0.93f, kThirdCorrection},   // 19.5:9 itself
      {2400, 1080, true, false, true, true, 0.88f, kFourthCorrection},   // 20:9
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    StartOver();
    // The size goes in after the fresh start and before Open(), because opening runs the first
    // frame, where the bars are moved.
    Device::SetScreenSize(c.width, c.height);
    Open();
    EXPECT_EQ(Controller().IsAboveFirstThreshold(), c.aboveFirst);
    EXPECT_EQ(Controller().IsBelowSecondThreshold(), c.belowSecond);
    EXPECT_EQ(Controller().IsAboveThirdThreshold(), c.aboveThird);
    EXPECT_EQ(Controller().IsAboveFourthThreshold(), c.aboveFourth);
    EXPECT_FLOAT_EQ(Controller().ScreenScale(), c.factor);

    EXPECT_FLOAT_EQ(ScaleOf(kScaledName), c.factor);
    EXPECT_FLOAT_EQ(Anchored(kScaledName).x, kShapeCentre.x + c.correction.x);
    EXPECT_FLOAT_EQ(Anchored(kScaledName).y, kShapeCentre.y + c.correction.y);
    EXPECT_FLOAT_EQ(Anchored(kTopBarName).y, kShapeCentre.y + (c.aboveFirst ? 13 : 0));
    EXPECT_FLOAT_EQ(Anchored(kLowBarName).y, kShapeCentre.y - (c.aboveFirst ? 7 : 0));
    // One bar answers to two thresholds: y is 533 on the long screens, 560 at 4:3 and 540 on the
    // rest.
    EXPECT_FLOAT_EQ(Anchored(kCorrectedBarName).y, kShapeCentre.y + (c.aboveFirst ? -7 : c.belowSecond ? 20 : 0));

    Block& up = PaletteBlock(Action::Up);
    EXPECT_FLOAT_EQ(up.MaxScale(), c.factor);
    EXPECT_FLOAT_EQ(up.ReducedScale(), Block::REDUCED_SCALE * c.factor);
    EXPECT_FLOAT_EQ(ScaleOf("Block-forward"), Block::REDUCED_SCALE * c.factor) << "resting on the palette";
    // A shift repeated on every frame would show here: at 2340x1080 the top bar would climb from
    // 553 to 566 and on.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Anchored(kTopBarName).y, kShapeCentre.y + (c.aboveFirst ? 13 : 0)) << "once, on the first frame";
  }
}

// Whatever the screen, a block in the program has the program's own scale.
TEST_F(SequenceScreenShapeTest, ABlockInTheProgramIsScaledToOneOnAnyScreen) {
  Device::SetScreenSize(1024, 768);
  OpenReady();
  Block& up = PaletteBlock(Action::Up);
  EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::REDUCED_SCALE * 1.15f) << "resting on the palette";
  pointer.PressAt(ScreenPoint(up));
  // The pointer stays down here, so the block is still being dragged while its growth runs over
  // the next frames.
  pointer.MoveToPoint(ScreenPoint(up) + Engine::Vec2{0, 200});
  RunFrames(15);
  EXPECT_FLOAT_EQ(up.transform().localScale.x, 1.15f) << "the first drag grows the block to its full scale";
  // The slot's point is in units of a 1920-wide screen, and this one is 1024 wide: x = 960 would
  // become 512. Unscaled, the drop would miss the slot.
  pointer.MoveToPoint(SlotScreenPoint(0) * (1024.f / 1920.f));
  pointer.Release();
  // The block counts as soon as it is released; its scale only then settles from 1.15 to 1.
  ASSERT_EQ(Program().InstructionsCount(), 1);
  RunFrames(15);
  EXPECT_FLOAT_EQ(up.transform().localScale.x, 1);
}

}  // namespace
}  // namespace SequenceModeTest
