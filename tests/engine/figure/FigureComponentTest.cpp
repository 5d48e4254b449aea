// The Figure component in the frame loop: time scale, inactive objects, attachment
// swaps and the errors for unknown names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Log.h"
#include "engine/figure/FigureErrors.h"
#include "engine/figure/FigureFixture.h"

using testing::ElementsAre;

namespace {

// Works on the figure through the component and the frame loop, not only through its
// AnimationState. The harness is declared first, so it is running when the figure is made.
class FigureComponentTest : public testing::Test {
 protected:
  void SetUp() override { notices.Watch(figure->GetState()); }

  Engine::Headless::Harness harness;
  Engine::Figure* figure = FigureTest::MakeFigure();
  FigureTest::Notices notices;
};

TEST_F(FigureComponentTest, TimeScaleZeroFreezesTheFigureAndScalesItOtherwise) {
  // Set before the first animation, so that no frame moves the clock.
  figure->timeScale = 0;
  auto appear = figure->GetState().SetAnimation(0, "appear", false);
  figure->GetState().AddAnimation(0, "idle", true);
  harness.RunFrames(100);
  EXPECT_THAT(notices.log, ElementsAre("start appear @0"));
  EXPECT_EQ(appear->trackTime, 0);
  EXPECT_EQ(figure->GetState().GetCurrent(0), appear);
  // Frozen on the first pose of its animation: the root scaled to nothing.
  EXPECT_EQ(figure->GetSkeleton().LocalPose(0).scaleX, 0);

  // At half speed each animation second takes 120 frames. begin waited at time 0 for the clock to
  // move and comes at frame 101, pop after 36 frames at 136, and the end after 60 at 160.
  figure->timeScale = 0.5f;
  harness.RunFrames(60);
  EXPECT_THAT(notices.log, ElementsAre("start appear @0", "event appear begin @101", "event appear pop @136",
                                       "complete appear @160", "end appear @160", "start idle @160"));
}

// Frames spent inactive or disabled are not caught up later. Of the 90 frames only 6 + 24 count,
// which is 0.5 s, so step comes at frame 90.
TEST_F(FigureComponentTest, FiguresOnInactiveObjectsOrDisabledStandStill) {
  auto walk = figure->GetState().SetAnimation(0, "walk", false);
  harness.RunFrames(6);
  figure->gameObject().SetActive(false);
  harness.RunFrames(30);
  EXPECT_NEAR(walk->trackTime, 0.1, 1e-9);
  figure->gameObject().SetActive(true);
  figure->SetEnabled(false);
  harness.RunFrames(30);
  EXPECT_NEAR(walk->trackTime, 0.1, 1e-9);
  figure->SetEnabled(true);
  harness.RunFrames(24);
  EXPECT_THAT(notices.log, ElementsAre("start walk @0", "event walk step @90"));
}

TEST_F(FigureComponentTest, SetAttachmentSwapsAndEmptiesASlot) {
  figure->SetAttachment("badge", "star");
  EXPECT_EQ(figure->FindSlot("badge")->GetAttachment()->name, "star");
  figure->SetAttachment("head", "");
  EXPECT_EQ(figure->FindSlot("head")->GetAttachment(), nullptr);
  // Looking up an unknown slot gives null, whereas SetAttachment with the same name throws.
  EXPECT_EQ(figure->FindSlot("wing"), nullptr);

  // A swap by code stays while the tracks play, and the setup pose restores the defaults.
  figure->GetState().SetAnimation(0, "walk", true);
  harness.RunFrames(10);
  EXPECT_EQ(figure->FindSlot("badge")->GetAttachment()->name, "star");
  figure->SetToSetupPose();
  EXPECT_EQ(figure->FindSlot("badge")->GetAttachment(), nullptr);
  EXPECT_EQ(figure->FindSlot("head")->GetAttachment()->name, "round");
}

// what becomes the end of the test's name, so it must be unique and hold only letters, digits or
// underscores. message is compared whole.
struct BadName {
  const char* what;
  std::function<void(Engine::Figure&)> call;
  const char* message;
};

// Derives from the component fixture so that each bad call meets a figure set up as in the other
// tests.
class FigureNameErrorTest : public FigureComponentTest, public testing::WithParamInterface<BadName> {};

TEST_P(FigureNameErrorTest, NamesTheMissingItemAndChangesNothing) {
  // An entry must be playing before the bad call, or the checks after it could not show that the
  // track was left alone.
  auto idle = figure->GetState().SetAnimation(0, "idle", true);
  try {
    GetParam().call(*figure);
    // FAIL returns from the test, so the checks below run only after the expected error. An
    // exception of another type is reported by the test framework.
    FAIL() << "no error";
  } catch (const Engine::FigureNameError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  EXPECT_EQ(figure->GetState().GetCurrent(0), idle);
  EXPECT_TRUE(figure->GetState().GetQueued(0).empty());
  EXPECT_FALSE(idle->HasEnded());
  EXPECT_EQ(figure->FindSlot("head")->GetAttachment()->name, "round");
}

// The last case uses a name that does exist, but on the badge slot: attachments are looked up
// within their own slot.
INSTANTIATE_TEST_SUITE_P(
    Calls, FigureNameErrorTest,
    testing::Values(BadName{"SetAnimation", [](Engine::Figure& f) { f.GetState().SetAnimation(0, "fly7", true); },
                            "Animation not found: fly7"},
                    BadName{"AddAnimation", [](Engine::Figure& f) { f.GetState().AddAnimation(0, "fly7", true); },
                            "Animation not found: fly7"},
                    BadName{"UnknownSlot", [](Engine::Figure& f) { f.SetAttachment("wing", "star"); },
                            "Slot not found: wing"},
                    BadName{"UnknownAttachment", [](Engine::Figure& f) { f.SetAttachment("head", "moon"); },
                            "Attachment not found: moon (slot head)"},
                    BadName{"AttachmentOfAnotherSlot", [](Engine::Figure& f) { f.SetAttachment("head", "star"); },
                            "Attachment not found: star (slot head)"}),
    [](const testing::TestParamInfo<BadName>& p) { return std::string(p.param.what); });

TEST_F(FigureComponentTest, AnErrorInsideTheFrameIsLoggedAndOtherFiguresGoOn) {
  auto* other = FigureTest::MakeFigure("Other");
  auto tap = figure->GetState().SetAnimation(0, "tap", false);
  // Runs at frame 12, when tap completes, so the name error is thrown in the middle of the frame.
  // It must reach the log, leave tap current and not keep the other figure from its 12 frames.
  tap->complete.Subscribe([&](Engine::TrackEntry&) { figure->GetState().SetAnimation(0, "fly7", true); });
  auto walk = other->GetState().SetAnimation(0, "walk", false);
  harness.RunFrames(12);
  EXPECT_TRUE(Engine::Log::Contains("Animation not found: fly7"));
  EXPECT_EQ(figure->GetState().GetCurrent(0), tap);
  EXPECT_NEAR(walk->trackTime, 0.2, 1e-9);
}

// A start worked out from the mix is worked out again when mixDuration changes, but a delay
// written by hand stays.
TEST_F(FigureComponentTest, AQueuedEntryStartFollowsItsMixDurationUnlessItsDelayWasSet) {
  auto& state = figure->GetState();
  state.SetAnimation(0, "walk", false);
  auto idle = state.AddAnimation(0, "idle", true);  // the pair's mix of 0.2 s: at 0.8 s
  EXPECT_NEAR(idle->delay, 0.8, 1e-6);
  idle->mixDuration = 0;  // queued "with no mixing": at the end of walk
  // With the first mix idle would have come in at frame 48. Without mixing it waits for the whole
  // of walk, frame 60.
  harness.RunFrames(59);
  EXPECT_NE(state.GetCurrent(0), idle);
  harness.RunFrames(1);
  EXPECT_EQ(state.GetCurrent(0), idle);

  auto tap = state.AddAnimation(0, "tap", false);
  // Counts from idle's start, so tap is due after 15 frames. Worked out from the mix it would be
  // 0.5 - 0.1 = 0.4 s, 24 frames.
  tap->delay = 0.25;  // written by hand: kept
  tap->mixDuration = 0.1;
  harness.RunFrames(15);
  EXPECT_EQ(state.GetCurrent(0), tap);
}

}  // namespace
