#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;
using Engine::Headless::Harness;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

std::int64_t Frame() { return Engine::Time::FrameCount(); }

// Runs test code in the Update and LateUpdate of a frame, around the tween phase.
class FrameProbe : public Engine::Component {
 public:
  std::function<void()> onUpdate, onLateUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

// What a float tween did: the frame and value of each setter call and of completion.
struct Trace {
  std::vector<std::int64_t> frames;
  std::vector<float> values;
  std::int64_t completedIn = -1;
  bool runningInsideCompletion = true;

  std::function<void(float)> Setter() {
    return [this](float v) {
      frames.push_back(Frame());
      values.push_back(v);
    };
  }
  void Watch(Tween tween) {
    tween.OnComplete([this, id = tween.Id()] {
      completedIn = Frame();
      runningInsideCompletion = Tweens::IsTweening(id);
    });
  }
};

TEST(TweenTimingTest, ATweenFinishesInTheFirstFrameAtOrPastItsEndWithTheEndValue) {
  struct Case {
    int framesBefore;  // frames run before the tween is started
    double delay, seconds;
    std::int64_t lastFrame;
  };
  const Case cases[] = {
      {0, 0, 0.5, 30}, {0, 0, 0.105, 7}, {0, 0, 0.008, 1}, {0, 0, 0, 1},        {7, 0, 0.5, 37},     {0, 0.2, 0.1, 18},
      {3, 0.2, 0, 15}, {0, 0, 10, 600},  {0, 0, 1.1, 66},  {0, 1.0 / 3, 0, 20}, {0, 0.49, 0.01, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.framesBefore) + " frames, delay " + std::to_string(c.delay) + ", " +
                 std::to_string(c.seconds) + " s");
    Harness harness;
    harness.RunFrames(c.framesBefore);
    Trace trace;
    // 0.7 to 0.1 is a pair where from + (to - from) * 1 misses `to` by a rounding error.
    Tween tween = Tweens::Value(nullptr, 0.7f, 0.1f, c.seconds, trace.Setter()).SetDelay(c.delay);
    trace.Watch(tween);
    harness.RunFrames(static_cast<int>(c.lastFrame - c.framesBefore) - 1);
    EXPECT_TRUE(tween.IsRunning());
    EXPECT_EQ(trace.completedIn, -1);
    harness.RunFrames(5);

    EXPECT_EQ(trace.completedIn, c.lastFrame);
    EXPECT_FALSE(trace.runningInsideCompletion);
    EXPECT_FALSE(tween.IsRunning());
    ASSERT_FALSE(trace.frames.empty());
    EXPECT_EQ(trace.frames.back(), c.lastFrame);
    EXPECT_EQ(trace.values.back(), 0.1f);
    // Nothing is applied while the delay runs.
    const std::int64_t delayFrames = Harness::SecondsToFrames(c.delay);
    EXPECT_GE(trace.frames.front(), c.framesBefore + std::max<std::int64_t>(1, delayFrames));
  }
}

TEST(TweenTimingTest, ProgressIsTheElapsedTimeOverTheDurationEveryFrame) {
  Harness harness;
  // Ten seconds, one unit per frame: any drift from summed frame times would show.
  Trace linear;
  Tweens::Value(nullptr, 0.f, 600.f, 10, linear.Setter());
  Trace eased;
  Tweens::Value(nullptr, 0.f, 1.f, 1, eased.Setter()).SetEase(Ease::InQuad).SetDelay(0.5);
  harness.RunFrames(600);

  ASSERT_EQ(linear.values.size(), 600u);
  for (std::size_t i = 0; i < linear.values.size(); ++i) {
    EXPECT_EQ(linear.frames[i], static_cast<std::int64_t>(i + 1));
    EXPECT_NEAR(linear.values[i], static_cast<float>(i + 1), 1e-3f) << "frame " << i + 1;
  }
  // The delay ends at frame 30, where the start value is applied; half-way is frame 60.
  ASSERT_EQ(eased.frames.front(), 30);
  EXPECT_EQ(eased.values.front(), 0.f);
  EXPECT_NEAR(eased.values[30], 0.25f, 1e-6f);
  EXPECT_EQ(eased.frames.back(), 90);
}

TEST(TweenTimingTest, ATweenStartedInsideAFrameFirstAdvancesInTheNextFrame) {
  // Started in Update, in the tween phase itself (from a callback) and in LateUpdate of
  // frame 3: each first moves in frame 4 by one frame's worth and ends six frames after
  // frame 3.
  Harness harness;
  Trace fromUpdate, fromCallback, fromLateUpdate;
  auto* probe = Engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
  probe->onUpdate = [&] {
    if (Frame() == 3) fromUpdate.Watch(Tweens::Value(nullptr, 0.f, 6.f, 0.1, fromUpdate.Setter()));
  };
  probe->onLateUpdate = [&] {
    if (Frame() == 3) fromLateUpdate.Watch(Tweens::Value(nullptr, 0.f, 6.f, 0.1, fromLateUpdate.Setter()));
  };
  harness.RunFrames(2);
  Tweens::DelayedCall(nullptr, 0,
                      [&] { fromCallback.Watch(Tweens::Value(nullptr, 0.f, 6.f, 0.1, fromCallback.Setter())); });
  harness.RunFrames(10);

  for (const Trace* t : {&fromUpdate, &fromCallback, &fromLateUpdate}) {
    EXPECT_THAT(t->frames, ElementsAre(4, 5, 6, 7, 8, 9));
    EXPECT_NEAR(t->values.front(), 1.f, 1e-5f);
    EXPECT_EQ(t->completedIn, 9);
  }
}

