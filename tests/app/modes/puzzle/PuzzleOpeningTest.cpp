// The opening of a puzzle level: the start popup of the levels that teach something new,
// the staged opening of the scene and when the child may touch it, and the mission
// button that shows the introduction again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PuzzleSceneRig.h"
#include "engine/backend/headless/Harness.h"
#include "engine/ui/TextCase.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/TutorialPopupScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "shell/TextControllerScript.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::PuzzleMode::GameControllerScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kStartDelay = 30;      // 0.5 s
constexpr int kAfterPopupDelay = 6;  // 0.1 s
constexpr int kActionAppear = 66;    // 1.1 s after the opening
constexpr int kContainerReady = 99;  // 1.65 s after the opening

std::string Part(const char* part) { return PopupBuilder::PartName(PuzzlePopupBuilder::TUTORIAL_POPUP, part); }

class PuzzleOpeningTest : public PuzzleSceneFixture {};

TEST_F(PuzzleOpeningTest, ALevelWithoutAStartPopupOpensAfterHalfASecondAndTakesTapsOnceTheContainerIsReady) {
  Open(5);  // frame 1
  EXPECT_FALSE(TutorialPanel().IsOpen());
  EXPECT_FALSE(TouchOn());
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.containerReady.empty(); }, 600));
  EXPECT_THAT(notices.startOpening, ElementsAre(1 + kStartDelay));
  EXPECT_THAT(notices.actionAppear, ElementsAre(1 + kStartDelay + kActionAppear));
  EXPECT_THAT(notices.containerReady, ElementsAre(1 + kStartDelay + kContainerReady));
  EXPECT_TRUE(TouchOn());
}

std::string Text(const char* key) {
  return key ? Tarnvale::TextControllerScript::Instance()->GetTextFromName(key) : "";
}

// The levels that teach something show their popup at once, and only it takes taps; the
// opening follows its closing. The two-page popups turn to their second page first.
TEST_F(PuzzleOpeningTest, EachLevelOpensWithItsStartPopupOrWithout) {
  struct Case {
    int level;
    bool popup, twoPages;
    const char *title, *subtitle, *message;
    int stars;
    const char *secondTitle, *secondSubtitle;
  };
  const Case cases[] = {
      {1, true, true, "G07", "PU18", "PU19", 0, "PU20", "PU21"},
      {2, true, false, "PU42", "PU43", nullptr, 0, nullptr, nullptr},
      {3, true, false, "PU22", "PU23", nullptr, 0, nullptr, nullptr},
      {4, true, false, "PU24", "PU25", nullptr, 3, nullptr, nullptr},
      {5, false, false, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
      {6, true, true, "PU32", "PU33", nullptr, 0, "PU34", "PU35"},
      {7, false, false, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
      {8, true, false, "PU36", "PU37", nullptr, 0, nullptr, nullptr},
      {11, true, false, "PU38", "PU39", nullptr, 0, nullptr, nullptr},
      {16, true, false, "PU40", "PU41", nullptr, 0, nullptr, nullptr},
      {17, true, false, "PU40", "PU44", nullptr, 0, nullptr, nullptr},
      {20, false, false, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    notices = {};
    Open(c.level);
    ASSERT_EQ(TutorialPanel().IsOpen(), c.popup);
    if (!c.popup) {
      RunFrames(kStartDelay);
      EXPECT_EQ(notices.startOpening.size(), 1u);
      continue;
    }
    EXPECT_TRUE(TouchOn()) << "the popup takes taps";
    EXPECT_EQ(TextOf(Part("Title")), Engine::ToUpper(Text(c.title)));
    EXPECT_EQ(TextOf(Part("Subtitle")), Text(c.subtitle));
    EXPECT_EQ(TextOf(Part("Message")), Text(c.message));
    EXPECT_EQ(TutorialPanel().tutorialPopup->StarsNumber, c.stars);
    RunFrames(2 * Engine::Headless::Harness::kFrameRate);
    EXPECT_THAT(notices.startOpening, IsEmpty()) << "the opening waits for the popup";

    RunFrames(kFade);
    Tap(kConfirmButton);
    if (c.twoPages) {
      ASSERT_TRUE(TutorialPanel().IsOpen());
      RunFrames(kFade);
      EXPECT_EQ(TextOf(Part("Title")), Engine::ToUpper(Text(c.secondTitle)));
      EXPECT_EQ(TextOf(Part("Subtitle")), Text(c.secondSubtitle));
      EXPECT_EQ(TextOf(Part("Message")), "");
      Tap(kConfirmButton);
    }
    ASSERT_FALSE(TutorialPanel().IsOpen());
    const std::int64_t closed = Now();  // the release frame
    EXPECT_FALSE(TouchOn()) << "until the scene has opened";
    RunUntilOpened();
    EXPECT_THAT(notices.startOpening, ElementsAre(closed + kAfterPopupDelay));
    EXPECT_TRUE(TouchOn());
  }
}

// The top bar's mission button shows the introduction of the puzzles, animated, when no
// tutorial popup is open; closing it changes nothing of the level.
TEST_F(PuzzleOpeningTest, TheMissionButtonReopensTheIntroductionOnlyWhenNoTutorialPopupIsOpen) {
  int opened = 0;
  auto s = Tarnvale::PuzzleMode::TutorialPopupPanelScript::TutorialPopupOpen.Subscribe([&] { ++opened; });
  Open(3);
  Tarnvale::UpperUiScript::PopupButtonClicked.Raise();
  EXPECT_EQ(opened, 0) << "the start popup is open";
  EXPECT_EQ(Heard("click"), 0u);
  CloseTutorialPopup();
  RunUntilOpened();
  const std::size_t clicks = Heard("click");

  Tarnvale::UpperUiScript::PopupButtonClicked.Raise();
  Tarnvale::UpperUiScript::PopupButtonClicked.Raise();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Heard("click"), clicks + 1);
  ASSERT_TRUE(TutorialPanel().IsOpen());
  EXPECT_EQ(TextOf(Part("Title")), Engine::ToUpper(Text("G07")));
  EXPECT_EQ(TextOf(Part("Subtitle")), Text("PU18"));
  EXPECT_EQ(TextOf(Part("Message")), Text("PU19"));

  CloseTutorialPopup();
  RunFrames(2 * Engine::Headless::Harness::kFrameRate);
  EXPECT_EQ(notices.startOpening.size(), 1u);
  EXPECT_THAT(notices.restartFire, IsEmpty());
  EXPECT_THAT(notices.resetLevel, IsEmpty());
  EXPECT_TRUE(TouchOn());
}

}  // namespace
}  // namespace PuzzleSceneTest
