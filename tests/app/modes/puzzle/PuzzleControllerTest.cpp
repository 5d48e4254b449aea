// The puzzle controller between the opening and the end of a level: the repeat button,
// the blocks it counts in the guided tutorial, and the screen-shape thresholds that the
// puzzle components read from it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PuzzleSceneRig.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/GroundScript.h"
#include "scenes/PuzzleGroundBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::PuzzleMode::GameControllerScript;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

class PuzzleControllerTest : public PuzzleSceneFixture {};

TEST_F(PuzzleControllerTest, TheRepeatButtonStartsTheLevelOverWithItsPopupIfItHasOne) {
  OpenReady(5);
  TheProgram().Add();
  const std::size_t clicks = Heard("click");
  Tap(kRepeatButtonName);
  EXPECT_EQ(Heard("click"), clicks + 1);
  EXPECT_THAT(notices.resetLevel, ElementsAre(true)) << "no popup to wait for";
  EXPECT_EQ(TheProgram().InstructionsCount(), 0);
  EXPECT_FALSE(TutorialPanel().IsOpen());

  notices = {};
  OpenReady(4);
  Tap(kRepeatButtonName);
  EXPECT_THAT(notices.resetLevel, ElementsAre(false));
  ASSERT_TRUE(TutorialPanel().IsOpen());
  EXPECT_TRUE(Controller().IsLevelRepeat());
  EXPECT_LT(BackgroundAlpha(PuzzlePopupBuilder::TUTORIAL_POPUP), 0.5f) << "the background fades in";
  CloseTutorialPopup();
  EXPECT_THAT(notices.restartFire, ElementsAre(Now()));
  EXPECT_FALSE(Controller().IsLevelRepeat());
  EXPECT_THAT(notices.startOpening, ElementsAre(testing::_)) << "the scene opened once";
}

TEST_F(PuzzleControllerTest, OnlyTheGuidedTutorialCountsTheBlocksAndARepeatStartsTheCountAgain) {
  OpenReady(1);
  TheProgram().Add();
  TheProgram().Add();
  EXPECT_EQ(Controller().TutorialActionCount(), 2);
  EXPECT_EQ(notices.tutorialInTutorial.size(), 2u);
  Tap(kRepeatButtonName);
  EXPECT_EQ(Controller().TutorialActionCount(), 0);

  notices = {};
  OpenReady(5);
  TheProgram().Add();
  EXPECT_EQ(Controller().TutorialActionCount(), 0);
  EXPECT_THAT(notices.tutorialInTutorial, IsEmpty());
}

// The bars move on screens wider than 19:9 and the container is made smaller and moved
// down between them on screens wider than 16:9; a 16:9 screen changes nothing.
TEST_F(PuzzleControllerTest, EachScreenShapeMovesAndScalesWhatItShould) {
  struct Case {
    int width, height;
    float top, bottom, containerScale;
    Engine::Vec2 containerShift;
  };
  const Case cases[] = {
      {1920, 1080, 0, 0, 1, {0, 0}},
      {2048, 1536, 0, 0, 1, {0, 0}},           // 4:3
      {2160, 1080, 0, 0, 0.9f, {0, -40}},      // 18:9
      {2340, 1080, 13, -7, 0.875f, {0, -40}},  // 19.5:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Open(5, c.width, c.height);
    const auto at = [](const char* name) {
      return Object(name).GetComponent<Engine::RectTransform>()->anchoredPosition;
    };
    EXPECT_FLOAT_EQ(at(kTopMoverName).y, kMoverCentre.y + c.top);
    EXPECT_FLOAT_EQ(at(kBottomMoverName).y, kMoverCentre.y + c.bottom);
    EXPECT_FLOAT_EQ(Object(kContainerName).transform.localScale.x, c.containerScale);
    EXPECT_FLOAT_EQ(at(kContainerName).x, 480 + c.containerShift.x);
    EXPECT_FLOAT_EQ(at(kContainerName).y, 540 + c.containerShift.y);
  }
}

// The thresholds are scene settings of the controller, read once: the ground follows
// them too, and a later change of the screen changes nothing.
TEST_F(PuzzleControllerTest, TheThresholdsAreTheControllersAndAreWorkedOutOnce) {
  Engine::Screen::SetSize(2340, 1080);
  Tarnvale::StateControllerScript::SetCurrentLevel(12);
  harness.LoadScene(Tarnvale::SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  Controller().secondScaleThreshold = {22, 9};
  RunFrames(1);
  EXPECT_FLOAT_EQ(Object(kTopMoverName).GetComponent<Engine::RectTransform>()->anchoredPosition.y, kMoverCentre.y)
      << "2.1667 is not above 22:9";
  EXPECT_FLOAT_EQ(Object(kContainerName).transform.localScale.x, GameControllerScript::SCALING_FACTOR_1);
  EXPECT_FLOAT_EQ(GroundScript::Instance()->gameObject().transform.localScale.x,
                  GameControllerScript::SCALING_FACTOR_1);

  Engine::Screen::SetSize(1024, 768);
  EXPECT_FLOAT_EQ(Controller().ScreenAr(), 2340.0f / 1080.0f);
  EXPECT_FLOAT_EQ(Controller().SecondThreshold(), 22.0f / 9.0f + 0.01f);
  EXPECT_FLOAT_EQ(Controller().FirstThreshold(), 16.0f / 9.0f + 0.01f);
  EXPECT_FLOAT_EQ(Controller().FourThirdsThreshold(), 1.59f);
}

}  // namespace
}  // namespace PuzzleSceneTest
