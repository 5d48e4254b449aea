/*
 * Feeds raw keys, mouse and touches through InputFeed and checks what Input reports for them frame
 * by frame. What is fed waits until the harness runs a frame, which latches it into the state that
 * Input then shows, so each test feeds, runs a frame and reads, in that order. Both interfaces are
 * static and share one state, which a new harness resets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace {

using Engine::Input;
using Engine::InputFeed;
using Engine::Key;
using Engine::TouchPhase;
using Engine::Vec2;

class InputStateTest : public testing::Test {
 protected:
  void Frame() { harness.RunFrames(1); }
  // Keeps the order of Input::Touches(), so the comparisons also check the order of the fingers.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const auto& t : Input::Touches()) phases.push_back(t.phase);
    return phases;
  }
  Engine::Headless::Harness harness;
};

// Groups the three answers for one key or button so that a single comparison checks them together.
struct Seen {
  bool down, held, up;
  bool operator==(const Seen&) const = default;
};
Seen KeySeen(Key k) { return {Input::GetKeyDown(k), Input::GetKeyHeld(k), Input::GetKeyUp(k)}; }
Seen ButtonSeen(int b) {
  return {Input::GetMouseButtonDown(b), Input::GetMouseButtonHeld(b), Input::GetMouseButtonUp(b)};
}

TEST_F(InputStateTest, KeysAndButtonsAreDownHeldAndUpInTheirFrames) {
  InputFeed::KeyDown(Key::Escape);
  InputFeed::MouseButtonDown(1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));  // nothing changes before the frame latches
  Frame();
  EXPECT_EQ(KeySeen(Key::Escape), (Seen{true, true, false}));
  EXPECT_EQ(ButtonSeen(1), (Seen{true, true, false}));
  EXPECT_TRUE(Input::AnyKeyDown());
  InputFeed::KeyDown(Key::Escape);  // auto-repeat is not a new press
  Frame();
  EXPECT_EQ(KeySeen(Key::Escape), (Seen{false, true, false}));
  EXPECT_EQ(ButtonSeen(1), (Seen{false, true, false}));
  EXPECT_FALSE(Input::AnyKeyDown());
  // AnyKey stays true while something is held, whereas AnyKeyDown is true only in the frame of a
  // new press.
  EXPECT_TRUE(Input::AnyKey());
  InputFeed::KeyUp(Key::Escape);
  InputFeed::MouseButtonUp(1);
  Frame();
  EXPECT_EQ(KeySeen(Key::Escape), (Seen{false, false, true}));
  EXPECT_EQ(ButtonSeen(1), (Seen{false, false, true}));
  Frame();
  EXPECT_EQ(KeySeen(Key::Escape), (Seen{false, false, false}));
  EXPECT_FALSE(Input::AnyKey());

  // A press and release between two frames shows both in one frame, held included.
  InputFeed::KeyDown(Key::A);
  InputFeed::KeyUp(Key::A);
  InputFeed::MouseButtonDown(0);
  InputFeed::MouseButtonUp(0);
  Frame();
  EXPECT_EQ(KeySeen(Key::A), (Seen{true, true, true}));
  EXPECT_EQ(ButtonSeen(0), (Seen{true, true, true}));
  // Button 3 was never fed, and asking for it simply gives false.
  EXPECT_FALSE(Input::GetMouseButtonDown(3));
}

TEST_F(InputStateTest, TypedTextMousePositionAndScrollBelongToOneFrame) {
  InputFeed::TypeText("dra");
  // Text typed in several pieces before a frame is joined in order, and so are scroll steps: 1.5
  // and 1.2 make 2.7 below.
  InputFeed::TypeText("gón");
  InputFeed::MouseMove({10, 20});
  InputFeed::Scroll({0, 1.5f});
  InputFeed::Scroll({0, 1.2f});
  Frame();
  EXPECT_EQ(Input::InputString(), "dragón");
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 2.7f);
  InputFeed::MouseMove({15, 20});
  Frame();
  // Text and scroll last for one frame and then fall back to empty and zero. The mouse position
  // stays, and the move from x 10 to 15 gives the delta of 5.
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2());
  EXPECT_EQ(Input::RealMouse().delta, Vec2(5, 0));
}

TEST_F(InputStateTest, TouchPhasesFollowEachFinger) {
  InputFeed::TouchDown(3, {100, 100});
  Frame();
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Began));
  InputFeed::TouchMove(3, {130, 90});
  InputFeed::TouchDown(7, {500, 500});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Moved, TouchPhase::Began));
  // GetTouch takes an index into the current touches, not a finger id: fingers 3 and 7 are found
  // at 0 and 1.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(500, 500));
  InputFeed::TouchUp(3, {130, 90});
  InputFeed::TouchCancel(7);
  Frame();
  // A lifted or cancelled finger is still listed for one frame with its last phase, and is gone in
  // the next.
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Ended, TouchPhase::Canceled));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

  // A finger that comes and goes between two frames begins in one and ends in the next.
  InputFeed::TouchDown(1, {5, 5});
  // Unlike a key, which shows press and release in the same frame, a touch has a single phase per
  // frame, so its end has to wait for the next one.
  InputFeed::TouchUp(1, {5, 5});
  Frame();
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Began));
  Frame();
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Ended));
  Frame();
  EXPECT_THAT(Phases(), testing::IsEmpty());

  InputFeed::TouchDown(2, {5, 5});
  Frame();
  // The second frame brings no movement, which turns Began into Stationary.
  Frame();
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Stationary));
}

TEST_F(InputStateTest, SingleTouchIgnoresASecondFingerUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  InputFeed::TouchDown(0, {100, 100});
  Frame();
  InputFeed::TouchDown(1, {300, 300});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  InputFeed::TouchUp(0, {100, 100});
  // Finger 1 moves after finger 0 has lifted, but it went down while another was active and is not
  // taken up later. The first frame below still lists the end of finger 0, the second shows that
  // nothing follows it.
  InputFeed::TouchMove(1, {310, 300});
  Frame();
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);  // the ignored finger stays ignored
  InputFeed::TouchUp(1, {310, 300});
  // A finger that goes down afterwards is accepted, even in the frame in which the ignored one
  // lifts.
  InputFeed::TouchDown(2, {50, 50});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputStateTest, TheFirstFingerStandsInForTheMouseUnlessSwitchedOff) {
  InputFeed::TouchDown(0, {40, 60});
  Frame();
  EXPECT_EQ(ButtonSeen(0), (Seen{true, true, false}));
  EXPECT_EQ(Input::MousePosition(), Vec2(40, 60));
  EXPECT_FALSE(Input::RealMouse().present);  // the pointer events still see only a finger
  // The finger lifts 5 pixels away from where it went down, and the simulated mouse position
  // follows to that last point.
  InputFeed::TouchUp(0, {45, 60});
  Frame();
  EXPECT_EQ(ButtonSeen(0), (Seen{false, false, true}));
  EXPECT_EQ(Input::MousePosition(), Vec2(45, 60));

  // With the simulation off, the same touch no longer presses button 0.
  Input::SetSimulateMouseWithTouches(false);
  InputFeed::TouchDown(0, {40, 60});
  Frame();
  EXPECT_EQ(ButtonSeen(0), (Seen{false, false, false}));
}

TEST_F(InputStateTest, ReleaseAllLetsGoAndAResetStartsAfresh) {
  InputFeed::KeyDown(Key::Space);
  InputFeed::MouseButtonDown(0);
  InputFeed::TouchDown(4, {1, 1});
  Frame();
  InputFeed::ReleaseAll();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  // The finger stands in for button 0 as well, so only RealMouse tells whether the mouse button
  // itself was released. Touches end as Canceled here, not as Ended.
  EXPECT_TRUE(Input::RealMouse().up[0]);
  EXPECT_THAT(Phases(), testing::ElementsAre(TouchPhase::Canceled));

  InputFeed::KeyDown(Key::Return);
  Input::SetMultiTouchEnabled(false);
  // A second harness is made while the fixture's own still exists. Its construction drops the key
  // that was fed but not yet latched, and switches multi-touch back on.
  Engine::Headless::Harness fresh;
  fresh.RunFrames(1);
  EXPECT_FALSE(Input::AnyKey());
  EXPECT_TRUE(Input::MultiTouchEnabled());
  EXPECT_FALSE(Input::RealMouse().present);
}

}  // namespace
