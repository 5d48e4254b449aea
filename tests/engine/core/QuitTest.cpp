// The app's quit: one notice however often it is asked for, and holds that keep the
// loop going so that what the notice started can finish.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace {

namespace Platform = Engine::Platform;
using Engine::Headless::Harness;

TEST(QuitTest, TheFirstQuitOfARunRaisesQuittingOnce) {
  Harness harness;
  int heard = 0;
  bool requestedWhenHeard = false;
  Engine::Subscriptions subs;
  subs.Add(Platform::Quitting, [&] {
    ++heard;
    requestedWhenHeard = Platform::QuitRequested();
  });
  harness.RunFrames(2);
  EXPECT_EQ(heard, 0);

  Platform::Quit();
  Platform::Quit();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(requestedWhenHeard);
  EXPECT_TRUE(Platform::QuitDue());
}

TEST(QuitTest, AHoldKeepsTheQuitFromBeingDueUntilItHasPassed) {
  Harness harness;
  Engine::Subscriptions subs;
  subs.Add(Platform::Quitting, [] { Platform::HoldQuit(0.25); });
  subs.Add(Platform::Quitting, [] { Platform::HoldQuit(0.1); });  // the longer hold wins
  harness.RunFrames(3);
  Platform::Quit();
  EXPECT_TRUE(Platform::QuitRequested());
  for (int frame = 1; frame < 15; ++frame) {
    harness.RunFrames(1);
    ASSERT_FALSE(Platform::QuitDue()) << frame;
  }
  harness.RunFrames(1);
  EXPECT_TRUE(Platform::QuitDue());
}

// The window can close between frames, where no frame loop catches a fault.
TEST(QuitTest, AFailingHandlerIsLoggedAndTheQuitStands) {
  Harness harness;
  Engine::Subscriptions subs;
  subs.Add(Platform::Quitting, [] { throw std::runtime_error("handler failed"); });
  EXPECT_NO_THROW(Platform::Quit());
  EXPECT_TRUE(Engine::Log::Contains("handler failed"));
  EXPECT_TRUE(Platform::QuitDue());
}

TEST(QuitTest, AFreshAppHasNoQuitAndNoHold) {
  {
    Harness harness;
    Platform::HoldQuit(10);
    Platform::Quit();
  }
  Harness harness;
  EXPECT_FALSE(Platform::QuitRequested());
  EXPECT_FALSE(Platform::QuitDue());
  Platform::Quit();
  EXPECT_TRUE(Platform::QuitDue());
}

}  // namespace
