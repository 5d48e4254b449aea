// Scripted runs in-process: what the report lists and at which frames, how waits take
// what came, and how a run stops.
#include "app/script/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemVolume.h"
#include "engine/input/PointerHandlers.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "shell/LocalizationManager.h"
#include "signalling/DetectHeadset.h"
#include "signalling/HFSoundPlayerScript.h"
#include "support/UiTree.h"

namespace Tarnvale::Scripting {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// A button that sends the signal "05" when pressed and clicks when released.
class SignalButton : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
 public:
  // Goes through the player object of the signal scene, so the button works only in a scene that
  // has an HFSoundPlayerScript.
  void OnPointerDown(Engine::PointerEventData&) override { HFSoundPlayerScript::Instance()->Play("05"); }
  void OnPointerUp(Engine::PointerEventData&) override {
    // The AudioSource is looked up on the button's own object, so whoever adds this component has
    // to add one there too, as RegisterTestScenes does.
    gameObject().GetComponent<Engine::AudioSource>()->PlayOneShot(
        Engine::Resources::Load<Engine::AudioClip>("sfx/click"));
  }
};

// Writes to the log, on its first frame, what the app reads of the device and the store.
class SetUpProbe : public Engine::Component {
 protected:
  void Start() override {
    // Everything goes into one log line, so a test can compare the whole state at once. The
    // fallback -1 shows that the store has no MaxLevel, and std::to_string writes six decimals,
    // which is why a full volume reads 1.000000.
    Engine::Log::Write("language " + LocalizationManager::LanguagePrefix() + ", screen " +
                       std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height()) +
                       ", volume " + std::to_string(Engine::SystemVolume::Current().Level(Engine::AudioStream::Music)) +
                       ", headphones " + (DetectHeadset::Detect() ? "in" : "out") + ", MaxLevel " +
                       std::to_string(Engine::Prefs::GetInt("MaxLevel", -1)) + ", mobile " +
                       (Engine::Platform::IsMobile() ? "yes" : "no"));
  }
};

// Loads the probe scene `delay` seconds after its first frame.
class LoadLater : public Engine::Component {
 public:
  // Set by the scene's builder straight after AddComponent, before the first frame calls Start.
  double delay = 0;

 protected:
  void Start() override { StartCoroutine(Load()); }

 private:
  // The wait suspends the routine, and the scene changes in the frame in which the delay has
  // passed.
  Engine::Routine Load() {
    co_await Engine::WaitForSeconds(delay);
    // This is the value of kProbeScene, which is declared further down; the two have to stay the
    // same.
    Engine::Scenes::LoadScene("ScriptTestSetUp");
  }
};

constexpr const char* kSignalScene = "ScriptTestSignals";
constexpr const char* kProbeScene = "ScriptTestSetUp";
constexpr const char* kBrokenScene = "ScriptTestBroken";
// The probe scene comes in frame 3599, the last of a wait's sixty seconds, or one later.
constexpr const char* kLastFrameScene = "ScriptTestLastFrame";
constexpr const char* kTooLateScene = "ScriptTestTooLate";

// Registers only names and builders. A builder runs when a script or LoadLater loads its scene, so
// the broken scene does no harm until then.
void RegisterTestScenes() {
  Engine::Scenes::Register(kSignalScene, [] {
    auto* player = Engine::GameObject::Create("HFSoundPlayer");
    player->AddComponent<Engine::AudioSource>();
    player->AddComponent<HFSoundPlayerScript>();
    auto* canvas = TestSupport::MakeCanvas("Canvas");
    auto* button = TestSupport::MakeBox("SignalButton", canvas, {960, 540}, {200, 200});
    button->AddComponent<Engine::AudioSource>();
    // 960, 540 is the middle of the default 1920x1080 screen.
    button->AddComponent<SignalButton>();
    // Inactive from the start, so that a tap on it has to fail although an object of that name
    // exists.
    TestSupport::MakeBox("Hidden", canvas, {200, 200}, {100, 100})->SetActive(false);
    // Made without a box on the canvas: it can be found by name but gives the pointer no place to
    // go.
    Engine::GameObject::Create("Loose");
  });
  Engine::Scenes::Register(kProbeScene, [] { Engine::GameObject::Create("Probe")->AddComponent<SetUpProbe>(); });
  Engine::Scenes::Register(kBrokenScene, [] { throw std::runtime_error("the builder broke"); });
  // At 60 frames a second the delays are 3599 / 60, about 59.983 s, and exactly 60 s. The capture
  // copies frames into a variable of its own, because the builder runs long after this loop has
  // ended.
  for (const auto& [name, frames] : {std::pair{kLastFrameScene, 3599}, std::pair{kTooLateScene, 3600}})
    Engine::Scenes::Register(name, [frames = frames] {
      Engine::GameObject::Create("Loader")->AddComponent<LoadLater>()->delay = frames / 60.0;
    });
}

