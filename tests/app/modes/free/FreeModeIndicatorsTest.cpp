// The figures around the Free Mode buttons: the staged opening they run, and how the
// loading indicator, the lock, the dragon, the schematic, the meter and the instruction
// line follow a press.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FreeModeRig.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/BottomUiScript.h"
#include "shell/TextControllerScript.h"

namespace FreeModeTest {
namespace {

using Engine::Headless::Loudspeaker;
using Tarnvale::BackgroundDrawingScript;
using Tarnvale::BottomUiScript;
using Tarnvale::FreeMode::ActionScript;
using Tarnvale::FreeMode::DragonScript;
using Tarnvale::FreeMode::GameControllerScript;
using Tarnvale::FreeMode::LineScript;
using Tarnvale::FreeMode::LoadingScript;
using Tarnvale::FreeMode::LockScript;
using Tarnvale::FreeMode::MeterScript;
using Tarnvale::FreeMode::SelectionScript;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr double kFrame = 1.0 / Engine::Headless::Harness::kFrameRate;

class FreeModeIndicatorsTest : public FreeModeFixture {
 protected:
  static LockScript& Lock() { return *Find<LockScript>(kLockName); }
  static std::string LockSprite() { return Find<Engine::Image>(kLockName)->sprite; }
  static float LockAlpha() { return Find<Engine::CanvasGroup>(kLockName)->alpha; }
  static float Alpha(const std::string& textObject) { return Find<Engine::CanvasGroup>(textObject)->alpha; }
  static std::string TextOf(const std::string& textObject) { return Find<Engine::Text>(textObject)->text; }
  static std::string Upper(const std::string& key) {
    return Engine::ToUpper(Tarnvale::TextControllerScript::Instance()->GetTextFromName(key));
  }
  static float PartAlpha(int track) { return Figure(kDragonName).GetState().GetCurrent(track)->alpha; }
  static std::vector<std::string> Highlighted() {
    std::vector<std::string> out;
    for (const char* slot : {SelectionScript::LEGS_SLOT, SelectionScript::WINGS_SLOT, SelectionScript::BODY_SLOT,
                             SelectionScript::HEAD_SLOT, SelectionScript::TAIL_SLOT, SelectionScript::SENSOR_SLOT}) {
      const std::string shown = Shown(kSelectionName, slot);
      if (!shown.empty()) {
        EXPECT_EQ(shown, slot) << "each highlight is the attachment of its slot's name";
        out.push_back(shown);
      }
    }
    return out;
  }
  static std::string Face() {
    std::string face = Shown(kDragonName, DragonScript::EYE_SLOT);
    for (int light = 1; light <= DragonScript::MOUTH_LIGHTS; ++light)
      face += " " + Shown(kDragonName, DragonScript::MOUTH_SLOT + std::to_string(light));
    return face;
  }
  static constexpr const char* kGreenFace = "occhio-verde luce-bocca-verde1 luce-bocca-verde2 luce-bocca-verde3";
  static constexpr const char* kRedFace = "occhio-rosso luce-bocca-rossa1 luce-bocca-rossa2 luce-bocca-rossa3";
};

// The opening in the order the child sees it, each step counted in frames from the
// background drawing's "appear-free".
TEST_F(FreeModeIndicatorsTest, TheStagedOpeningRunsFromTheDrawingToTheReadyScreen) {
  std::map<std::string, std::vector<std::int64_t>> at;
  Engine::Subscriptions subs;
  const auto note = [&](const char* what) { return [&at, what] { at[what].push_back(Engine::Time::FrameCount()); }; };
  subs.Add(BackgroundDrawingScript::AppearFree, note("AppearFree"));
  subs.Add(MeterScript::SelectionAppear, note("SelectionAppear"));
  subs.Add(LineScript::LoadingAppear, note("LoadingAppear"));
  subs.Add(LoadingScript::LoadComplete, note("LoadComplete"));
  subs.Add(GameControllerScript::EnableHFInteraction, note("EnableHFInteraction"));
  Open();
  EXPECT_EQ(TextOf("LoadingText"), Upper("G04"));
  EXPECT_EQ(TextOf("PressText"), Upper("G05"));
  EXPECT_EQ(TextOf("MeterText"), Upper("G01"));
  for (const char* figure : {kLineName, kMeterName, kSelectionName, kLoadingName, kDragonBaseName})
    EXPECT_EQ(Figure(figure).timeScale, 0) << figure << " waits for the opening";
  EXPECT_FLOAT_EQ(Figure(kDragonName).color.a, 0);

  RunUntilReady();
  RunFrames(60);
  ASSERT_EQ(at["AppearFree"].size(), 1u);
  const std::int64_t appear = at["AppearFree"][0];
  // A figure let go in a frame moves in that frame already: the meter's event at 0.6 s
  // comes 35 frames on, and the loading indicator's appear of 0.8 s ends 47 frames after
  // LoadingAppear.
  EXPECT_THAT(at["SelectionAppear"], ElementsAre(appear + 35));
  EXPECT_THAT(at["LoadingAppear"], ElementsAre(appear + 35)) << "0.5667 s after";
  EXPECT_THAT(at["LoadComplete"], ElementsAre(appear + 35 + 47));
  EXPECT_EQ(at["EnableHFInteraction"], at["LoadComplete"]);
  for (const char* figure : {kLineName, kMeterName, kSelectionName, kLoadingName, kDragonBaseName})
    EXPECT_EQ(Figure(figure).timeScale, 1) << figure;
  EXPECT_EQ(Current(kLoadingName, 0), LoadingScript::LOOP_ANIM);
  EXPECT_FLOAT_EQ(Alpha("LoadingText"), 1);
  EXPECT_FLOAT_EQ(Alpha("MeterText"), 1);
  EXPECT_FLOAT_EQ(Figure(kDragonName).color.a, 1) << "faded in from the base's \"drago-appear\"";
}

// "loop" returns after every release; only its first start ends the opening.
TEST_F(FreeModeIndicatorsTest, LoadCompleteIsRaisedOnce) {
  int complete = 0;
  auto s = LoadingScript::LoadComplete.Subscribe([&] { ++complete; });
  OpenReady();
  for (int i = 0; i < 3; ++i) {
    pointer.Hold(ButtonName(Action::Up), 0.5);
    RunFrames(120);
    ASSERT_EQ(Current(kLoadingName, 0), LoadingScript::LOOP_ANIM);
  }
  EXPECT_EQ(complete, 1);
}

// A release at indicator time 0.4 s discharges from 1.1 s: the "stop" animation and
// the discharge sound, at half volume, while the charge sound is silenced.
TEST_F(FreeModeIndicatorsTest, TheLoadingIndicatorDischargesFromWhereItWas) {
  OpenReady();
  pointer.Press(ButtonName(Action::Roar));
  const Engine::Ticks pressed = Engine::Time::NowTicks();
  EXPECT_EQ(Current(kLoadingName, 0), LoadingScript::START_ANIM);
  EXPECT_EQ(Current(kLoadActionName, 0), LoadingScript::LOAD_ACTION_ON_ANIM);
  EXPECT_EQ(Shown(kLoadActionName, LoadingScript::LOAD_ACTION_SLOT), "carica-roar");
  RunFrames(23);
  pointer.Release();
  const Engine::Ticks released = Engine::Time::NowTicks();

  EXPECT_EQ(Current(kLoadingName, 0), LoadingScript::STOP_ANIM);
  EXPECT_NEAR(TrackTime(kLoadingName, 0) - kFrame, 1.1, 1e-6);
  EXPECT_EQ(Current(kLoadActionName, 0), LoadingScript::LOAD_ACTION_OFF_ANIM);
  const auto charge = Loudspeaker::Current().SoundsOf("loadActionStart");
  ASSERT_EQ(charge.size(), 1u);
  EXPECT_EQ(charge[0].start, pressed);
  EXPECT_FLOAT_EQ(charge[0].VolumeAt(pressed), 1);
  EXPECT_FLOAT_EQ(charge[0].VolumeAt(released), 0);
  const auto discharge = Loudspeaker::Current().SoundsOf("loadActionStop");
  ASSERT_EQ(discharge.size(), 1u);
  EXPECT_EQ(discharge[0].start, released);
  EXPECT_NEAR(discharge[0].offset, 1.1, 1e-6);
  EXPECT_FLOAT_EQ(discharge[0].VolumeAt(released), LoadingScript::DISCHARGE_VOLUME);

  RunFrames(24);  // "stop" has played from 1.1 s: the indicator loops again
  EXPECT_EQ(Current(kLoadingName, 0), LoadingScript::LOOP_ANIM);
}

TEST_F(FreeModeIndicatorsTest, TheLoadingIndicatorShowsItsSendingLoopOnceTheActionIsSent) {
  OpenReady();
  pointer.Press(ButtonName(Action::Up));
  RunFrames(65);
  EXPECT_EQ(Current(kLoadingName, 1), "");
  RunFrames(1);  // 1.1 s
  EXPECT_EQ(Current(kLoadingName, 1), LoadingScript::SENDING_ADD);
  pointer.Release();
  RunFrames(13);  // mixed out over 0.2 s
  EXPECT_EQ(Current(kLoadingName, 1), "");
}

// A hold action shows the lock open; when it latches the lock closes with its sound and
// stays closed after the finger lifts, until the stop button releases the action.
TEST_F(FreeModeIndicatorsTest, TheLockClosesWhenAHoldActionLatches) {
  OpenReady();
  EXPECT_FLOAT_EQ(LockAlpha(), 0);
  pointer.Press(ButtonName(Action::Cuddle));
  const std::int64_t pressed = Frame();
  EXPECT_TRUE(Lock().IsLockVisible());
  EXPECT_EQ(LockSprite(), kUnlockedSprite);
  RunFrames(77);
  EXPECT_EQ(LockSprite(), kUnlockedSprite);
  EXPECT_THAT(Loudspeaker::Current().SoundsOf("lock"), IsEmpty());
  RunFrames(1);  // 1.3 s
  EXPECT_EQ(LockSprite(), kLockedSprite);
  const auto lockSound = Loudspeaker::Current().SoundsOf("lock");
  ASSERT_EQ(lockSound.size(), 1u);
  EXPECT_EQ(lockSound[0].start / Engine::Headless::Harness::kFrameTicks, pressed + 78);

  RunFrames(12);
  pointer.Release();
  RunFrames(30);
  EXPECT_TRUE(Lock().IsLockVisible()) << "latched";
  EXPECT_EQ(LockSprite(), kLockedSprite);
  EXPECT_FLOAT_EQ(LockAlpha(), 1);

  BottomUiScript::StopDown.Raise();
  EXPECT_FALSE(Lock().IsLockVisible());
  RunFrames(30);
  EXPECT_FLOAT_EQ(LockAlpha(), 0);
}

TEST_F(FreeModeIndicatorsTest, AnIntenseActionTurnsTheFaceRedUntilItsRelease) {
  OpenReady();
  EXPECT_EQ(Face(), kGreenFace);
  pointer.Press(ButtonName(Action::Roar));
  EXPECT_EQ(Face(), kRedFace);
  EXPECT_EQ(Current(kDragonBaseName, 0), DragonScript::SENDING_ANIM);
  EXPECT_FALSE(Lock().IsLockVisible()) << "not a hold action";
  RunFrames(29);
  pointer.Release();
  EXPECT_EQ(Face(), kGreenFace);
  EXPECT_EQ(Current(kDragonBaseName, 0), DragonScript::LOOP_ANIM);
  RunFrames(60);
  EXPECT_FALSE(Lock().IsLockVisible());
  EXPECT_THAT(Loudspeaker::Current().SoundsOf("lock"), IsEmpty());
}

// Pressing Fun while Scary is latched: Scary's end comes first, so everything returns
// to rest and then lights up for Fun (which keeps the face green); the lock hides and
// shows again, open.
TEST_F(FreeModeIndicatorsTest, TheNextActionTakesOverTheIndicatorsFromALatchedOne) {
  OpenReady();
  pointer.Hold(ButtonName(Action::Scary), 1.5);
  ASSERT_EQ(Face(), kRedFace);
  ASSERT_EQ(LockSprite(), kLockedSprite);
  pointer.Press(ButtonName(Action::Fun));
  EXPECT_EQ(Face(), kGreenFace);
  EXPECT_TRUE(Lock().IsLockVisible());
  EXPECT_EQ(LockSprite(), kUnlockedSprite);
  EXPECT_EQ(TextOf("ActionText"), Upper("A08"));
  RunFrames(30);
  EXPECT_FLOAT_EQ(PartAlpha(DragonScript::BODY_TRACK), 1);
  EXPECT_FLOAT_EQ(PartAlpha(DragonScript::TAIL_TRACK), 1);
  EXPECT_FLOAT_EQ(PartAlpha(DragonScript::WINGS_TRACK), 1);
  EXPECT_FLOAT_EQ(LockAlpha(), 1);
}

// Which parts of the dragon light up, how far, and whether its head moves; 0.5 s after
// the press every part has arrived, and 0.5 s after the release it is back at rest.
TEST_F(FreeModeIndicatorsTest, TheDragonLightsThePartsThatTheActionMoves) {
  const struct {
    Action action;
    float body, tail, wings;
    bool head;
  } cases[] = {
      {Action::Up, 1, 1, 0.6f, false},
      {Action::Wings, 0.3f, 0.1f, 1, false},
      {Action::FlyLow, 1, 1, 1, false},
      {Action::TailRight, 0.3f, 1, 0.1f, false},
      {Action::LedFlashing, 0.3f, 0.1f, 0.1f, true},
      {Action::Roar, 0.3f, 0.1f, 1, true},
      {Action::Cuddle, 1, 1, 1, true},
      {Action::None, 0.3f, 0.1f, 0.1f, false},
  };
  OpenReady();
  for (const auto& c : cases) {
    SCOPED_TRACE(ButtonName(c.action));
    ActionScript::ActionDown.Raise(c.action);
    RunFrames(30);
    EXPECT_FLOAT_EQ(PartAlpha(DragonScript::BODY_TRACK), c.body);
    EXPECT_FLOAT_EQ(PartAlpha(DragonScript::TAIL_TRACK), c.tail);
    EXPECT_FLOAT_EQ(PartAlpha(DragonScript::WINGS_TRACK), c.wings);
    EXPECT_EQ(Current(kDragonName, DragonScript::HEAD_TRACK), c.head ? DragonScript::HEAD_ANIM : "");
    ActionScript::ActionUp.Raise(c.action);
    RunFrames(30);
    EXPECT_FLOAT_EQ(PartAlpha(DragonScript::BODY_TRACK), DragonScript::BODY_ALPHA);
    EXPECT_FLOAT_EQ(PartAlpha(DragonScript::TAIL_TRACK), DragonScript::TAIL_ALPHA);
    EXPECT_FLOAT_EQ(PartAlpha(DragonScript::WINGS_TRACK), DragonScript::WINGS_ALPHA);
    EXPECT_EQ(Current(kDragonName, DragonScript::HEAD_TRACK), "");
  }
}

// The body lights in 0.25 s, the tail in 0.5 s; a new press takes each part on from
// where it is.
TEST_F(FreeModeIndicatorsTest, TheDragonsPartsLightAtTheirOwnPace) {
  OpenReady();
  ActionScript::ActionDown.Raise(Action::Up);
  RunFrames(15);
  EXPECT_FLOAT_EQ(PartAlpha(DragonScript::BODY_TRACK), 1);
  EXPECT_FLOAT_EQ(PartAlpha(DragonScript::WINGS_TRACK), 0.6f);
  const float tail = PartAlpha(DragonScript::TAIL_TRACK);
  EXPECT_GT(tail, DragonScript::TAIL_ALPHA);
  EXPECT_LT(tail, 1);
  ActionScript::ActionUp.Raise(Action::Up);
  RunFrames(1);
  EXPECT_LT(PartAlpha(DragonScript::TAIL_TRACK), tail) << "the rest tween took over the tail";
}

TEST_F(FreeModeIndicatorsTest, TheSchematicHighlightsThePartsOfTheAction) {
  using S = SelectionScript;
  const struct {
    Action action;
    std::vector<std::string> slots;
  } cases[] = {
      {Action::Left, {S::LEGS_SLOT, S::TAIL_SLOT, S::WINGS_SLOT}},
      {Action::Wings, {S::WINGS_SLOT}},
      {Action::Fly, {S::LEGS_SLOT, S::TAIL_SLOT, S::WINGS_SLOT}},
      {Action::WagTail, {S::TAIL_SLOT}},
      {Action::LedFlashing, {S::HEAD_SLOT}},
      {Action::Roar, {S::HEAD_SLOT, S::WINGS_SLOT}},
      {Action::SpitFire, {S::LEGS_SLOT, S::WINGS_SLOT, S::BODY_SLOT, S::HEAD_SLOT, S::TAIL_SLOT}},
      {Action::Reject, {S::LEGS_SLOT, S::WINGS_SLOT, S::BODY_SLOT, S::HEAD_SLOT, S::TAIL_SLOT, S::SENSOR_SLOT}},
      {Action::None, {}},
  };
  OpenReady();
  EXPECT_THAT(Highlighted(), IsEmpty());
  for (const auto& c : cases) {
    SCOPED_TRACE(ButtonName(c.action));
    ActionScript::ActionDown.Raise(c.action);
    EXPECT_THAT(Highlighted(), UnorderedElementsAreArray(c.slots));
    ActionScript::ActionUp.Raise(c.action);
    EXPECT_THAT(Highlighted(), IsEmpty());
  }
}

TEST_F(FreeModeIndicatorsTest, TheLineNamesTheHeldActionAndTheMeterPulses) {
  OpenReady();
  EXPECT_FLOAT_EQ(Alpha("PressText"), 1);
  pointer.Press(ButtonName(Action::Roar));
  EXPECT_EQ(TextOf("ActionText"), Upper("A10"));
  EXPECT_EQ(Current(kMeterName, 1), MeterScript::PRESS_ANIM);
  RunFrames(12);
  EXPECT_FLOAT_EQ(Alpha("ActionText"), 1);
  EXPECT_FLOAT_EQ(Alpha("PressText"), 0);
  pointer.Release();
  RunFrames(13);
  EXPECT_FLOAT_EQ(Alpha("ActionText"), 0);
  EXPECT_FLOAT_EQ(Alpha("PressText"), 1);
  EXPECT_EQ(Current(kMeterName, 1), "");

  pointer.Press(ButtonName(Action::None));
  EXPECT_EQ(TextOf("ActionText"), "");
  EXPECT_EQ(Current(kMeterName, 1), MeterScript::PRESS_ANIM);
}

}  // namespace
}  // namespace FreeModeTest
