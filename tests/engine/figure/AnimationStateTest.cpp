// Track sequencing and notifications, driven by the 60 Hz harness: frame n of a test is
// the frame in which the figure has advanced n/60 s since the animation was set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/figure/FigureFixture.h"

using Engine::Time;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Members are initialised in the order of declaration. The harness comes first, and state is a
// reference into the figure, so it must stay below figure.
class AnimationStateTest : public testing::Test {
 protected:
  // Watching begins before a test sets its first animation, because SetAnimation raises start
  // within the call. That is how "start ... @0" gets into the log.
  void SetUp() override { notices.Watch(state); }

  // Reads the part's own pose, not its world transform, so the value shows what the tracks wrote
  // to the body itself.
  float BodyX() const { return figure->GetSkeleton().LocalPose(figure->Data().FindPart("body")).x; }
  float BodyY() const { return figure->GetSkeleton().LocalPose(figure->Data().FindPart("body")).y; }

  Engine::Headless::Harness harness;
  Engine::Figure* figure = FigureTest::MakeFigure();
  Engine::AnimationState& state = figure->GetState();
  FigureTest::Notices notices;
};

// One queued entry: when AddAnimation is called, with which delay, and the frame and track time at
// which the entry must take over.
struct QueueCase {
  int callFrame;
  const char* animation;
  double delay;
  int startFrame;
  double startTrackTime;  // of the queued entry, in the frame it starts
};

// Takes the fixture's figure and notices and adds the parameter, so each QueueCase runs on a new
// figure whose frame count starts at 0.
class QueuedAfterLoopTest : public AnimationStateTest, public testing::WithParamInterface<QueueCase> {};

// "idle" loops every 0.5 s (30 frames) from frame 0.
TEST_P(QueuedAfterLoopTest, StartsWhereTheRulesSay) {
  const QueueCase c = GetParam();
  state.SetAnimation(0, "idle", true);
  harness.RunFrames(c.callFrame);
  auto entry = state.AddAnimation(0, c.animation, false, c.delay);
  int started = -1;
  double timeAtStart = -1;
  // Subscribing after AddAnimation is early enough, since the entry waits behind idle and starts
  // in a later frame. The handler stores the values at once because trackTime goes on advancing.
  entry->start.Subscribe([&](Engine::TrackEntry& e) {
    started = static_cast<int>(Time::FrameCount());
    timeAtStart = e.trackTime;
  });
  // The limit of 120 frames keeps an entry that never starts from hanging the test. started then
  // stays at -1 and the next check fails.
  harness.RunUntil([&] { return started >= 0; }, 120);
  EXPECT_EQ(started, c.startFrame);
  EXPECT_NEAR(timeAtStart, c.startTrackTime, 1e-6);
  EXPECT_EQ(state.GetCurrent(0), entry);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueuedAfterLoopTest,
                         testing::Values(QueueCase{0, "walk", 0, 30, 0},      // the end of the first loop
                                         QueueCase{10, "walk", 0, 30, 0},     // during the first loop
                                         QueueCase{30, "walk", 0, 60, 0},     // at a loop end: the loop just begun
                                         QueueCase{45, "walk", 0, 60, 0},     // during the second loop
                                         QueueCase{10, "walk", -0.1, 24, 0},  // a negative delay starts earlier
                                         QueueCase{10, "appear", 0, 24, 0},   // less the pair's mix of 0.1 s
                                         QueueCase{10, "walk", 0.2, 12,
                                                   0},  // a positive delay counts from idle's start
                                         QueueCase{20, "walk", 0.2, 21, 1.0 / 60}));  // already past: starts next frame

// The order matters to listeners: the old entry reports complete and end before the new one
// reports start, all within frame 30.
TEST_F(AnimationStateTest, HandOverRaisesCompleteThenEndThenStartInOneFrame) {
  state.SetAnimation(0, "idle", true);
  harness.RunFrames(10);
  state.AddAnimation(0, "walk", false);
  notices.log.clear();
  // Frame 31 in all, one past the hand-over, so walk has advanced by exactly one frame when its
  // track time is read.
  harness.RunFrames(21);
  EXPECT_THAT(notices.log, ElementsAre("event idle blink @15", "complete idle @30", "end idle @30", "start walk @30"));
  EXPECT_NEAR(state.GetCurrent(0)->trackTime, 1.0 / 60, 1e-9);
}