// The report without its log lines, which belong to the components' own tests.
std::vector<std::string> WithoutLog(const std::vector<std::string>& lines) {
  // Looks for the key in the parsed line, so the word "log" inside some value does not drop a
  // line. The original text is kept, which lets the tests compare it exactly. A line that is not
  // JSON makes parse throw and fails the test.
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!nlohmann::json::parse(line).contains("log")) kept.push_back(line);
  return kept;
}

std::vector<std::string> LogLines(const std::vector<std::string>& lines) {
  std::vector<std::string> logs;
  // Returns the text with its JSON escapes undone, unlike WithoutLog, which returns whole lines.
  for (const std::string& line : lines)
    if (auto json = nlohmann::json::parse(line); json.contains("log")) logs.push_back(json["log"]);
  return logs;
}

class ScriptRunTest : public testing::Test {
 protected:
  // Runs before each test, so the same names are registered again each time.
  void SetUp() override { RegisterTestScenes(); }

  // The tests tell the ends of a run apart by exitCode: 0 for a script that ran to its end, 1 for
  // an exception, 2 for a bad script or a command that could not be carried out, 3 for a wait that
  // ran out. The file name only appears in the errors.
  static ScriptOutcome Run(const std::string& text) { return RunScript(text, "test.txt"); }
};

TEST_F(ScriptRunTest, TheControllerDemoReportsTheHeadsetAndVolumeAtTheirFrames) {
  const ScriptOutcome r =
      Run("store LevelStar1 3\n"
          "store MaxLevel 2\n"
          "scene ControllerDemo\n"
          "wait 0.5\n"                     // frames 0 to 29
          "headphones in\n"                // heard in frame 30
          "wait HeadphoneStateChange\n"    // runs frame 30
          "volume 0.3\n"                   // ignored by the guard while the headphones are in
          "wait 1\n"                       // frames 31 to 90
          "headphones out\n"               // the volume is read again: below, but no crossing
          "wait 0.5\n"                     // frames 91 to 120
          "volume 0.8\n"                   // back over the threshold: nothing was open
          "wait 0.5\n"                     // frames 121 to 150
          "volume 0.3\n"                   // a crossing downwards
          "wait popup VolumePopupPanel\n"  // runs frame 151
          "volume 1\n"
          "wait 0.2\n");  // frames 152 to 163
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  // An input line carries the number of the next frame to run: after 30 frames, 0 to 29, the
  // headphones go in at frame 30, and the app's answer follows in the same frame. The volume popup
  // opens only at frame 151, when the level falls from 0.8 to 0.3 with the headphones out; the 0.3
  // at frame 31 came while they were in. The last wait runs 12 frames, 152 to 163, so the end line
  // says 164.
  EXPECT_THAT(
      WithoutLog(r.report),
      ElementsAre(R"({"frame":0,"scene":"ControllerDemo"})", R"({"frame":30,"input":"headphones in"})",
                  R"({"frame":30,"event":"HeadphoneStateChange","arg":true})",
                  R"({"frame":30,"popup":"HeadphonesPopupPanel","open":true})", R"({"frame":31,"input":"volume 0.3"})",
                  R"({"frame":31,"event":"VolumeChange","arg":0.3})", R"({"frame":91,"input":"headphones out"})",
                  R"({"frame":91,"event":"HeadphoneStateChange","arg":false})",
                  R"({"frame":91,"popup":"HeadphonesPopupPanel","open":false})",
                  R"({"frame":121,"input":"volume 0.8"})", R"({"frame":121,"event":"VolumeChange","arg":0.8})",
                  R"({"frame":151,"input":"volume 0.3"})", R"({"frame":151,"event":"VolumeChange","arg":0.3})",
                  R"({"frame":151,"popup":"VolumePopupPanel","open":true})", R"({"frame":152,"input":"volume 1"})",
                  R"({"frame":152,"event":"VolumeChange","arg":1.0})",
                  R"({"frame":152,"popup":"VolumePopupPanel","open":false})",
                  R"({"frame":164,"end":true,"store":{"LevelStar1":3,"MaxLevel":2}})"));
  // The log lines come in their place among the others: the controller's first frame
  // switches input off, its opening (0.5 s) on again.
  EXPECT_EQ(r.report[1], R"({"frame":0,"log":"INPUT: touch input disabled."})");
  EXPECT_THAT(r.report, testing::Contains(R"({"frame":30,"log":"INPUT: touch input enabled."})"));
}

