/*
 * Checks what tween callbacks may do while the tweens are being advanced: cancel, start new ones,
 * switch scenes or throw. The tests start tweens on a headless Harness, let the callbacks record
 * into locals, run whole frames and compare the record with frame numbers worked out by hand. A
 * frame lasts 1/60 s, so 0.1 s is six frames. Callbacks refer to locals of the test, which
 * therefore have to exist for as long as frames run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

using Engine::GameObject;
using Engine::Tween;
using Engine::TweenId;
using Engine::Tweens;
using Engine::Headless::Harness;
using testing::ElementsAre;

namespace {

std::int64_t Frame() { return Engine::Time::FrameCount(); }

// Three tweens of six frames (frames 1 to 6), advanced in this order, each writing
// "<name>@<frame>" for every update and "<name> done@<frame>" on completion. `act` runs
// inside the middle one's update of frame `actFrame`.
struct ThreeTweens {
  std::vector<std::string> log;
  GameObject* lastOwner = GameObject::Create("LastOwner");
  Tween first, middle, last;
  std::int64_t actFrame;

  // The callbacks capture `this`, so the object must stay where it was built; a copy would leave
  // them writing to the first one's log. Creation order decides the order of advance, which puts
  // `first` ahead of the acting tween and `last` behind it.
  ThreeTweens(std::int64_t frame, std::function<void(ThreeTweens&)> act) : actFrame(frame) {
    first = Make("first", nullptr, nullptr);
    // Captures a string too long for the small-string buffer: a callback destroyed
    // while it runs shows up under AddressSanitizer.
    const std::string note = "middle acted" + std::string(64, '.');
    middle = Make("middle", nullptr, [this, act, note] {
      act(*this);
      // Reached even when `act` has cancelled this very tween: a callback that has begun runs to
      // its end. The first 12 characters are exactly "middle acted".
      log.push_back(note.substr(0, 12));
    });
    last = Make("last", lastOwner, nullptr);
  }
  Tween Make(const std::string& name, GameObject* owner, std::function<void()> inUpdate) {
    Tween t = Tweens::Value(owner, 0.f, 1.f, 0.1, [this, name, inUpdate](float) {
      log.push_back(name + "@" + std::to_string(Frame()));
      // The update is logged before `act` runs, so "middle@2" comes ahead of "middle acted". The
      // frame test limits `act` to a single update.
      if (inUpdate && Frame() == actFrame) inUpdate();
    });
    return t.OnComplete([this, name] { log.push_back(name + " done@" + std::to_string(Frame())); });
  }
};

TEST(TweenCallbackTest, ATweenCancelledWhileTweensAdvanceRunsNoCallbackAfterThat) {
  struct Case {
    std::string name;
    std::int64_t actFrame;
    std::function<void(ThreeTweens&)> act;
    std::vector<std::string> expected;  // from frame 2 on
  };
  // In the frame 6 cases the middle tween has reached its end, yet a cancel from that last update
  // still suppresses "middle done@6". "first done@6" appears even when everything is cancelled,
  // because `first` updates and completes before `middle` gets its turn.
  const Case cases[] = {
      {"cancels itself",
       2,
       [](ThreeTweens& t) { t.middle.Cancel(); },
       {"first@2", "middle@2", "middle acted", "last@2", "first@3", "last@3", "first@4", "last@4", "first@5", "last@5",
        "first@6", "first done@6", "last@6", "last done@6"}},
      {"cancels the tween after it",
       2,
       [](ThreeTweens& t) { Tweens::Cancel(t.last.Id()); },
       {"first@2", "middle@2", "middle acted", "first@3", "middle@3", "first@4", "middle@4", "first@5", "middle@5",
        "first@6", "first done@6", "middle@6", "middle done@6"}},
      {"cancels the owner of the tween after it",
       2,
       [](ThreeTweens& t) { Tweens::Cancel(t.lastOwner); },
       {"first@2", "middle@2", "middle acted", "first@3", "middle@3", "first@4", "middle@4", "first@5", "middle@5",
        "first@6", "first done@6", "middle@6", "middle done@6"}},
      {"cancels all", 2, [](ThreeTweens&) { Tweens::CancelAll(); }, {"first@2", "middle@2", "middle acted"}},
      {"cancels itself in its last update",
       6,
       [](ThreeTweens& t) { t.middle.Cancel(); },
       {"first@2", "middle@2", "last@2", "first@3", "middle@3", "last@3", "first@4", "middle@4", "last@4", "first@5",
        "middle@5", "last@5", "first@6", "first done@6", "middle@6", "middle acted", "last@6", "last done@6"}},
      {"cancels all in its last update",
       6,
       [](ThreeTweens&) { Tweens::CancelAll(); },
       {"first@2", "middle@2", "last@2", "first@3", "middle@3", "last@3", "first@4", "middle@4", "last@4", "first@5",
        "middle@5", "last@5", "first@6", "first done@6", "middle@6", "middle acted"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness harness;
    ThreeTweens tweens(c.actFrame, c.act);
    harness.RunFrames(1);
    tweens.log.clear();
    // Ends at frame 11, well past the natural end in frame 6, so a cancelled tween that still ran
    // would add entries.
    harness.RunFrames(10);
    EXPECT_EQ(tweens.log, c.expected);
  }
}

TEST(TweenCallbackTest, TweensStartedByACallbackBeginInTheNextFrame) {
  Harness harness;
  std::vector<std::string> log;
  TweenId ended, started;
  bool startedRunsInCompletion = false;
  Tween first =
      Tweens::Value(nullptr, 0.f, 1.f, 0.05, [&](float) { log.push_back("first@" + std::to_string(Frame())); });
  ended = first.Id();
  first.OnComplete([&] {
    // The finished tween's slot is not reused while the tweens advance, and the new
    // tween runs from the next frame.
    started = Tweens::Value(nullptr, 0.f, 1.f, 0.05, [&](float) {
                log.push_back("second@" + std::to_string(Frame()));
              }).OnComplete([&] {
                  log.push_back("second done@" + std::to_string(Frame()));
                }).Id();
    startedRunsInCompletion = Tweens::IsTweening(started);
  });
  harness.RunFrames(10);
  EXPECT_TRUE(startedRunsInCompletion);
  EXPECT_NE(started, ended);
  // 0.05 s is three frames: `first` completes in frame 3, and the second tween takes frames 4 to 6
  // without a share of frame 3.
  EXPECT_THAT(log, ElementsAre("first@1", "first@2", "first@3", "second@4", "second@5", "second@6", "second done@6"));
}

TEST(TweenCallbackTest, ARepeatedCallCanCancelItselfOrOthers) {
  Harness harness;
  std::vector<std::int64_t> calls;
  // Declared ahead of its assignment so that the callback can capture it by reference and see the
  // handle stored later; a copy would hold the empty handle.
  Tween repeat;
  repeat = Tweens::RepeatCall(nullptr, Tween::kForever, 0.1, [&] {
    calls.push_back(Frame());
    if (calls.size() == 3) repeat.Cancel();
  });
  // Both fall due in frame 18; the victim comes later in the order.
  Tween victim;
  Tweens::DelayedCall(nullptr, 0.3, [&] { victim.Cancel(); });
  bool victimRan = false;
  victim = Tweens::DelayedCall(nullptr, 0.3, [&] { victimRan = true; });
  harness.RunFrames(60);
  EXPECT_THAT(calls, ElementsAre(6, 12, 18));
  EXPECT_FALSE(repeat.IsRunning());
  EXPECT_FALSE(victimRan);
  EXPECT_FALSE(victim.IsRunning());
}

TEST(TweenCallbackTest, ASceneSwitchInADelayedCallEndsEveryTweenOfTheOldScene) {
  Harness harness;
  Engine::Scenes::Register("Next", [] { GameObject::Create("NextRoot"); });
  GameObject* panel = GameObject::Create("Panel");
  std::vector<std::string> afterSwitch;
  bool switched = false;
  // Builds a callback that records its name once `switched` is set. The variadic parameter lets it
  // serve as a float setter, a completion and a delayed call alike.
  auto watch = [&](const std::string& what) {
    return [&, what](auto&&...) {
      if (switched) afterSwitch.push_back(what);
    };
  };
  Tweens::Value(panel, 0.f, 1.f, 2, watch("panel fade"));
  Tweens::Value(nullptr, 0.f, 1.f, 2, watch("music fade"));
  Tweens::DelayedCall(nullptr, 0.5, [&] {
    // Set before the cancel, so that a callback run later in this same frame is caught too.
    switched = true;
    Tweens::CancelAll();
    Engine::Scenes::LoadScene("Next");
  });
  // Falls due in the same frame, after the switching call.
  Tweens::DelayedCall(nullptr, 0.5, watch("late call"));
  Tweens::Value(nullptr, 0.f, 1.f, 0.5, watch("finishing fade")).OnComplete(watch("finishing fade done"));
  // The switch falls in frame 30 and the two-second fades would end in frame 120, so 180 frames
  // give a survivor time to show.
  harness.RunFrames(180);
  EXPECT_TRUE(switched);
  EXPECT_EQ(Engine::Scenes::ActiveScene().Name(), "Next");
  EXPECT_THAT(afterSwitch, ElementsAre());
  EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST(TweenCallbackTest, AnExceptionInOneCallbackIsLoggedAndTheOthersGoOn) {
  Harness harness;
  int throws = 0;
  std::vector<float> after;
  Tween faulty = Tweens::Value(nullptr, 0.f, 1.f, 0.05, [&](float) {
    ++throws;
    throw std::runtime_error("setter failed");
  });
  Tweens::Value(nullptr, 0.f, 3.f, 0.05, [&](float v) { after.push_back(v); });
  harness.RunFrames(5);
  // Three frames, three throws: an exception does not end the tween, which still runs out its 0.05
  // s.
  EXPECT_EQ(throws, 3);
  EXPECT_FALSE(faulty.IsRunning());
  EXPECT_EQ(after.size(), 3u);
  EXPECT_EQ(after.back(), 3.f);
  EXPECT_EQ(Engine::Log::CountStartingWith("setter failed"), 3);
}

}  // namespace
