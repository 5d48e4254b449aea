// The Free Mode action buttons: what a press, a hold and a release raise, the latching of
// the hold actions and how they are released, the loading ring, and which buttons can be
// pressed when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreeModeRig.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/CategoriesScript.h"

namespace FreeModeTest {
namespace {

using Tarnvale::BottomUiScript;
using Tarnvale::CategoriesScript;
using Tarnvale::FreeMode::ActionScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kFrame = 1.0 / Engine::Headless::Harness::kFrameRate;

class FreeModeButtonTest : public FreeModeFixture {
 protected:
  static Engine::Figure& BlockOf(Action action) { return *Button(action).actionBlockSkel; }
  static Engine::Figure& RingOf(Action action) { return *Button(action).loadingSkel; }
  static std::string CurrentOf(Engine::Figure& figure, int track) {
    const auto entry = figure.GetState().GetCurrent(track);
    return entry ? entry->AnimationName() : std::string();
  }
};

TEST_F(FreeModeButtonTest, APressAndAReleaseOfAnActionRaiseTheirEventsInOrder) {
  OpenReady();
  ButtonNotices notices;
  pointer.Press(ButtonName(Action::Up));
  EXPECT_TRUE(Button(Action::Up).IsPressed());
  EXPECT_EQ(CurrentOf(BlockOf(Action::Up), 0), ActionScript::ACTION_BLOCK_PRESS_FREE);
  EXPECT_EQ(CurrentOf(RingOf(Action::Up), 0), ActionScript::LOADING_START_ANIM);

  RunFrames(23);
  pointer.Release();  // 0.4 s after the press
  EXPECT_THAT(notices.seen, ElementsAre("StartActionDown forward", "ActionDown forward", "StopOnUp forward",
                                        "ActionUp forward", "ActionClicked forward"));
  EXPECT_FALSE(Button(Action::Up).IsPressed());
  EXPECT_EQ(CurrentOf(BlockOf(Action::Up), 0), ActionScript::ACTION_BLOCK_LOOP_ANIM);
  RunFrames(120);
  EXPECT_THAT(notices.seen, testing::Not(testing::Contains("LoadDone forward")));
}

// Held past the loading, a hold action latches: the release raises nothing, the button
// stays pressed. The next action's press releases it before its own ActionDown.
TEST_F(FreeModeButtonTest, AHoldActionLatchesOnceLoadedAndTheNextPressReleasesIt) {
  ButtonNotices notices;  // before the buttons, so that it hears each event first
  OpenReady();
  std::vector<std::int64_t> loadDone;
  auto s = ActionScript::LoadDone.Subscribe([&](Action) { loadDone.push_back(Frame()); });
  pointer.Hold(ButtonName(Action::Fun), 1.5);
  const std::int64_t pressed = Frame() - 90;
  EXPECT_THAT(loadDone, ElementsAre(pressed + 78)) << "1.3 s after the press";
  EXPECT_THAT(notices.seen, ElementsAre("StartActionDown fun", "ActionDown fun", "LoadDone fun", "ActionClicked fun"));
  RunFrames(60);
  ActionScript& fun = Button(Action::Fun);
  EXPECT_TRUE(fun.IsPressed());
  EXPECT_EQ(CurrentOf(BlockOf(Action::Fun), 0), ActionScript::ACTION_BLOCK_PRESS_FREE);
  EXPECT_EQ(CurrentOf(RingOf(Action::Fun), 1), ActionScript::LOADING_SENDING_ANIM);

  notices.seen.clear();
  pointer.Press(ButtonName(Action::Roar));
  EXPECT_THAT(notices.seen, ElementsAre("StartActionDown roar", "ActionUp fun", "ActionDown roar"));
  EXPECT_FALSE(fun.IsPressed());
  EXPECT_EQ(CurrentOf(BlockOf(Action::Fun), 0), ActionScript::ACTION_BLOCK_LOOP_ANIM);
  EXPECT_THAT(Codes(), ElementsAre("29", "08", "10")) << "Roar's signal ends Fun's";
}

TEST_F(FreeModeButtonTest, AHoldActionReleasedBeforeItsLoadingEndsLikeAnyOther) {
  OpenReady();
  ButtonNotices notices;
  pointer.Hold(ButtonName(Action::Fun), 0.8);
  EXPECT_THAT(notices.seen, ElementsAre("StartActionDown fun", "ActionDown fun", "StopOnUp fun", "ActionUp fun",
                                        "ActionClicked fun"));
  EXPECT_FALSE(Button(Action::Fun).IsPressed());
  EXPECT_THAT(Codes(), ElementsAre("29", "08", "05"));
}

// The stop button releases a latched hold action without asking for a stop (the
// controller sends its own); a button held by the finger stays pressed.
TEST_F(FreeModeButtonTest, TheStopButtonReleasesOnlyALatchedHoldAction) {
  OpenReady();
  pointer.Hold(ButtonName(Action::Cuddle), 1.5);
  pointer.Press(ButtonName(Action::Up));  // releases Cuddle: that is its own way
  pointer.Release();
  pointer.Hold(ButtonName(Action::Scary), 1.5);
  ASSERT_TRUE(Button(Action::Scary).IsPressed());

  ButtonNotices notices;
  BottomUiScript::StopDown.Raise();
  EXPECT_THAT(notices.seen, ElementsAre("ActionUp scary"));
  EXPECT_FALSE(Button(Action::Scary).IsPressed());

  pointer.Press(ButtonName(Action::Up));
  notices.seen.clear();
  BottomUiScript::StopDown.Raise();
  EXPECT_THAT(notices.seen, IsEmpty());
  EXPECT_TRUE(Button(Action::Up).IsPressed());
}

TEST_F(FreeModeButtonTest, APressedButtonAndAButtonOfAnotherCategoryIgnorePresses) {
  OpenReady();
  pointer.Hold(ButtonName(Action::Fun), 1.5);
  ButtonNotices notices;
  pointer.Tap(ButtonName(Action::Fun));
  // Latched, it is pressed already; only the click itself is reported.
  EXPECT_THAT(notices.seen, ElementsAre("ActionClicked fun"));
  EXPECT_TRUE(Button(Action::Fun).IsPressed());

  notices.seen.clear();
  pointer.Tap(ButtonName(Action::Wings));  // an engine, while the movements are shown
  EXPECT_THAT(notices.seen, IsEmpty());
  EXPECT_THAT(Codes(), ElementsAre("29", "08"));
}

// The ring empties from the point it had reached: "stop" starts at 1.5 s less the time
// "start" had run (checked after the release's frame, which moved it on by one frame).
TEST_F(FreeModeButtonTest, TheRingEmptiesFromWhereItWas) {
  const struct {
    double heldFor;
    double stopFrom;
  } cases[] = {{0.4, 1.1}, {1.2, 0.3}, {2.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldFor);
    StartOver();
    OpenReady();
    pointer.Hold(ButtonName(Action::Up), c.heldFor);
    const auto stop = RingOf(Action::Up).GetState().GetCurrent(0);
    ASSERT_EQ(stop->AnimationName(), ActionScript::LOADING_STOP_ANIM);
    EXPECT_NEAR(stop->trackTime - kFrame, c.stopFrom, 1e-6);
  }
}

// Once "stop" has played, the ring fades out, unless the button was pressed again.
TEST_F(FreeModeButtonTest, TheRingFadesOutWhenItHasEmptied) {
  OpenReady();
  Engine::Figure& ring = RingOf(Action::Up);
  pointer.Hold(ButtonName(Action::Up), 1.0);  // "stop" from 0.5 s: 1 s to play
  RunFrames(30);
  EXPECT_FLOAT_EQ(ring.color.a, 1) << "the ring still empties";
  RunFrames(30 + 21);  // then 0.35 s of fading
  EXPECT_FLOAT_EQ(ring.color.a, 0);

  pointer.Hold(ButtonName(Action::Up), 1.0);
  RunFrames(50);
  pointer.Press(ButtonName(Action::Up));  // before the "stop" ends
  RunFrames(60);
  EXPECT_FLOAT_EQ(ring.color.a, 1);
}

TEST_F(FreeModeButtonTest, ButtonsWaitFrozenForTheOpeningAndOnlyTheSelectedCategoryBecomesClickable) {
  Open();
  for (const ButtonSpec& spec : kButtons) {
    EXPECT_FALSE(Button(spec.action).IsEnabled()) << ButtonName(spec.action);
    EXPECT_EQ(BlockOf(spec.action).timeScale, 0);
  }
  EXPECT_EQ(CurrentOf(BlockOf(Action::Up), 0), ActionScript::ACTION_BLOCK_APPEAR_ANIM);
  EXPECT_EQ(Shown(BlockOf(Action::Roar), ActionScript::ACTION_BLOCK_SLOT), "roar");
  EXPECT_EQ(Shown(BlockOf(Action::None), ActionScript::ACTION_BLOCK_SLOT), "");

  RunUntilReady();
  for (const ButtonSpec& spec : kButtons) {
    SCOPED_TRACE(ButtonName(spec.action));
    EXPECT_EQ(Button(spec.action).IsEnabled(), spec.category == Category::Movements);
    EXPECT_EQ(Button(spec.action).IsCategorySelected(), spec.category == Category::Movements);
    EXPECT_EQ(BlockOf(spec.action).timeScale, 1);
  }
}

// A tab change hides the buttons of the other categories at once and shows its own,
// clickable once they have faded in.
TEST_F(FreeModeButtonTest, SelectingACategorySwapsTheClickableButtons) {
  OpenReady();
  CategoriesScript::Selected.Raise(Category::Engines);
  ActionScript& up = Button(Action::Up);
  ActionScript& wings = Button(Action::Wings);
  EXPECT_FALSE(up.IsEnabled());
  EXPECT_FALSE(up.IsCategorySelected());
  EXPECT_TRUE(wings.IsCategorySelected());
  EXPECT_FALSE(wings.IsEnabled());
  RunFrames(11);
  EXPECT_FALSE(wings.IsEnabled());
  RunFrames(1);  // the shared fade time, 0.2 s
  EXPECT_TRUE(wings.IsEnabled());
  EXPECT_FLOAT_EQ(up.actionBlockSkel->color.a, 0);
  EXPECT_FLOAT_EQ(wings.actionBlockSkel->color.a, 1);

  pointer.Tap(ButtonName(Action::Wings));
  pointer.Tap(ButtonName(Action::Up));
  EXPECT_THAT(Codes(), ElementsAre("29", "22", "05"));
}

}  // namespace
}  // namespace FreeModeTest