// Each wait uses up one line of its kind. The headset changes at frames 6 and 66 satisfy the first
// two waits at once, and the third wait has to run frame 127 to get a change of its own. If waits
// only looked for any earlier line, the third would return without running a frame and the last
// input would come at frame 127.
TEST_F(ScriptRunTest, AWaitTakesOneLineNoWaitTookBeforeAndElseWaitsForTheNext) {
  const ScriptOutcome r =
      Run("scene ControllerDemo\n"
          "wait 0.1\n"        // frames 0 to 5: the monitor has started
          "headphones in\n"   // heard in frame 6
          "wait 1\n"          // frames 6 to 65
          "headphones out\n"  // heard in frame 66
          "wait 1\n"          // frames 66 to 125
          "wait HeadphoneStateChange\n"
          "wait HeadphoneStateChange\n"  // both had come: no frame runs
          "volume 0.5\n"                 // so this is frame 126
          "wait VolumeChange\n"          // runs frame 126
          "headphones in\n"              // frame 127
          "wait HeadphoneStateChange\n"  // the third: runs frame 127
          "volume 0.4\n");               // frame 128
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  std::vector<std::string> inputs;
  // The search includes the quotes around the key, so the log lines that begin with INPUT are not
  // picked up.
  for (const std::string& line : r.report)
    if (line.find("\"input\"") != std::string::npos) inputs.push_back(line);
  EXPECT_THAT(inputs, ElementsAre(R"({"frame":6,"input":"headphones in"})", R"({"frame":66,"input":"headphones out"})",
                                  R"({"frame":126,"input":"volume 0.5"})", R"({"frame":127,"input":"headphones in"})",
                                  R"({"frame":128,"input":"volume 0.4"})"));
  // The last volume is set but no frame runs after it, so the end line has the same frame as that
  // input.
  EXPECT_EQ(r.report.back(), R"({"frame":128,"end":true,"store":{}})");
}

// With no wait between the scene and the headphones, the plug comes before frame 0 has run. The
// monitor then takes it as its starting state, and neither an event nor a popup follows in the 60
// frames.
TEST_F(ScriptRunTest, APlugNoticeBeforeTheMonitorsFirstFrameIsNoChange) {
  // The monitor detects the headphones as it starts and announces only later changes.
  const ScriptOutcome r = Run("scene ControllerDemo\nheadphones in\nwait 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_THAT(WithoutLog(r.report),
              ElementsAre(R"({"frame":0,"scene":"ControllerDemo"})", R"({"frame":0,"input":"headphones in"})",
                          R"({"frame":60,"end":true,"store":{}})"));
}

