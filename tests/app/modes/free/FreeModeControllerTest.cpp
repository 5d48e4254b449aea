// The Free Mode controller, as the toy hears it: the start signal, the signal of every
// press, the stop after a release, the stop button, leaving by the home button and
// quitting the app; and the first visit's introduction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FreeModeRig.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/world/PhysicsRaycaster.h"
#include "input/InputManager.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/UpperUiScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "ui/IntroPopupPanelScript.h"

namespace FreeModeTest {
namespace {

using Tarnvale::BottomUiScript;
using Tarnvale::HFSoundPlayerScript;
using Tarnvale::InputManager;
using Tarnvale::IntroPopupPanelScript;
using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::UpperUiScript;
using Tarnvale::FreeMode::GameControllerScript;
using Tarnvale::FreeMode::LoadingScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFramesPerSecond = Engine::Headless::Harness::kFrameRate;

int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// The frames at which the controller's notices arrived.
class OpeningNotices {
 public:
  OpeningNotices() {
    subs_.Add(GameControllerScript::StartOpening, [this] { startOpening.push_back(Engine::Time::FrameCount()); });
    subs_.Add(GameControllerScript::EnableHFInteraction, [this] { enabled.push_back(Engine::Time::FrameCount()); });
  }
  std::vector<std::int64_t> startOpening;
  std::vector<std::int64_t> enabled;

