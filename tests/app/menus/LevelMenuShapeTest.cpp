// The level menu's rules that need no child: how far the child has come in each region,
// and what the shape of the screen changes (the region pictures, the bars, and the
// controller's answers that its parts read).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LevelMenuRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "shell/StateControllerScript.h"

namespace MenusTest {
namespace {

using Controller = Tarnvale::PuzzleLevelMenu::GameControllerScript;
using Tarnvale::StateControllerScript;
using testing::ElementsAre;
using testing::ElementsAreArray;

class LevelMenuShapeTest : public LevelMenuFixture {};

// The level in the store is the highest one open, so the levels won are those below it, dealt out
// five to a region. With 8 stored, seven are won: five in the Plateau, two in the Desert, none
// further on. A region can be open with nothing won in it, as at 6, 11 and 16, and 21, one past
// the last level, is what completes the Mountain.
TEST_F(LevelMenuShapeTest, EachRegionCountsTheLevelsWonInItFromTheHighestUnlockedLevel) {
  const struct {
    int maxLevel;
    Region lastUnlocked;
    int completed[5];  // Plateau, Desert, Heathland, Mountain, None
  } cases[] = {
      {1, Region::Plateau, {0, 0, 0, 0, 0}},    {5, Region::Plateau, {4, 0, 0, 0, 0}},
      {6, Region::Desert, {5, 0, 0, 0, 0}},     {8, Region::Desert, {5, 2, 0, 0, 0}},
      {11, Region::Heathland, {5, 5, 0, 0, 0}}, {15, Region::Heathland, {5, 5, 4, 0, 0}},
      {16, Region::Mountain, {5, 5, 5, 0, 0}},  {20, Region::Mountain, {5, 5, 5, 4, 0}},
      {21, Region::Mountain, {5, 5, 5, 5, 0}},
  };
  // The menu is opened once and the cases then change only the store, so both answers must follow
  // the stored value at the time of the call.
  OpenMenu(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxLevel);
    Engine::Prefs::SetInt(StateControllerScript::MAX_UNLOCKED_LEVEL, c.maxLevel);
    EXPECT_EQ(Controller::GetLastUnlockedRegion(), c.lastUnlocked);
    std::vector<int> completed;
    // Runs to 4 so that None is asked for too, which must count nothing. The cast relies on the
    // region order noted beside the table.
    for (int r = 0; r <= 4; ++r)
      completed.push_back(Controller().GetCompletedLevelNumberByRegion(static_cast<Region>(r)));
    EXPECT_THAT(completed, ElementsAreArray(c.completed));
  }
}

TEST_F(LevelMenuShapeTest, TheScreenShapeScalesThePicturesAndMovesTheBars) {
  const struct {
    int width, height;
    float pictureScale;
    // Offsets from kBarCentre.y, not positions. The two bottom bars differ only in the 4:3 row,
    // where just the corrected one moves.
    float topShift, bottomShift, correctedBottomShift;
    bool answers[5];  // wide, first, second, third, fourth
  } cases[] = {
      {1024, 768, 1, 0, 0, 20, {false, false, true, false, false}},      // 4:3
      {1280, 800, 1, 0, 0, 0, {false, false, false, false, false}},      // 16:10
      {1920, 1080, 1, 0, 0, 0, {false, false, false, false, false}},     // 16:9
      {2160, 1080, 0.9f, 0, 0, 0, {true, false, false, true, false}},    // 18:9
      {2340, 1080, 0.9f, 13, -7, -7, {true, true, false, true, false}},  // 19.5:9
      {2400, 1080, 0.9f, 13, -7, -7, {true, true, false, true, true}},   // 20:9
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // The size is set after the reset and before the menu opens, so that each case starts a fresh
    // menu in its own shape.
    StartOver();
    Engine::Headless::Device::SetScreenSize(c.width, c.height);
    OpenMenu(1);
    for (const std::string& picture : kRegionPictures)
      EXPECT_FLOAT_EQ(Find<Engine::RectTransform>(picture).transform().localScale.x, c.pictureScale) << picture;
    EXPECT_FLOAT_EQ(Find<Engine::RectTransform>(kTopBar).anchoredPosition.y, kBarCentre.y + c.topShift);
    EXPECT_FLOAT_EQ(Find<Engine::RectTransform>(kBottomBar).anchoredPosition.y, kBarCentre.y + c.bottomShift);
    EXPECT_FLOAT_EQ(Find<Engine::RectTransform>(kCorrectedBottomBar).anchoredPosition.y,
                    kBarCentre.y + c.correctedBottomShift);
    // Compared by position, so the order must stay that of the table's answers.
    const bool answers[] = {Controller().IsAboveWideThreshold(), Controller().IsAboveFirstThreshold(),
                            Controller().IsBelowSecondThreshold(), Controller().IsAboveThirdThreshold(),
                            Controller().IsAboveFourthThreshold()};
    EXPECT_THAT(answers, ElementsAreArray(c.answers));
  }
}

}  // namespace
}  // namespace MenusTest