TEST_F(ScriptRunTest, ThePopupDemoReportsItsPopupsAndTheClickBetweenThem) {
  // A tap takes two frames: the press in frame 61 and the release in frame 62, where the click
  // sounds and the popup closes. Half a second is 30 frames, so the next popup opens at 62 + 30 =
  // 92, and the end line follows at 93.
  const ScriptOutcome r =
      Run("scene PopupDemo\n"
          "wait popup IntroPopupPanel\n"  // opens on the first frame: runs frame 0
          "wait 1\n"                      // frames 1 to 60
          "tap IntroPopupConfirmButton\n"
          "wait popup HeadphonesPopupPanel\n");  // 0.5 s after the introduction closed
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // The introduction reads its title as it opens; the click sounds before the popup
  // closes, and the report keeps that order.
  EXPECT_THAT(WithoutLog(r.report),
              ElementsAre(R"({"frame":0,"scene":"PopupDemo"})", R"({"frame":0,"popup":"IntroPopupPanel","open":true})",
                          R"({"frame":0,"sound":"G02"})", R"({"frame":61,"input":"tap IntroPopupConfirmButton"})",
                          R"({"frame":62,"sound":"click"})", R"({"frame":62,"popup":"IntroPopupPanel","open":false})",
                          R"({"frame":92,"popup":"HeadphonesPopupPanel","open":true})",
                          R"({"frame":93,"end":true,"store":{}})"));
}

TEST_F(ScriptRunTest, SignalsSoundOnTheLoudspeakerUnlessThePreviewIsOn) {
  // Both runs share these commands, so the preview setting is the only difference between the two
  // reports.
  const std::string commands = std::string("scene ") + kSignalScene +
                               "\n"
                               "wait 0.1\n"            // frames 0 to 5
                               "press SignalButton\n"  // frame 6
                               "release\n"             // frame 7
                               "tap SignalButton\n";   // frames 8 and 9
  const ScriptOutcome device = Run(commands);
  ASSERT_EQ(device.exitCode, 0) << device.errors;
  // The log lines stay in this comparison, because they show that the signal was asked for in both
  // runs. On the device the log line comes first and the signal line follows in the same frame.
  EXPECT_THAT(device.report,
              ElementsAre(R"({"frame":0,"scene":"ScriptTestSignals"})", R"({"frame":6,"input":"press SignalButton"})",
                          R"j({"frame":6,"log":"Playing HF: quorlypcm05 (Waiting)"})j", R"({"frame":6,"signal":"05"})",
                          R"({"frame":7,"input":"release"})", R"({"frame":7,"sound":"click"})",
                          R"({"frame":8,"input":"tap SignalButton"})",
                          R"j({"frame":8,"log":"Playing HF: quorlypcm05 (Waiting)"})j", R"({"frame":8,"signal":"05"})",
                          R"({"frame":9,"sound":"click"})", R"({"frame":10,"end":true,"store":{}})"));

  // The extra set-up line runs no frame, so the frames match those of the first run. The player
  // still logs each signal, now marked as the editor's, but no signal line appears, while the
  // click is reported as before.
  const ScriptOutcome preview = Run("preview on\n" + commands);
  ASSERT_EQ(preview.exitCode, 0) << preview.errors;
  EXPECT_THAT(preview.report,
              ElementsAre(R"({"frame":0,"scene":"ScriptTestSignals"})", R"({"frame":6,"input":"press SignalButton"})",
                          R"j({"frame":6,"log":"Playing HF (editor): quorlypcm05 (Waiting)"})j",
                          R"({"frame":7,"input":"release"})", R"({"frame":7,"sound":"click"})",
                          R"({"frame":8,"input":"tap SignalButton"})",
                          R"j({"frame":8,"log":"Playing HF (editor): quorlypcm05 (Waiting)"})j",
                          R"({"frame":9,"sound":"click"})", R"({"frame":10,"end":true,"store":{}})"));
}

// The hold presses in frame 0 and releases 1.1 * 60 = 66 frames later, so it takes frames 0 to 66
// and the next input comes at 67. The drag presses at 67 and releases at 78, which leaves 79 for
// the key. The signal and the click mark the press and the release, as the button sends one on
// each.
TEST_F(ScriptRunTest, HoldAndDragRunTheFramesOfThePointerScript) {
  const ScriptOutcome r = Run(std::string("scene ") + kSignalScene +
                              "\nhold SignalButton 1.1\ndrag SignalButton SignalButton\nkey back\nwait 0\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_THAT(WithoutLog(r.report),
              ElementsAre(R"({"frame":0,"scene":"ScriptTestSignals"})",
                          R"({"frame":0,"input":"hold SignalButton 1.1"})", R"({"frame":0,"signal":"05"})",
                          R"({"frame":66,"sound":"click"})", R"({"frame":67,"input":"drag SignalButton SignalButton"})",
                          R"({"frame":67,"signal":"05"})", R"({"frame":78,"sound":"click"})",
                          R"({"frame":79,"input":"key back"})", R"({"frame":81,"end":true,"store":{}})"));
}