 private:
  Engine::Subscriptions subs_;
};

bool TouchOn() {
  const auto* camera = Find<Engine::PhysicsRaycaster>(Tarnvale::Scenes::SceneBasics::MAIN_CAMERA_NAME);
  return InputManager::TouchEvents() && camera && camera->Enabled();
}

class FreeModeControllerTest : public FreeModeFixture {
 protected:
  static double SignalLength(const char* code) {
    return HFSoundPlayerScript::Instance()->getClip(std::string(HFSoundPlayerScript::HF_PREFIX) + code)->Length();
  }
  static void ClickHome() { InputManager::ClickHandler::Click(Engine::GameObject::Find(SceneObjectName::HOME_BUTTON)); }
};

TEST_F(FreeModeControllerTest, ALaterVisitSendsTheStartSignalAndOpensTheScreenWithoutTheIntroduction) {
  OpeningNotices notices;
  Open();  // frame 1
  EXPECT_FALSE(IntroPopupPanelScript::Instance()->IsOpen());
  EXPECT_FALSE(TouchOn());
  EXPECT_THAT(Signals(), IsEmpty());

  RunFrames(1);
  EXPECT_THAT(Signals(), ElementsAre(Heard{"29", 2}));
  ASSERT_TRUE(harness.RunUntil([&] { return !notices.enabled.empty(); }, 600));
  EXPECT_THAT(notices.startOpening, ElementsAre(1 + FramesOf(GameControllerScript::INITIAL_START_DELAY)));
  EXPECT_TRUE(TouchOn()) << "the screen is ready";
  EXPECT_THAT(Codes(), ElementsAre("29"));
}

TEST_F(FreeModeControllerTest, TheFirstVisitWaitsForTheIntroductionToBeClosed) {
  ForgetTutorial();
  OpeningNotices notices;
  Open();
  ASSERT_TRUE(IntroPopupPanelScript::Instance()->IsOpen());
  EXPECT_TRUE(Controller().IsFirstOpening());
  EXPECT_TRUE(TouchOn()) << "so that the child can close it";
  RunFrames(3 * kFramesPerSecond);
  EXPECT_THAT(Signals(), IsEmpty());
  EXPECT_THAT(notices.startOpening, IsEmpty());

  pointer.Tap(Tarnvale::Scenes::PopupBuilder::PartName(Tarnvale::Scenes::PopupBuilder::INTRO_POPUP, "ConfirmButton"));
  ASSERT_FALSE(IntroPopupPanelScript::Instance()->IsOpen());
  const std::int64_t closed = Frame();
  EXPECT_FALSE(Controller().IsFirstOpening());
  EXPECT_FALSE(TouchOn());
  EXPECT_EQ(Engine::Prefs::GetInt(StateControllerScript::FREE_MODE_TUTORIAL), 1);

  ASSERT_TRUE(harness.RunUntil([&] { return !notices.enabled.empty(); }, 600));
  EXPECT_THAT(Signals(), ElementsAre(Heard{"29", closed + 1}));
  EXPECT_THAT(notices.startOpening, ElementsAre(closed + FramesOf(GameControllerScript::AFTER_TUTORIAL_START_DELAY)));
  EXPECT_TRUE(TouchOn());
}

// The top bar's button shows the introduction again; closing it this time changes
// nothing of the opening.
TEST_F(FreeModeControllerTest, TheTutorialButtonReopensTheIntroductionOnlyWhenItIsClosed) {
  OpenReady();
  int opened = 0;
  auto s = IntroPopupPanelScript::IntroPopupOpen.Subscribe([&] { ++opened; });
  UpperUiScript::PopupButtonClicked.Raise();
  UpperUiScript::PopupButtonClicked.Raise();
  EXPECT_EQ(opened, 1) << "animated, with its opening event, once";
  ASSERT_TRUE(IntroPopupPanelScript::Instance()->IsOpen());
  RunFrames(kFramesPerSecond);

  IntroPopupPanelScript::Instance()->CloseIntroPopup();
  RunFrames(kFramesPerSecond);
  EXPECT_THAT(Codes(), ElementsAre("29"));
  EXPECT_TRUE(TouchOn());
}

// A release inside the loading ring's 1.5 s holds the stop back to 1.575 s after the
// press. The timer steps after the pointer events of a frame, so a release on a step
// boundary reads the step before (1.0 s reads 0.9).
TEST_F(FreeModeControllerTest, TheStopFollowsARelease) {
  const struct {
    double heldFor;
    int stopDelayFrames;
  } cases[] = {
      {0.5, 0},    // at once
      {1.0, 0},    // reads 0.9: at once
      {1.25, 23},  // reads 1.2: 0.375 s later
      {1.55, 5},   // reads 1.5: 0.075 s later
      {1.65, 0},   // reads 1.6: at once
      {2.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldFor);
    StartOver();
    OpenReady();
    pointer.Hold(ButtonName(Action::Up), c.heldFor);
    const std::int64_t released = Frame();
    const std::int64_t pressed = released - FramesOf(c.heldFor);
    EXPECT_TRUE(Controller().HasStopToBeSent() == (c.stopDelayFrames > 0));
    RunFrames(40);
    EXPECT_THAT(Signals(),
                ElementsAre(Heard{"29", 2}, Heard{"01", pressed}, Heard{"05", released + c.stopDelayFrames}));
    EXPECT_FALSE(Controller().HasStopToBeSent());
  }
}

TEST_F(FreeModeControllerTest, ANewPressCancelsAStopStillWaiting) {
  OpenReady();
  pointer.Hold(ButtonName(Action::Up), 1.25);  // the stop waits 23 frames
  RunFrames(5);
  pointer.Press(ButtonName(Action::Roar));
  const std::int64_t roar = Frame();
  RunFrames(40);
  EXPECT_THAT(Codes(), ElementsAre("29", "01", "10")) << "no stop while Roar runs";
  EXPECT_TRUE(Controller().HasStopToBeSent());

  pointer.Release();  // 0.67 s after the press: at once
  EXPECT_THAT(Signals(),
              testing::ElementsAreArray({Signals()[0], Signals()[1], Heard{"10", roar}, Heard{"05", Frame()}}));
}

TEST_F(FreeModeControllerTest, TheStopButtonAlwaysSendsTheStopAtOnce) {
  OpenReady();
  BottomUiScript::StopDown.Raise();  // nothing runs
  EXPECT_THAT(Codes(), ElementsAre("29", "05"));

  pointer.Hold(ButtonName(Action::Up), 1.25);
  RunFrames(2);
  BottomUiScript::StopDown.Raise();  // while the release's stop waits
  EXPECT_FALSE(Controller().HasStopToBeSent());
  RunFrames(40);
  EXPECT_THAT(Codes(), ElementsAre("29", "05", "01", "05")) << "the waiting stop was dropped";
}

// A button without an action sends nothing, yet its release still stops the toy.
TEST_F(FreeModeControllerTest, AButtonWithoutAnActionSendsOnlyTheStop) {
  OpenReady();
  pointer.Press(ButtonName(Action::None));
  EXPECT_THAT(Codes(), ElementsAre("29"));
  EXPECT_TRUE(Controller().HasStopToBeSent());
  pointer.Release();
  EXPECT_THAT(Codes(), ElementsAre("29", "05"));
}

// The home button: with the toy running, the stop goes at once and the scene waits 1.3 s
// before its change begins; otherwise 0.1 s and no signal. The change itself raises
// SceneExit a frame after it is asked for.
TEST_F(FreeModeControllerTest, TheHomeButtonStopsARunningToyBeforeLeaving) {
  const struct {
    bool running;
    int exitFrame;
  } cases[] = {{true, FramesOf(GameControllerScript::HOME_STOP_SCENE_CHANGE_DELAY) + 1},
               {false, FramesOf(GameControllerScript::HOME_SCENE_CHANGE_DELAY) + 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.running);
    StartOver();
    OpenReady();
    if (c.running) pointer.Press(ButtonName(Action::Up));
    std::vector<std::int64_t> exits;
    int homeNotices = 0;
    Engine::Subscriptions subs;
    subs.Add(SceneManager::SceneExit, [&] { exits.push_back(Frame()); });
    subs.Add(GameControllerScript::HomeButtonClicked, [&] { ++homeNotices; });
    const std::int64_t clicked = Frame();
    ClickHome();
    EXPECT_EQ(homeNotices, 1);
    EXPECT_FALSE(TouchOn());
    EXPECT_FALSE(Controller().HasStopToBeSent());
    if (c.running)
      EXPECT_THAT(Signals().back(), (Heard{"05", clicked}));
    else
      EXPECT_THAT(Codes(), ElementsAre("29"));

    const auto codes = Codes();
    ASSERT_TRUE(harness.RunUntil(
        [] { return Engine::Scenes::ActiveScene().Name() == SceneObjectName::SPLASH_SCENE_NAME; }, 300));
    EXPECT_THAT(exits, ElementsAre(clicked + c.exitFrame));
    EXPECT_EQ(Codes(), codes) << "nothing more was sent on the way out";
  }
}

// Closing the app while the toy runs sends the stop first and keeps the app going until
// the toy has heard it.
TEST_F(FreeModeControllerTest, QuittingStopsARunningToyAndWaitsForTheStopToBeHeard) {
  const struct {
    const char* what;
    double heldFor;  // 0: still held when the app quits; below 0: nothing pressed
    bool stops;
  } cases[] = {
      {"while a button is held", 0, true},
      {"while a release's stop waits", 1.25, true},
      {"with nothing running", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    OpenReady();
    if (c.heldFor == 0) pointer.Press(ButtonName(Action::Up));
    if (c.heldFor > 0) pointer.Hold(ButtonName(Action::Up), c.heldFor);
    const auto before = Codes();

    const std::int64_t quit = Frame();
    Engine::Platform::Quit();
    EXPECT_FALSE(TouchOn()) << "no press may start the toy again";
    if (!c.stops) {
      EXPECT_EQ(Codes(), before);
      EXPECT_TRUE(Engine::Platform::QuitDue());
      continue;
    }
    ASSERT_EQ(Signals().back(), (Heard{"05", quit}));
    EXPECT_FALSE(Controller().HasStopToBeSent());
    const int heard = static_cast<int>(std::ceil(SignalLength(HFSoundPlayerScript::FM_STOP) * kFramesPerSecond));
    RunFrames(heard - 1);
    EXPECT_FALSE(Engine::Platform::QuitDue());
    RunFrames(1);
    EXPECT_TRUE(Engine::Platform::QuitDue());
    RunFrames(40);
    EXPECT_EQ(Codes().size(), before.size() + 1) << "the waiting stop never came on top";
  }
}

}  // namespace
}  // namespace FreeModeTest