TEST(TweenTimingTest, ADelayedCallOfZeroSecondsRunsInTheNextFramesTweenPhase) {
  Harness harness;
  std::vector<std::string> log;
  auto* probe = Engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
  probe->onUpdate = [&] { log.push_back(std::to_string(Frame()) + " Update"); };
  probe->onLateUpdate = [&] { log.push_back(std::to_string(Frame()) + " LateUpdate"); };
  Tween call = Tweens::DelayedCall(nullptr, 0, [&] { log.push_back(std::to_string(Frame()) + " call"); });
  EXPECT_TRUE(call.IsRunning());
  harness.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("1 Update", "1 call", "1 LateUpdate", "2 Update", "2 LateUpdate"));
  EXPECT_FALSE(call.IsRunning());
}

TEST(TweenTimingTest, RepeatedCallsKeepToTheirTimetable) {
  struct Case {
    std::string name;
    int times;
    double seconds, delay;
    int runFrames;
    std::vector<std::int64_t> expected;
    bool runningAfter;
  };
  std::vector<std::int64_t> everySixth;
  for (int k = 1; k <= 100; ++k) everySixth.push_back(6 * k);
  const Case cases[] = {
      {"three every 0.1 s", 3, 0.1, 0, 40, {6, 12, 18}, false},
      {"a hundred every 0.1 s", 100, 0.1, 0, 700, everySixth, false},
      {"forever every 0.5 s", Tween::kForever, 0.5, 0, 125, {30, 60, 90, 120}, true},
      {"every 0 s: once a frame", 3, 0, 0, 10, {1, 2, 3}, false},
      {"shorter than a frame: once a frame", 2, 0.004, 0, 10, {1, 2}, false},
      {"after a delay", 2, 0.1, 0.2, 40, {18, 24}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness harness;
    std::vector<std::int64_t> frames;
    std::vector<bool> running;
    Engine::TweenId id;
    Tween t = Tweens::RepeatCall(nullptr, c.times, c.seconds, [&] {
      frames.push_back(Frame());
      running.push_back(Tweens::IsTweening(id));
    });
    id = t.SetDelay(c.delay).Id();
    int completions = 0;
    t.OnComplete([&] { ++completions; });
    harness.RunFrames(c.runFrames);
    EXPECT_THAT(frames, ElementsAreArray(c.expected));
    EXPECT_EQ(t.IsRunning(), c.runningAfter);
    EXPECT_EQ(completions, c.runningAfter ? 0 : 1);
    // Every call but a last one runs while the repeated call is still running.
    for (std::size_t i = 0; i < running.size(); ++i)
      EXPECT_EQ(running[i], c.runningAfter || i + 1 < running.size()) << "call " << i + 1;
  }
}

TEST(TweenTimingTest, RepeatedTweensStartEachRunAgainFromTheStartValue) {
  Harness harness;
  Trace thrice, forever;
  Tween a = Tweens::Value(nullptr, 0.f, 1.f, 0.5, thrice.Setter()).SetRepeat(3);
  thrice.Watch(a);
  Tween b = Tweens::Value(nullptr, 0.f, 1.f, 0.5, forever.Setter()).SetRepeat(Tween::kForever);
  forever.Watch(b);
  harness.RunFrames(615);

  // Frame n carries the value of frame n - 1 in the trace.
  EXPECT_FLOAT_EQ(thrice.values[14], 0.5f);
  EXPECT_FLOAT_EQ(thrice.values[29], 0.f);  // frame 30 begins the second run
  EXPECT_FLOAT_EQ(thrice.values[44], 0.5f);
  EXPECT_EQ(thrice.frames.back(), 90);
  EXPECT_EQ(thrice.values.back(), 1.f);
  EXPECT_EQ(thrice.completedIn, 90);

  EXPECT_TRUE(b.IsRunning());
  EXPECT_EQ(forever.completedIn, -1);
  EXPECT_FLOAT_EQ(forever.values.back(), 0.5f);
}

TEST(TweenTimingTest, PointAndColourTweensInterpolateEveryComponentAndLandExactly) {
  Harness harness;
  std::vector<Engine::Vec3> points;
  std::vector<Engine::Color> colours;
  // Pairs where from + (to - from) * 1 misses `to`.
  const Engine::Vec3 to{0.1f, -3.3f, 0.9f};
  const Engine::Color tint{0.2f, 0.1f, 0.1f, 0.1f};
  Tweens::Value(nullptr, Engine::Vec3{0.7f, 0.9f, -1.f}, to, 0.5, [&](Engine::Vec3 v) { points.push_back(v); });
  Tweens::Value(nullptr, Engine::Color{0.9f, 0.7f, 0.3f, 0.7f}, tint, 0.5, [&](Engine::Color c) {
    colours.push_back(c);
  }).SetEase(Ease::OutCubic);
  harness.RunFrames(40);

  ASSERT_EQ(points.size(), 30u);
  EXPECT_NEAR(points[14].x, 0.4f, 1e-6f);
  EXPECT_NEAR(points[14].y, -1.2f, 1e-6f);
  EXPECT_NEAR(points[14].z, -0.05f, 1e-6f);
  EXPECT_EQ(points.back(), to);
  ASSERT_EQ(colours.size(), 30u);
  // Cubic ease-out is 0.875 of the way at half time.
  EXPECT_NEAR(colours[14].r, 0.2875f, 1e-6f);
  EXPECT_NEAR(colours[14].g, 0.175f, 1e-6f);
  EXPECT_NEAR(colours[14].b, 0.125f, 1e-6f);
  EXPECT_NEAR(colours[14].a, 0.175f, 1e-6f);
  EXPECT_EQ(colours.back(), tint);
}

}  // namespace
