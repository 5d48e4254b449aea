// The end-of-level popups as the child meets them: one at a time, the goal box and the
// stars they show, the stars lighting up one after another with their sounds, and the
// buttons answering once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleSceneRig.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "modes/puzzle/DoubleButtonEndLevelPopupScript.h"
#include "modes/puzzle/SingleButtonEndLevelPopupScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "ui/PopupConfirmButtonScript.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> kGoals{"PU28", "PU29", "PU31"};

class EndLevelPopupTest : public PuzzleSceneFixture {
 protected:
  void SetUp() override { OpenReady(12); }
  static Engine::Figure& Star(const char* box, int number) {
    return *Object(PuzzlePopupBuilder::StarName(box, number)).GetComponent<Engine::Figure>();
  }
  static float BoxAlpha(const char* box) { return Object(box).GetComponent<Engine::CanvasGroup>()->alpha; }
};

TEST_F(EndLevelPopupTest, ASecondRequestIsIgnoredEvenForTheOtherPopup) {
  std::vector<std::int64_t> closed;
  auto s =
      Tarnvale::PuzzleMode::EndLevelPopupPanelScript::EndLevelPopupClose.Subscribe([&] { closed.push_back(Now()); });
  EndPanel().CloseSingleButtonLevelPopup();
  EXPECT_THAT(closed, IsEmpty()) << "nothing to close";

  EndPanel().OpenSingleButtonLevelPopup("PU13", "PU14", 0, {});
  EndPanel().OpenDoubleButtonLevelPopup("PU11", "", 3, kGoals);
  RunFrames(kFade);
  EXPECT_THAT(notices.endOpen, ElementsAre(Now() - kFade));
  EXPECT_FLOAT_EQ(BoxAlpha(PuzzlePopupBuilder::SINGLE_POPUP), 1);
  EXPECT_FLOAT_EQ(BoxAlpha(PuzzlePopupBuilder::DOUBLE_POPUP), 0);

  EndPanel().CloseDoubleButtonLevelPopup();  // the panel is open: it closes what it shows
  EndPanel().CloseSingleButtonLevelPopup();
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_FALSE(EndPanel().IsOpen());
}

// A lost level's popup shows no goal box and no stars, and its one button repeats.
TEST_F(EndLevelPopupTest, TheLostPopupShowsNoGoalBoxAndNoStars) {
  EndPanel().OpenSingleButtonLevelPopup("PU13", "PU15", 0, {});
  RunFrames(kFade);
  const auto part = [](const char* p) { return PopupBuilder::PartName(PuzzlePopupBuilder::SINGLE_POPUP, p); };
  EXPECT_EQ(Object(part("GoalImage")).GetComponent<Engine::Image>()->color.a, 0.0f);
  EXPECT_EQ(TextOf(part("Goals")), "");
  EXPECT_EQ(TextOf(part("Message")), "");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Star(PuzzlePopupBuilder::SINGLE_POPUP, i).color.a, 0.0f) << i;
  EXPECT_EQ(Shown(kRepeatButton, "tasto"), "ripeti");
  EXPECT_EQ(Shown(kRepeatButton, "bagliore"), "ripeti-bagliore");
  EXPECT_EQ(Object(kRepeatButton).GetComponent<Engine::Figure>()->color.a, 1.0f);
}

// Two stars: both light up one after the other, each with its chime, the first with the
// appear sound too; the third stays frozen at the start of its appearance.
TEST_F(EndLevelPopupTest, TwoStarsLightUpInTurnAndTheThirdStaysFrozen) {
  const char* box = PuzzlePopupBuilder::DOUBLE_POPUP;
  const std::int64_t opened = Now();  // between frames: the stars advance from the next one
  EndPanel().OpenDoubleButtonLevelPopup("PU11", "", 2, kGoals);
  RunFrames(60);
  EXPECT_EQ(Star(box, 1).timeScale, 1.0f);
  EXPECT_EQ(Star(box, 2).timeScale, 1.0f);
  EXPECT_EQ(Star(box, 3).timeScale, 0.0f);
  EXPECT_EQ(Star(box, 3).GetState().GetCurrent(0)->AnimationName(), "appear");
  EXPECT_EQ(Star(box, 3).GetState().GetCurrent(0)->trackTime, 0.0);
  EXPECT_EQ(Star(box, 3).color.a, 1.0f) << "shown, pale";
  // The fixture star: "sfx-stella1" at 0.1 s, "sfx-stella2" at 0.3 s of "appear". The
  // first star's event wakes the second in the figures' pass of that frame, before the
  // second's own figure has advanced: it is 0.3 s in 17 frames later.
  EXPECT_THAT(FramesOf("starAppear"), ElementsAre(opened + 6));
  EXPECT_THAT(FramesOf("star"), ElementsAre(opened + 18, opened + 35));
}

TEST_F(EndLevelPopupTest, ClosingThePanelWhileTheStarsLightUpSilencesTheRest) {
  const std::int64_t opened = Now();
  EndPanel().OpenDoubleButtonLevelPopup("PU11", "", 3, kGoals);
  RunFrames(20);
  ASSERT_THAT(FramesOf("star"), ElementsAre(opened + 18));
  EndPanel().CloseDoubleButtonLevelPopup();
  RunFrames(60);
  EXPECT_EQ(Heard("star"), 1u);
  EXPECT_EQ(Star(PuzzlePopupBuilder::DOUBLE_POPUP, 3).timeScale, 1.0f) << "the stars still light up";
}

// A press answers once: both buttons go off with it, and a tap on the dark background of
// the won popup answers nothing.
TEST_F(EndLevelPopupTest, TheWonPopupAnswersOnlyItsButtonsAndOnlyOnce) {
  EndPanel().OpenDoubleButtonLevelPopup("PU11", "", 3, kGoals);
  RunFrames(2 * kFade);
  pointer.TapAt({60, 60});
  EXPECT_TRUE(EndPanel().IsOpen());
  EXPECT_THAT(notices.nextLevel, IsEmpty());
  EXPECT_THAT(notices.replayAndReset, IsEmpty());

  auto& popup = *EndPanel().doubleEndLevelPopup;
  Tap(kNextButton);
  EXPECT_FALSE(popup.confirmButton->IsEnabled);
  EXPECT_FALSE(popup.cancelButton->IsEnabled);
  EXPECT_EQ(notices.nextLevel.size(), 1u);
  EXPECT_THAT(notices.replayAndReset, IsEmpty());
}

}  // namespace
}  // namespace PuzzleSceneTest