// Complete and events are reported at most once per update, however many loops the update covers.
TEST_F(AnimationStateTest, CompleteAtEveryLoopEndAndOncePerUpdateForALongFrame) {
  state.SetAnimation(0, "idle", true);
  harness.RunFrames(90);
  EXPECT_THAT(notices.Only("complete"), ElementsAre("complete idle @30", "complete idle @60", "complete idle @90"));
  EXPECT_THAT(notices.Only("event"),
              ElementsAre("event idle blink @15", "event idle blink @45", "event idle blink @75"));

  // 1.5 s to 2.8 s crosses two loop ends and passes blink three times: one of each.
  notices.log.clear();
  // From 1.5 s to 2.8 s the loop ends at 2.0 and 2.5 s, and blink is passed at 1.75, 2.25 and 2.75
  // s.
  Engine::Application::RunFrame(Engine::SecondsToTicks(1.3));
  EXPECT_THAT(notices.log, ElementsAre("event idle blink @91", "complete idle @91"));
  // AnimationTime is the time within the loop: 2.8 s less five loops of 0.5 s leaves 0.3 s.
  EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.3, 1e-6);
  notices.log.clear();
  // The repeats left out of the long frame are not delivered later, and 0.3 s is already past
  // blink at 0.25 s.
  harness.RunFrames(1);
  EXPECT_THAT(notices.log, IsEmpty());
}

TEST_F(AnimationStateTest, EventsFireOnTheFrameThatPassesTheirTime) {
  auto entry = state.SetAnimation(0, "appear", false);
  // One frame short of pop, which lies at 0.3 s, frame 18.
  harness.RunFrames(17);
  EXPECT_THAT(notices.Only("event"), ElementsAre("event appear begin @1"));  // time 0 fires on the first frame
  harness.RunFrames(1);
  EXPECT_THAT(notices.Only("event"), ElementsAre("event appear begin @1", "event appear pop @18"));
  harness.RunFrames(60);
  EXPECT_THAT(notices.Only("complete"), ElementsAre("complete appear @30"));
  EXPECT_EQ(notices.Only("event").size(), 2u);  // a finished entry passes no more times
  EXPECT_EQ(state.GetCurrent(0), entry);        // and stays until replaced

  // An event at the very end comes before the complete; payloads reach entry handlers.
  notices.log.clear();
  // Set at frame 78, so walk's events at 0.5 s and 1.0 s come at frames 108 and 138.
  state.SetAnimation(0, "walk", false);
  harness.RunFrames(60);
  EXPECT_THAT(notices.log, ElementsAre("end appear @78", "start walk @78", "event walk step @108",
                                       "event walk stop @138", "complete walk @138"));
  auto idle = state.SetAnimation(0, "idle", true);
  std::vector<std::string> payloads;
  // A handler on the entry hears this entry alone. It copies the payload into a string, with the
  // float in the six decimals of std::to_string.
  idle->event.Subscribe([&](Engine::TrackEntry&, const Engine::FigureEvent& e) {
    payloads.push_back(e.name + " " + std::to_string(e.intValue) + " " + std::to_string(e.floatValue) + " " +
                       e.stringValue);
  });
  harness.RunFrames(15);
  EXPECT_THAT(payloads, ElementsAre("blink 7 1.500000 left"));
}

// At double speed pop at 0.3 s comes after 9 frames and the end at 0.5 s after 15. The queued idle
// follows the faster clock too and starts at frame 15, not 30.
TEST_F(AnimationStateTest, EntryTimeScaleRunsItsClockFaster) {
  auto appear = state.SetAnimation(0, "appear", false);
  appear->timeScale = 2;
  state.AddAnimation(0, "idle", true);
  harness.RunFrames(15);
  EXPECT_THAT(notices.log, ElementsAre("start appear @0", "event appear begin @1", "event appear pop @9",
                                       "complete appear @15", "end appear @15", "start idle @15"));
}

