// The Sequence Mode controller at 60 Hz: the opening (with the introduction on a first
// visit), the start signal, when the child may start, the home button and quitting while
// the toy runs a program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SequenceModeRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "input/InputManager.h"
#include "modes/controls/UpperUiScript.h"
#include "scenes/PopupBuilder.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "ui/IntroPopupPanelScript.h"

namespace SequenceModeTest {
namespace {

using Tarnvale::IntroPopupPanelScript;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::SequenceMode::GameControllerScript;
using testing::ElementsAre;
using testing::IsEmpty;

void ClickHome() {
  Tarnvale::InputManager::ClickHandler::Click(Engine::GameObject::Find(SceneObjectName::HOME_BUTTON));
}

class SequenceControllerTest : public SequenceModeFixture {
 protected:
  Notices notices;
};

// The slots' appearance reaches "appear-categorie" 0.3 s after the opening, and the
// container's loop begins 0.8 s after it: only then does input come back.
TEST_F(SequenceControllerTest, ALaterVisitSendsTheStartSignalAndOpensTheScreenStageByStage) {
  Open();  // frame 1
  EXPECT_FALSE(IntroPopupPanelScript::Instance()->IsOpen());
  EXPECT_FALSE(TouchOn());
  EXPECT_THAT(Signals(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(Signals(), ElementsAre(Heard{"30", 2}));

  RunFrames(75);
  EXPECT_FALSE(TouchOn());
  RunFrames(1);
  EXPECT_TRUE(TouchOn());
  EXPECT_THAT(notices.seen, ElementsAre(Notices::Notice{"StartOpening", 31}, Notices::Notice{"AppearCategories", 48},
                                        Notices::Notice{"ContainerReady", 78}));
  EXPECT_FALSE(Controller().IsFirstOpening());
  EXPECT_THAT(Codes(), ElementsAre("30"));
}

TEST_F(SequenceControllerTest, TheFirstVisitWaitsForTheIntroductionAndRemembersIt) {
  ForgetTutorial();
  Open();
  ASSERT_TRUE(IntroPopupPanelScript::Instance()->IsOpen());
  EXPECT_TRUE(Controller().IsFirstOpening());
  EXPECT_TRUE(TouchOn()) << "so that the child can close it";
  RunFrames(180);
  EXPECT_THAT(Signals(), IsEmpty());
  EXPECT_THAT(notices.seen, IsEmpty());

  pointer.Tap(PopupBuilder::PartName(PopupBuilder::INTRO_POPUP, "ConfirmButton"));
  ASSERT_FALSE(IntroPopupPanelScript::Instance()->IsOpen());
  const std::int64_t closed = Frame();
  EXPECT_FALSE(TouchOn());
  EXPECT_EQ(Engine::Prefs::GetInt(StateControllerScript::SEQUENCE_MODE_TUTORIAL), 1);
  RunFrames(1);
  EXPECT_THAT(Signals(), ElementsAre(Heard{"30", closed + 1}));
  ASSERT_TRUE(harness.RunUntil([] { return TouchOn(); }, 600));
  EXPECT_THAT(notices.Frames("StartOpening"), ElementsAre(closed + 18));

  // A visit that ends with the introduction still open shows it again the next time.
  StartOver();
  ForgetTutorial();
  Open();
  EXPECT_TRUE(IntroPopupPanelScript::Instance()->IsOpen());
  StartOver();
  Open();
  EXPECT_FALSE(IntroPopupPanelScript::Instance()->IsOpen());
}

TEST_F(SequenceControllerTest, TheTutorialButtonReopensTheIntroductionOnlyWhenItIsClosed) {
  OpenReady();
  int opened = 0;
  auto s = IntroPopupPanelScript::IntroPopupOpen.Subscribe([&] { ++opened; });
  Tarnvale::UpperUiScript::PopupButtonClicked.Raise();
  Tarnvale::UpperUiScript::PopupButtonClicked.Raise();
  EXPECT_EQ(opened, 1);
  RunFrames(60);
  IntroPopupPanelScript::Instance()->CloseIntroPopup();
  RunFrames(60);
  EXPECT_THAT(Codes(), ElementsAre("30")) << "the opening is not run again";
  EXPECT_EQ(notices.Frames("StartOpening").size(), 1u);
  EXPECT_TRUE(TouchOn());
}

// Leaving: at once with nothing playing; with a program sent or running, the stop first,
// and the change to the main menu 0.1 s after "05" has ended. The change raises
// SceneExit a frame after it is asked for.
TEST_F(SequenceControllerTest, TheHomeButtonLeavesOnlyOnceTheToyHasHeardTheStop) {
  const struct {
    const char* what;
    int playFrames;  // frames between play and home; below 0: nothing sent
    int exitAfterHome;
  } cases[] = {
      {"with nothing sent", -1, 6 + 1},
      {"while the program is sent", 30, 6 + 30 + 6 + 1},
      {"while the toy runs it", 200, 6 + 30 + 6 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    Notices seen;
    OpenReady();
    AddToProgram(Action::Up);
    const std::size_t before = Signals().size();
    if (c.playFrames >= 0) {
      pointer.Tap(kPlayButtonName);
      RunFrames(c.playFrames);
    }
    const bool running = c.playFrames >= 0;
    EXPECT_EQ(Program().IsPlayingProgram(), running);
    const std::int64_t home = Frame();
    ClickHome();
    EXPECT_FALSE(TouchOn());
    EXPECT_EQ(Controller().WaitStop(), running);
    ASSERT_TRUE(harness.RunUntil(
        [] { return Engine::Scenes::ActiveScene().Name() == SceneObjectName::SPLASH_SCENE_NAME; }, 300));
    EXPECT_THAT(seen.Frames("SceneExit"), ElementsAre(home + c.exitAfterHome));
    const auto signals = Signals();
    if (running) {
      EXPECT_EQ(signals.back(), (Heard{"05", home + 6}));
      EXPECT_THAT(seen.Frames("ProgramStopSent"), ElementsAre(home + 36));
    } else {
      EXPECT_EQ(signals.size(), before) << "no signal";
    }
  }
}

// Pressed while the stop is being sent, home waits for it without sending another.
TEST_F(SequenceControllerTest, TheHomeButtonDuringAStopWaitsForIt) {
  OpenReady();
  AddToProgram(Action::Up);
  pointer.Tap(kStopButtonName);
  const std::int64_t stop = Frame();
  RunFrames(3);
  ASSERT_TRUE(Controller().IsStopping());
  ClickHome();
  ASSERT_TRUE(
      harness.RunUntil([] { return Engine::Scenes::ActiveScene().Name() == SceneObjectName::SPLASH_SCENE_NAME; }, 300));
  EXPECT_THAT(notices.Frames("SceneExit"), ElementsAre(stop + 36 + 6 + 1));
  EXPECT_THAT(Codes(), ElementsAre("30", "05"));
}

// Closing the app while the toy runs a program keeps it going until "05" is heard.
TEST_F(SequenceControllerTest, QuittingStopsTheProgramAndHoldsTheQuitUntilTheStopIsHeard) {
  OpenReady();
  AddToProgram(Action::Up);
  SendProgram();
  RunFrames(30);
  const std::int64_t quit = Frame();
  Engine::Platform::Quit();
  EXPECT_FALSE(TouchOn());
  EXPECT_FALSE(Program().IsPlayingProgram());
  RunFrames(35);
  EXPECT_FALSE(Engine::Platform::QuitDue());
  RunFrames(1);
  EXPECT_TRUE(Engine::Platform::QuitDue());
  EXPECT_EQ(Signals().back(), (Heard{"05", quit + 6}));
}

TEST_F(SequenceControllerTest, QuittingWithNothingPlayingIsNotHeldBack) {
  OpenReady();
  Engine::Platform::Quit();
  EXPECT_TRUE(Engine::Platform::QuitDue());
  EXPECT_THAT(Codes(), ElementsAre("30"));
}

}  // namespace
}  // namespace SequenceModeTest
