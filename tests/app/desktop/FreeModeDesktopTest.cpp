// Free Mode in the desktop app, drawing offscreen and playing into the dummy audio
// driver: quitting while the toy runs sends the stop and keeps the app going until it has
// been played out, Escape stops the toy and goes back to the main menu, and the
// developer's --tap and --hold reach the real buttons, with the screenshot of a held
// button taken as long after the press as --after says.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "modes/free/ActionScript.h"
#include "modes/free/GameControllerScript.h"
#include "scenes/FreeModeScene.h"
#include "scenes/SceneList.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "support/TempDir.h"

namespace {

using Tarnvale::HFSoundPlayerScript;
using Tarnvale::Scenes::FreeModeScene;

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;
constexpr const char* kHeld = "ActionUp";

Engine::Sdl::DesktopOptions FreeModeOptions() {
  Engine::Sdl::DesktopOptions options;
  // Small, to draw fast: what is drawn is not what is tested.
  options.width = 480;
  options.height = 270;
  options.offscreen = true;
  options.hold = kHeld;
  return options;
}

bool UpIsHeld() {
  Engine::GameObject* button = Engine::GameObject::Find(kHeld);
  return button && button->GetComponent<Tarnvale::FreeMode::ActionScript>()->IsPressed();
}

// Steps until the hold has pressed the up button; false if it never did.
bool StepUntilHeld(Engine::Sdl::DesktopApp& app) {
  for (int i = 0; i < 600 && !UpIsHeld(); ++i) app.StepBy(kFrame);
  return UpIsHeld();
}

// When the log said a signal clip began, on the frame clock.
class SignalWatch {
 public:
  explicit SignalWatch(const std::string& clip) {
    Engine::Log::SetListener([this, clip](const std::string& line) {
      if (!at && line.rfind("Playing HF: " + clip, 0) == 0) at = Engine::Time::NowTicks();
    });
  }
  ~SignalWatch() { Engine::Log::SetListener({}); }
  std::optional<Engine::Ticks> at;
};

class FreeModeDesktopTest : public testing::Test {
 protected:
  void SetUp() override { Tarnvale::Scenes::RegisterScenes(); }
  // The first visit is over: no introduction opens.
  static void IntroductionSeen() { Engine::Prefs::SetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 1); }
};

SDL_Event Event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event EscapeKey() {
  SDL_Event e = Event(SDL_KEYDOWN);
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  return e;
}

TEST_F(FreeModeDesktopTest, QuittingWhileTheToyRunsPlaysTheStopOutBeforeTheLoopEnds) {
  Engine::Sdl::DesktopApp app(FreeModeOptions());
  IntroductionSeen();
  app.Start(Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME);
  ASSERT_TRUE(StepUntilHeld(app)) << "the hold never pressed " << kHeld;
  app.StepBy(kFrame);

  SignalWatch stop("quorlypcm05");
  SDL_Event event = Event(SDL_QUIT);  // the window's close button
  SDL_PushEvent(&event);
  int frames = 0;
  while (app.StepBy(kFrame)) {
    ASSERT_LT(++frames, 600) << "the loop never ended";
    auto* signals = HFSoundPlayerScript::Instance();
    ASSERT_NE(signals, nullptr) << "the scene was torn down before the loop ended";
  }
  ASSERT_TRUE(stop.at) << "no stop was sent";
  // The loop went on, a frame at a time, for as long as the stop sounds.
  const double length = HFSoundPlayerScript::Instance()->getClip("quorlypcm05")->Length();
  const double heard = Engine::TicksToSeconds(Engine::Time::NowTicks() - *stop.at);
  EXPECT_GE(heard, length);
  EXPECT_LT(heard, length + 1.0 / 60);
  auto* output = HFSoundPlayerScript::Instance()->GetComponent<Engine::AudioSource>();
  EXPECT_EQ(output->Clip()->Name(), "quorlypcm05");
  EXPECT_FALSE(app.StepBy(kFrame)) << "once due, the quit stays due";
}

// Escape is the back button, which in an activity does what home does: the toy hears the
// stop at once, and the app goes on to the main menu once the stop has had its time.
TEST_F(FreeModeDesktopTest, EscapeWhileTheToyRunsStopsItAndGoesBackToTheMainMenu) {
  Engine::Sdl::DesktopApp app(FreeModeOptions());
  IntroductionSeen();
  app.Start(Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME);
  ASSERT_TRUE(StepUntilHeld(app)) << "the hold never pressed " << kHeld;
  app.StepBy(kFrame);

  SignalWatch stop("quorlypcm05");
  SDL_Event escape = EscapeKey();
  SDL_PushEvent(&escape);
  ASSERT_TRUE(app.StepBy(kFrame));
  ASSERT_TRUE(stop.at) << "no stop was sent";
  const Engine::Ticks pressed = Engine::Time::NowTicks();
  int frames = 0;
  while (Tarnvale::SceneManager::CurrentSceneName() != Tarnvale::SceneObjectName::SPLASH_SCENE_NAME) {
    ASSERT_TRUE(app.StepBy(kFrame)) << "the app quit";
    ASSERT_LT(++frames, 600) << "the main menu never came";
  }
  // The home button's wait for the stop, then the fade of the scene change.
  const double waited = Engine::TicksToSeconds(Engine::Time::NowTicks() - pressed);
  EXPECT_GE(waited, Tarnvale::FreeMode::GameControllerScript::HOME_STOP_SCENE_CHANGE_DELAY + 0.5);
  EXPECT_LT(waited, Tarnvale::FreeMode::GameControllerScript::HOME_STOP_SCENE_CHANGE_DELAY + 0.5 + 4.0 / 60);
  EXPECT_TRUE(app.StepBy(kFrame)) << "the main menu runs on";
}

// On the first visit: --tap closes the introduction, --hold presses the up button once
// the screen is ready, and the screenshot shows it held half a second.
TEST_F(FreeModeDesktopTest, TheDevelopersFingerTapsHoldsAndTimesTheScreenshotFromThePress) {
  TestSupport::TempDir dir;
  auto options = FreeModeOptions();
  options.taps = {"IntroPopupConfirmButton"};
  options.screenshot = (dir / "held.png").string();
  options.screenshotAfter = 0.5;
  Engine::Sdl::DesktopApp app(options);
  app.Start(Tarnvale::SceneObjectName::FREE_MODE_SCENE_NAME);
  ASSERT_TRUE(StepUntilHeld(app));
  EXPECT_EQ(Engine::Prefs::GetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 0), 1)
      << "the introduction was closed";

  // The press went in with the frame that found the button held.
  for (int frame = 1; frame < 30; ++frame) {
    app.StepBy(kFrame);
    ASSERT_FALSE(std::filesystem::exists(options.screenshot)) << "frame " << frame << " after the press";
  }
  app.StepBy(kFrame);
  EXPECT_TRUE(std::filesystem::exists(options.screenshot)) << "half a second after the press";
  EXPECT_TRUE(UpIsHeld());
}

}  // namespace