// Queued entries get an end notice although they never started, after the current one and in queue
// order. The new start comes last, still within the call.
TEST_F(AnimationStateTest, SetAnimationEndsTheCurrentAndDropsTheQueued) {
  auto idle = state.SetAnimation(0, "idle", true);
  auto walk = state.AddAnimation(0, "walk", false);
  auto appear = state.AddAnimation(0, "appear", false);
  harness.RunFrames(5);
  notices.log.clear();
  auto tap = state.SetAnimation(0, "tap", false);
  EXPECT_THAT(notices.log, ElementsAre("end idle @5", "end walk @5", "end appear @5", "start tap @5"));
  EXPECT_TRUE(idle->HasEnded());
  EXPECT_TRUE(walk->HasEnded());
  EXPECT_THAT(state.GetQueued(0), IsEmpty());
  EXPECT_EQ(state.GetCurrent(0), tap);
  // Long enough for walk and appear to have come up had they stayed in the queue.
  harness.RunFrames(120);
  EXPECT_THAT(notices.Only("start"), ElementsAre("start tap @5"));
}

// SetAnimation raises start before it returns the entry, so a handler attached to that entry comes
// too late. The state's own notices still hear it, and a queued entry leaves time to subscribe.
TEST_F(AnimationStateTest, OnlyAQueuedEntryCanBeHeardStarting) {
  int setStarts = 0, queuedStart = -1;
  auto set = state.SetAnimation(0, "tap", false);
  set->start.Subscribe([&](Engine::TrackEntry&) { ++setStarts; });
  auto queued = state.AddAnimation(0, "idle", true);
  queued->start.Subscribe([&](Engine::TrackEntry&) { queuedStart = static_cast<int>(Time::FrameCount()); });
  harness.RunFrames(20);
  EXPECT_EQ(setStarts, 0);
  EXPECT_EQ(queuedStart, 12);
  EXPECT_THAT(notices.Only("start"), ElementsAre("start tap @0", "start idle @12"));
}

// The tracks are changed from inside tap's complete at frame 12. walk then lasts 60 frames, which
// puts appear at frame 72.
TEST_F(AnimationStateTest, HandlersMayChangeTracksAndOneThatThrowsStopsNothing) {
  auto tap = state.SetAnimation(0, "tap", false);
  tap->complete.Subscribe([&](Engine::TrackEntry&) {
    state.SetAnimation(0, "walk", false);
    state.AddAnimation(0, "appear", false);
  });
  // Throws at each complete on any track. Over 80 frames that is twice, for tap and walk, as
  // appear would complete only at frame 102.
  state.complete.Subscribe([](Engine::TrackEntry&) { throw std::runtime_error("handler failed"); });
  harness.RunFrames(80);
  // walk starts inside the handler and first moves on the next frame
  EXPECT_THAT(notices.Only("start"), ElementsAre("start tap @0", "start walk @12", "start appear @72"));
  EXPECT_THAT(notices.Only("complete"), ElementsAre("complete tap @12", "complete walk @72"));
  EXPECT_EQ(Engine::Log::CountStartingWith("handler failed"), 2);
}

// The fade of 0.2 s takes 12 frames. The empty entry is current all that time, and the track has
// no entry once the fade is over.
TEST_F(AnimationStateTest, EmptyAnimationFadesTheTrackOutThenEmptiesIt) {
  state.SetAnimation(0, "walk", false);
  harness.RunFrames(30);
  EXPECT_FLOAT_EQ(BodyX(), 50);
  notices.log.clear();
  // walk is reported as ended at once although it still shows while it fades, so an end notice
  // does not mean that an animation has left the pose.
  auto empty = state.SetEmptyAnimation(0, 0.2);
  EXPECT_TRUE(empty->IsEmptyAnimation());
  EXPECT_THAT(notices.log, ElementsAre("end walk @30", "start <empty> @30"));

  harness.RunFrames(6);  // half-way: walk (still moving, now at x 60) half faded
  EXPECT_NEAR(BodyX(), 30, 1e-4);
  // Frame 41, the last of the fade, with the track still held by the empty entry.
  harness.RunFrames(5);
  EXPECT_EQ(state.GetCurrent(0), empty);
  harness.RunFrames(1);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_FLOAT_EQ(BodyX(), 0);
  EXPECT_THAT(notices.Only("end"), ElementsAre("end walk @30", "end <empty> @42"));
}