TEST_F(ScriptRunTest, TheSetUpIsWhatTheAppReads) {
  struct Case {
    std::string setUp, probe;
  };
  // The middle case changes every setting, and the last one expects the defaults again for the
  // screen, the volume and the store, so nothing may carry over from one run to the next.
  const Case cases[] = {
      {"", "language en, screen 1920x1080, volume 1.000000, headphones out, MaxLevel -1, mobile yes"},
      {"language tk\nscreen 2340x1080\nvolume 0.25\nheadphones in\nstore MaxLevel 12\npreview on\n",
       "language tk, screen 2340x1080, volume 0.250000, headphones in, MaxLevel 12, mobile no"},
      {"language pt\nheadphones out\npreview off\n",
       "language pt, screen 1920x1080, volume 1.000000, headphones out, MaxLevel -1, mobile yes"},
  };
  for (const Case& c : cases) {
    // The probe writes in its first frame, so the script has to run at least one; 0.1 s runs six.
    const ScriptOutcome r = Run(c.setUp + "scene " + kProbeScene + "\nwait 0.1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Exactly one log line may come, so a second probe or any other log output fails the case.
    EXPECT_THAT(LogLines(r.report), ElementsAre(c.probe)) << c.setUp;
  }
}

TEST_F(ScriptRunTest, ANameNothingHasStopsTheRunAtItsLine) {
  struct Case {
    std::string commands;
    int line;
    std::string problem;
  };
  const Case cases[] = {
      {"tap Nope", 3, "no active object is named \"Nope\""},
      {"tap Hidden", 3, "no active object is named \"Hidden\""},
      {"drag SignalButton Nope", 3, "no active object is named \"Nope\""},
      {"press Loose", 3, "the object \"Loose\" has no place on the screen"},
      {"release", 3, "the pointer is not pressed"},
      {"press SignalButton\ntap SignalButton", 4, "the pointer is still pressed: release it first"},
      {"press SignalButton\nhold SignalButton 1", 4, "the pointer is still pressed: release it first"},
      {"press SignalButton\ndrag SignalButton SignalButton", 4, "the pointer is still pressed: release it first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    // The volume line at the end is a marker: it would show up as input if the run went on after
    // the error.
    const ScriptOutcome r = Run(std::string("scene ") + kSignalScene + "\nwait 0.1\n" + c.commands + "\nvolume 0.5\n");
    EXPECT_EQ(r.exitCode, 2);
    // Takes the last line of the case, the one that fails. With a single line rfind returns npos,
    // and npos + 1 wraps to 0, so the whole text is taken.
    const std::string source = c.commands.substr(c.commands.rfind('\n') + 1);
    EXPECT_EQ(r.errors, "test.txt:" + std::to_string(c.line) + ": " + c.problem + "\n  " + source + "\n");
    // Nothing after it ran, and the report has no end line.
    ASSERT_FALSE(r.report.empty());
    // A stopped run keeps the lines written so far but gets no end line, which is how a reader of
    // the report can tell it from a finished one.
    EXPECT_THAT(r.report.back(), testing::Not(HasSubstr("\"end\"")));
    EXPECT_THAT(r.report, testing::Not(testing::Contains(HasSubstr("volume 0.5"))));
  }
}

TEST_F(ScriptRunTest, AWaitOfMoreThanSixtySecondsStopsWithExitCodeThree) {
  // In the preview the signal never reaches the loudspeaker.
  const ScriptOutcome r =
      Run(std::string("preview on\nscene ") + kSignalScene + "\npress SignalButton\nwait signal 05\nrelease\n");
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.errors, "test.txt:4: waited 60 s for signal \"05\", which did not come\n  wait signal 05\n");
  EXPECT_THAT(WithoutLog(r.report),
              ElementsAre(R"({"frame":0,"scene":"ScriptTestSignals"})", R"({"frame":0,"input":"press SignalButton"})"));

  // Sixty seconds are 3600 frames, and what comes in the last of them is in time.
  const ScriptOutcome last = Run(std::string("scene ") + kLastFrameScene + "\nwait scene " + kProbeScene + "\n");
  EXPECT_EQ(last.exitCode, 0) << last.errors;
  EXPECT_THAT(WithoutLog(last.report),
              ElementsAre(R"({"frame":0,"scene":"ScriptTestLastFrame"})", R"({"frame":3599,"scene":"ScriptTestSetUp"})",
                          R"({"frame":3600,"end":true,"store":{}})"));
  const ScriptOutcome late = Run(std::string("scene ") + kTooLateScene + "\nwait scene " + kProbeScene + "\n");
  EXPECT_EQ(late.exitCode, 3);
  // The load was due in frame 3600, one frame after the wait gave up, so the probe scene never
  // appears.
  EXPECT_THAT(late.report, ElementsAre(R"({"frame":0,"scene":"ScriptTestTooLate"})"));

  // A second wait for a popup that opened once waits for a second opening.
  const ScriptOutcome comes = Run("scene PopupDemo\nwait popup IntroPopupPanel\nwait popup IntroPopupPanel\n");
  EXPECT_EQ(comes.exitCode, 3);
  EXPECT_EQ(comes.errors,
            "test.txt:3: waited 60 s for popup \"IntroPopupPanel\" to open, which did not come\n"
            "  wait popup IntroPopupPanel\n");
}

TEST_F(ScriptRunTest, AnExceptionOutOfTheRunEndsItWithExitCodeOne) {
  // Six frames run before the second scene is loaded and its builder throws.
  const ScriptOutcome r = Run(std::string("scene ControllerDemo\nwait 0.1\nscene ") + kBrokenScene + "\nwait 1\n");
  EXPECT_EQ(r.exitCode, 1);
  // The message names the file and the exception's text, but unlike the script errors it has no
  // line number and quotes no source.
  EXPECT_EQ(r.errors, "test.txt: the run stopped: the builder broke\n");
  EXPECT_EQ(r.report.front(), R"({"frame":0,"scene":"ControllerDemo"})");
  EXPECT_THAT(r.report.back(), testing::Not(HasSubstr("\"end\"")));
}

TEST_F(ScriptRunTest, ABadScriptRunsNothing) {
  std::vector<std::string> sunk;
  const ScriptOutcome r = RunScript("scene ControllerDemo\nwait 1\nvolume 3\n", "bad.txt",
                                    [&](const std::string& line) { sunk.push_back(line); });
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.errors, "bad.txt:3: bad volume \"3\": expected a number from 0 to 1\n  volume 3\n");
  EXPECT_THAT(r.report, IsEmpty());
  EXPECT_THAT(sunk, IsEmpty());
}

TEST_F(ScriptRunTest, TheSinkSeesEveryLineAsItIsWritten) {
  std::vector<std::string> sunk;
  const ScriptOutcome r =
      RunScript("scene ControllerDemo\nwait 1\n", "demo.txt", [&](const std::string& line) { sunk.push_back(line); });
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_THAT(sunk, ElementsAreArray(r.report));
  // The end line goes through the sink too. One second is 60 frames, 0 to 59, so it says 60.
  EXPECT_EQ(sunk.back(), R"({"frame":60,"end":true,"store":{}})");
}

TEST_F(ScriptRunTest, AScriptOfSetUpAloneEndsAtFrameZeroWithItsStore) {
  // Without a scene no frame runs, yet the set-up store is filled and written out. B is given
  // first, but the end line lists the keys in sorted order.
  const ScriptOutcome r = Run("store B 2\nstore A 1\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_THAT(r.report, ElementsAre(R"({"frame":0,"end":true,"store":{"A":1,"B":2}})"));
}

}  // namespace
}  // namespace Tarnvale::Scripting
