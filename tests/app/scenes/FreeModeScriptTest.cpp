// Free Mode as a tester replays it: scripted runs of the real scene, read from their
// report, frame by frame. The toy hears the loudspeaker, so the "signal" lines are the
// witness of what it was told, and when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/free/GameControllerScript.h"
#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;
using Tarnvale::FreeMode::GameControllerScript;
using testing::ElementsAre;
using TestSupport::ScriptedRun;

constexpr int kFramesPerSecond = 60;
// A scene change leaves the old scene a frame after it is asked for, then fades for the
// transition time.
constexpr int kSceneChangeFrames = 1 + 30;

// A later visit, up to the moment the buttons can be pressed.
std::string Ready(const std::string& then) {
  return "store FreeModeTutorial 1\nscene FreeMode\nwait LoadComplete\n" + then;
}

int Frames(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

// The timer that measures a press counts tenths of a second after the routines of the
// frame, so a release exactly on a tenth reads a tenth less: 1.25 s after the press it
// reads 1.2, and the stop waits for the rest of the ring's 1.5 s and a margin, 0.375 s,
// whose first frame is the 23rd. Releases outside the ring's time stop at once.
TEST(FreeModeScriptTest, TheStopFollowsAReleaseAtOnceOrWhenTheRingHasRunOut) {
  const struct {
    const char* held;
    double seconds;
    int stopAfterRelease;
  } cases[] = {{"0.5", 0.5, 0}, {"1.25", 1.25, 23}, {"2", 2.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    const ScriptedRun run(Ready(std::string("hold ActionUp ") + c.held + "\nwait signal 05\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const int press = run.InputFrame(std::string("hold ActionUp ") + c.held);
    EXPECT_EQ(run.FrameOf("signal", "01"), press);
    const int release = run.EventFrame("StopOnUp", "Up");
    EXPECT_EQ(release, press + Frames(c.seconds));
    EXPECT_EQ(run.FrameOf("signal", "05"), release + c.stopAfterRelease);
    EXPECT_THAT(run.Signals(), ElementsAre("29", "01", "05"));
  }
}

// Fun latches once held past its loading; the press of Roar (in another category) then
// ends it without a stop of its own: Fun's end comes first, so that everything that
// shows an action has let go of Fun when Roar begins.
TEST(FreeModeScriptTest, ALatchedFunIsReleasedByRoarWithoutAStopBeforeRoarBegins) {
  const ScriptedRun run(
      Ready("tap TabReactions\nwait 0.2\nhold ActionFun 1.5\nwait 0.5\n"
            "tap TabActions\nwait 0.2\npress ActionRoar\nwait 0.3\nrelease\nwait 1\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const int funPressed = run.EventFrame("ActionDown", "Fun");
  EXPECT_EQ(run.EventFrame("LoadDone", "Fun"), funPressed + Frames(GameControllerScript::SENDING_DURATION + 0.2));
  EXPECT_EQ(run.EventFrame("StopOnUp", "Fun"), -1);

  const int roarPressed = run.InputFrame("press ActionRoar");
  EXPECT_EQ(run.EventFrame("ActionUp", "Fun"), roarPressed) << "Fun ran until Roar's press";
  EXPECT_THAT(run.EventsIn(roarPressed),
              ElementsAre("StartActionDown \"Roar\"", "ActionUp \"Fun\"", "ActionDown \"Roar\""));
  // Roar's own signal takes over from Fun's; the stop comes only with Roar's release.
  EXPECT_THAT(run.Signals(), ElementsAre("29", "08", "10", "05"));
  EXPECT_EQ(run.FrameOf("signal", "10"), roarPressed);
  EXPECT_EQ(run.FrameOf("signal", "05"), run.EventFrame("StopOnUp", "Roar"));
}

// Let go 1.25 s after the press, the movement's stop would wait 0.375 s; the home button,
// clicked meanwhile, sends it at once and leaves 1.3 s later, so that the toy hears it.
TEST(FreeModeScriptTest, HomeWhileAMovementRunsSendsTheStopAndLeavesAfterTheToyHeardIt) {
  const ScriptedRun run(Ready("hold ActionUp 1.25\ntap HomeButton\nwait scene SplashScene\nwait 1\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const int click = run.InputFrame("tap HomeButton") + 1;  // a tap clicks as it lets go
  EXPECT_LT(click, run.EventFrame("StopOnUp", "Up") + 23) << "before the release's own stop";
  EXPECT_EQ(run.FrameOf("signal", "05"), click);
  EXPECT_EQ(run.FrameOf("scene", "SplashScene"),
            click + Frames(GameControllerScript::HOME_STOP_SCENE_CHANGE_DELAY) + kSceneChangeFrames);
  EXPECT_THAT(run.Signals(), ElementsAre("29", "01", "05")) << "the waiting stop never came on top";
}

// The example script of the README: the child's first visit.
TEST(FreeModeScriptTest, OnTheFirstVisitTheIntroductionHoldsTheStartSignalBack) {
  std::ifstream file(std::string(TARNVALE_EXAMPLE_SCRIPTS) + "/free-mode.txt");
  ASSERT_TRUE(file) << "tools/scripts/free-mode.txt";
  std::stringstream text;
  text << file.rdbuf();
  const ScriptedRun run(text.str(), "free-mode.txt");
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  const int closed = run.FrameOf("popup", "IntroPopupPanel");
  ASSERT_GE(closed, 0);
  for (const json& line : run.lines) {
    if (line["frame"].get<int>() > closed) break;
    EXPECT_FALSE(line.contains("signal")) << line.dump();
  }
  EXPECT_EQ(run.FrameOf("signal", "29"), closed + 1);
  EXPECT_EQ(run.EventFrame("StartOpening"), closed + Frames(GameControllerScript::AFTER_TUTORIAL_START_DELAY));
  EXPECT_THAT(run.Signals(), ElementsAre("29", "01", "05", "13", "05"));
  // Cuddle latched: let go after 1.5 s it sent no stop, and the stop button did.
  EXPECT_EQ(run.EventFrame("StopOnUp", "Cuddle"), -1);
  EXPECT_EQ(run.FrameOf("signal", "05", nullptr, 1), run.EventFrame("StopDown"));
  EXPECT_EQ(run.lines.back()["store"], json::parse(R"({"FreeModeTutorial": 1})"));
}

}  // namespace