// The fade is taken off walk's length: 1.0 - 0.1 = 0.9 s, frame 54. walk's stop event at 1.0 s is
// therefore never raised. The empty entry completes as it starts and ends with the fade at frame
// 60.
TEST_F(AnimationStateTest, AddEmptyAnimationFadesOutAtTheEndOfTheEntryBeforeIt) {
  state.SetAnimation(0, "walk", false);
  state.AddEmptyAnimation(0, 0.1);
  harness.RunFrames(60);
  EXPECT_THAT(notices.log, ElementsAre("start walk @0", "event walk step @30", "end walk @54", "start <empty> @54",
                                       "complete <empty> @54", "end <empty> @60"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, ClearTrackEndsEverythingOnItAndLeavesTheOthers) {
  state.SetAnimation(0, "walk", false);
  state.SetAnimation(1, "idle", true);
  auto queued = state.AddAnimation(1, "appear", false);
  harness.RunFrames(15);
  EXPECT_FLOAT_EQ(BodyY(), 15);  // idle on track 1 moves the body up by 5
  notices.log.clear();
  // Clearing ends the current entry first and then the queued one, and starts nothing in their
  // place.
  state.ClearTrack(1);
  EXPECT_THAT(notices.log, ElementsAre("end idle @15", "end appear @15"));
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  EXPECT_TRUE(queued->HasEnded());
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(BodyY(), 10);  // the pose of track 0 alone
  EXPECT_NE(state.GetCurrent(0), nullptr);

  state.ClearTracks();
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_THAT(notices.Only("end"), ElementsAre("end idle @15", "end appear @15", "end walk @16"));
}

TEST_F(AnimationStateTest, AddAnimationOnAnEmptyTrack) {
  auto now = state.AddAnimation(0, "idle", true);
  EXPECT_EQ(state.GetCurrent(0), now);  // a delay of 0: current at once

  auto later = state.AddAnimation(1, "walk", false, 0.25);
  auto after = state.AddAnimation(1, "tap", false, 0.5);  // 0.5 s on walk's clock
  // One frame before walk is due; a waiting entry is not yet the current one.
  harness.RunFrames(14);
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  harness.RunFrames(1);
  EXPECT_EQ(state.GetCurrent(1), later);
  harness.RunFrames(30);
  EXPECT_EQ(state.GetCurrent(1), after);
  EXPECT_THAT(notices.Only("start"), ElementsAre("start idle @0", "start walk @15", "start tap @45"));
}

// Time left over at each hand-over goes to the next entry: 1.0 - 0.2 - 0.5 leaves walk at 0.3 s.
// All notices carry @1 because this is a single frame.
TEST_F(AnimationStateTest, ALongFrameRunsThroughSeveralQueuedEntries) {
  state.SetAnimation(0, "tap", false);     // 0.2 s
  state.AddAnimation(0, "appear", false);  // 0.5 s
  auto walk = state.AddAnimation(0, "walk", false);
  notices.log.clear();
  Engine::Application::RunFrame(Engine::SecondsToTicks(1.0));
  EXPECT_THAT(notices.log, ElementsAre("complete tap @1", "end tap @1", "start appear @1", "event appear begin @1",
                                       "event appear pop @1", "complete appear @1", "end appear @1", "start walk @1"));
  EXPECT_EQ(state.GetCurrent(0), walk);
  EXPECT_NEAR(walk->trackTime, 0.3, 1e-6);
}

// Holding on to an entry that was replaced is allowed, and writing to it has no effect: walk
// reaches x 50 as usual and idle's blink never comes.
TEST_F(AnimationStateTest, AnEndedEntryIsASafeHandle) {
  auto idle = state.SetAnimation(0, "idle", true);
  state.SetAnimation(0, "walk", false);
  idle->trackTime = 0.25;
  idle->alpha = 0;
  idle->loop = false;
  harness.RunFrames(30);
  EXPECT_FLOAT_EQ(BodyX(), 50);
  EXPECT_THAT(notices.Only("event"), ElementsAre("event walk step @30"));
}

// Changing a negative track throws, while asking about one just finds no entry.
TEST_F(AnimationStateTest, NegativeTrackIsRejected) {
  EXPECT_THROW(state.SetAnimation(-1, "idle", true), std::out_of_range);
  EXPECT_EQ(state.GetCurrent(-1), nullptr);
}

}  // namespace
