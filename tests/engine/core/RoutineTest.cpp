/*
 * Checks when coroutines owned by a component start, resume and end. Stepper routines note each
 * step with the frame it ran on, as in "step@30", and the headless harness advances the frames, so
 * a wait can be checked to the exact frame. The tests cover the waits themselves, the ways a
 * routine is stopped from outside or from within, and exceptions that escape it. A routine body
 * runs only once StartCoroutine is given it, and then at once up to its first wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/EscapedErrors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Engine::GameObject;
using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Time;
using Engine::WaitForSeconds;
using Engine::WaitUntil;
using testing::ElementsAre;

namespace {

// Records the frame on which each step of a routine ran.
class Stepper : public Engine::Component {
 public:
  std::vector<std::string> steps;
  void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::FrameCount())); }

  Routine Waits(double seconds, int repeats) {
    Mark("begin");
    for (int i = 0; i < repeats; ++i) {
      co_await WaitForSeconds(seconds);
      Mark("step");
    }
  }
  Routine Frames() {
    co_await NextFrame();
    Mark("next");
    co_await NextFrame();
    Mark("next");
  }
  Routine Inner() {
    Mark("inner");
    co_await WaitForSeconds(0.1);
    Mark("inner-done");
  }
  Routine Outer() {
    co_await Inner();
    Mark("outer-done");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }

 protected:
  void Update() override {
    if (markUpdates) Mark("update");
  }

 public:
  bool markUpdates = false;
};

class RoutineTest : public testing::Test {
 protected:
  // Declared before the stepper because members are initialised in this order, and the engine has
  // to be set up before an object is created in it.
  Engine::Headless::Harness harness;
  Stepper* stepper = GameObject::Create("Stepper")->AddComponent<Stepper>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  stepper->StartCoroutine(stepper->Waits(0.5, 1));
  EXPECT_THAT(stepper->steps, ElementsAre("begin@0"));
}

TEST_F(RoutineTest, WaitResumesOnTheFrameWhoseTimeReachesIt) {
  // 0.5 s at 60 Hz is 30 frames; ten 0.1 s waits add up exactly, with no drift.
  stepper->StartCoroutine(stepper->Waits(0.5, 1));
  harness.RunFrames(29);
  EXPECT_EQ(stepper->steps.size(), 1u);
  harness.RunFrames(1);
  EXPECT_THAT(stepper->steps, ElementsAre("begin@0", "step@30"));

  stepper->steps.clear();
  stepper->StartCoroutine(stepper->Waits(0.1, 10));
  harness.RunFrames(60);
  ASSERT_EQ(stepper->steps.size(), 11u);
  // Started on frame 30, each 0.1 s wait takes 6 frames: the first ends on 36 and the tenth on 90.
  // The eleven entries are "begin" and ten steps.
  EXPECT_EQ(stepper->steps.back(), "step@90");
  EXPECT_EQ(stepper->steps[1], "step@36");
}

TEST_F(RoutineTest, WaitBeyondWhatTheClockCountsNeverEndsAndANegativeOneEndsNextFrame) {
  for (double seconds : {std::numeric_limits<double>::infinity(), 1e300, 2e12}) {
    SCOPED_TRACE(seconds);
    auto handle = stepper->StartCoroutine(stepper->Waits(seconds, 1));
    harness.RunFrames(120);
    EXPECT_TRUE(Engine::Routines::IsRunning(handle));
    // The wait would never end by itself, so the routine has to be stopped before the next value
    // is tried.
    stepper->StopCoroutine(handle);
  }
  stepper->steps.clear();
  stepper->StartCoroutine(stepper->Waits(-1, 1));
  // The loop above has already run 360 frames, so the expected frames are counted from here.
  const auto begun = Time::FrameCount();
  harness.RunFrames(1);
  EXPECT_THAT(stepper->steps, ElementsAre("begin@" + std::to_string(begun), "step@" + std::to_string(begun + 1)));
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameResumeAfterUpdateOfTheNextFrame) {
  stepper->markUpdates = true;
  harness.RunFrames(1);
  stepper->steps.clear();
  stepper->StartCoroutine(stepper->Frames());
  harness.RunFrames(2);
  // Both entries of a frame carry the same number, and "update" stands first: waiting routines
  // resume after the Updates.
  EXPECT_THAT(stepper->steps, ElementsAre("update@2", "next@2", "update@3", "next@3"));
}

TEST_F(RoutineTest, StoppedBetweenWaitsNeverRunsItsNextStep) {
  auto handle = stepper->StartCoroutine(stepper->Waits(0.1, 3));
  harness.RunFrames(6);
  EXPECT_TRUE(Engine::Routines::IsRunning(handle));
  stepper->StopCoroutine(handle);
  // Stopping also empties the caller's handle. The steps due on frames 12 and 18 never come.
  EXPECT_FALSE(handle);
  harness.RunFrames(30);
  EXPECT_THAT(stepper->steps, ElementsAre("begin@0", "step@6"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
  auto kept = stepper->StartCoroutine(stepper->Waits(0.1, 1));
  stepper->SetEnabled(false);
  harness.RunFrames(6);
  EXPECT_THAT(stepper->steps, ElementsAre("begin@0", "step@6"));
  // It is no longer running because it finished its one wait, not because the component was
  // disabled.
  EXPECT_FALSE(Engine::Routines::IsRunning(kept));

  stepper->SetEnabled(true);
  auto stopped = stepper->StartCoroutine(stepper->Waits(0.1, 1));
  stepper->gameObject().SetActive(false);
  EXPECT_FALSE(Engine::Routines::IsRunning(stopped));
  stepper->gameObject().SetActive(true);
  harness.RunFrames(12);
  EXPECT_EQ(stepper->steps.size(), 3u);  // begin, step, begin: the stopped one never stepped
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  auto handle = stepper->StartCoroutine(stepper->Waits(0.1, 5));
  GameObject::Destroy(&stepper->gameObject());
  harness.RunFrames(1);
  EXPECT_FALSE(Engine::Routines::IsRunning(handle));
  EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInlineAndTheOuterGoesOnAfterIt) {
  stepper->StartCoroutine(stepper->Outer());
  harness.RunFrames(6);
  // The outer routine goes on in the same frame in which the inner one ends, with no extra frame
  // between them.
  EXPECT_THAT(stepper->steps, ElementsAre("inner@0", "inner-done@6", "outer-done@6"));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrameAndAnEscapingExceptionIsLogged) {
  bool ready = false;
  bool resumed = false;
  // The body reaches `ready` and `resumed` through the closure, so the lambda has to stay alive
  // until the routine has finished.
  auto waiter = [&]() -> Routine {
    co_await WaitUntil([&] { return ready; });
    resumed = true;
  };
  stepper->StartCoroutine(waiter());
  harness.RunFrames(3);
  EXPECT_FALSE(resumed);
  ready = true;
  harness.RunFrames(1);
  EXPECT_TRUE(resumed);

  auto handle = stepper->StartCoroutine(stepper->Throws());
  harness.RunFrames(1);
  EXPECT_TRUE(Engine::Log::Contains("routine failed"));
  EXPECT_FALSE(Engine::Routines::IsRunning(handle));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  stepper->gameObject().SetActive(false);
  auto handle = stepper->StartCoroutine(stepper->Waits(0.1, 1));
  EXPECT_FALSE(handle);
  // Calling Waits only creates the routine. Not even its "begin" is marked, because the start was
  // refused.
  EXPECT_TRUE(stepper->steps.empty());
}

// Counts the routine frames alive: each frame holds one while it exists.
struct FrameToken {
  explicit FrameToken(int& alive) : count(alive) { ++count; }
  // A copy would lower the count when destroyed without ever having raised it.
  FrameToken(const FrameToken&) = delete;
  FrameToken& operator=(const FrameToken&) = delete;
  ~FrameToken() { --count; }
  int& count;
};

Routine HeldInner(int& alive, bool fail) {
  FrameToken token(alive);
  co_await WaitForSeconds(0.1);
  if (fail) throw std::runtime_error("inner failed");
  // Long enough that the routine is still suspended when a case ends it, so its token goes only if
  // the frame itself is destroyed.
  co_await WaitForSeconds(10);
}
Routine HeldOuter(int& alive, bool fail) {
  FrameToken token(alive);
  // The outer frame stays suspended here while the inner one waits, which is why two tokens are
  // alive when a case begins.
  co_await HeldInner(alive, fail);
  co_await WaitForSeconds(10);
}

TEST_F(RoutineTest, EveryWayOfEndingANestedRoutineFreesBothFrames) {
  struct Case {
    const char* name;
    std::function<void(Stepper&, RoutineHandle&)> end;
  };
  const std::vector<Case> cases = {
      {"stopped by handle", [](Stepper& s, RoutineHandle& h) { s.StopCoroutine(h); }},
      {"stopped with all of its owner's", [](Stepper& s, RoutineHandle&) { s.StopAllCoroutines(); }},
      {"owner deactivated", [](Stepper& s, RoutineHandle&) { s.gameObject().SetActive(false); }},
      {"owner destroyed",
       [this](Stepper& s, RoutineHandle&) {
         GameObject::Destroy(&s.gameObject());
         harness.RunFrames(1);
       }},
      {"inner throws", [this](Stepper&, RoutineHandle&) { harness.RunFrames(6); }},
      {"runtime reset", [](Stepper&, RoutineHandle&) { Engine::Application::Reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int alive = 0;
    auto* owner = GameObject::Create(c.name)->AddComponent<Stepper>();
    auto handle = owner->StartCoroutine(HeldOuter(alive, std::string(c.name) == "inner throws"));
    harness.RunFrames(1);
    EXPECT_EQ(alive, 2);
    c.end(*owner, handle);
    // Checked right after the ending, while `alive` is still in scope for any frame that refers to
    // it.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
  }
}

TEST_F(RoutineTest, RoutineThatEndsInsideItsFirstStepGoesOnOnlyToItsNextWait) {
  // Each body ends its own run at once, inside StartCoroutine, and would mark "never" if
  // it ever resumed.
  struct Case {
    const char* name;
    std::function<Routine(Stepper&)> body;
    std::vector<std::pair<std::string, int>> expected;  // step, frames after the start
  };
  // Stopping a routine from inside does not cut its body short: "b" is still marked, and the run
  // ends at the next wait. A routine started after the stop is not affected by it, so its step
  // comes 6 frames later. Stopping from an awaited routine ends the outer one as well, so neither
  // "never" is reached.
  const std::vector<Case> cases = {
      {"has no wait",
       [](Stepper& s) -> Routine {
         s.Mark("a");
         co_return;
       },
       {{"a", 0}}},
      {"stops itself",
       [](Stepper& s) -> Routine {
         s.Mark("a");
         s.StopAllCoroutines();
         s.Mark("b");
         co_await NextFrame();
         s.Mark("never");
       },
       {{"a", 0}, {"b", 0}}},
      {"deactivates its owner",
       [](Stepper& s) -> Routine {
         s.Mark("a");
         s.gameObject().SetActive(false);
         s.Mark("b");
         co_await NextFrame();
         s.Mark("never");
       },
       {{"a", 0}, {"b", 0}}},
      {"stops itself and starts another",
       [](Stepper& s) -> Routine {
         s.StopAllCoroutines();
         s.StartCoroutine(s.Waits(0.1, 1));
         co_await NextFrame();
         s.Mark("never");
       },
       {{"begin", 0}, {"step", 6}}},
      {"is stopped from the routine it awaits",
       [](Stepper& s) -> Routine {
         co_await [](Stepper& inner) -> Routine {
           inner.Mark("inner");
           inner.StopAllCoroutines();
           co_await NextFrame();
           inner.Mark("never");
         }(s);
         s.Mark("never");
       },
       {{"inner", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected;
    // Worked out before the start, as the expected frames count from the current one.
    for (const auto& [step, frames] : c.expected)
      expected.push_back(step + "@" + std::to_string(Time::FrameCount() + frames));
    auto* s = GameObject::Create(c.name)->AddComponent<Stepper>();
    auto handle = s->StartCoroutine(c.body(*s));
    // The run is over by the time StartCoroutine returns, so the handle is empty from the outset.
    EXPECT_FALSE(handle);
    harness.RunFrames(10);
    EXPECT_EQ(s->steps, expected);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
  }
}

TEST_F(RoutineTest, ThrowingWaitUntilPredicateEndsTheRoutineAndTheFrameGoesOn) {
  struct Case {
    const char* name;
    std::function<bool()> predicate;
    const char* logged;
  };
  // A thrown int carries no text, so a fixed message is logged in its place.
  const std::vector<Case> cases = {
      {"standard exception", []() -> bool { throw std::runtime_error("predicate failed"); }, "predicate failed"},
      {"other exception", []() -> bool { throw 7; }, "Unknown exception in a routine."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the count of exactly one matching line belongs to this case
    // alone.
    Engine::Log::Clear();
    const int escapedBefore = Engine::EscapedErrors::Count();
    bool resumed = false;
    // Captures nothing: the predicate is a by-value parameter and so lives in the coroutine's own
    // frame for as long as the wait does.
    auto waiter = [](std::function<bool()> predicate, bool& flag) -> Routine {
      co_await WaitUntil(std::move(predicate));
      flag = true;
    };
    auto handle = stepper->StartCoroutine(waiter(c.predicate, resumed));
    // Started behind the failing routine and needs two frames, so it can only be finished after
    // three if the exception stopped neither the other routines nor the frames.
    auto later = stepper->StartCoroutine(stepper->Frames());
    EXPECT_NO_THROW(harness.RunFrames(3));
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(Engine::Routines::IsRunning(handle));
    EXPECT_EQ(std::count(Engine::Log::Lines().begin(), Engine::Log::Lines().end(), c.logged), 1);
    EXPECT_EQ(Engine::EscapedErrors::Count(), escapedBefore + 1);
    EXPECT_EQ(Engine::EscapedErrors::Last(), c.logged);
    EXPECT_FALSE(Engine::Routines::IsRunning(later));  // the others went on and finished
    EXPECT_FALSE(Engine::Application::InFrame());
  }

  // A predicate that deactivates its own owner ends the wait without resuming it.
  bool resumed = false;
  auto waiter = [](Stepper& s, bool& flag) -> Routine {
    co_await WaitUntil([&s] {
      // The predicate then returns true, but the deactivation has already ended the routine, so
      // the flag stays false.
      s.gameObject().SetActive(false);
      return true;
    });
    flag = true;
  };
  stepper->StartCoroutine(waiter(*stepper, resumed));
  harness.RunFrames(2);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(Engine::Routines::RunningCount(), 0u);
}

// Starts a 0.1 s wait once, from the phase it is armed for.
class PhaseStarter : public Stepper {
 public:
  std::string phase;
  bool armed = true;
  void Arm(const std::string& here) {
    // Called from several phases, but starts the wait only in the one named, and only once, since
    // `armed` is cleared first.
    if (armed && phase == here) {
      armed = false;
      StartCoroutine(Waits(0.1, 1));
    }
  }

 protected:
  void Start() override { Arm("Start"); }
  void Update() override {
    // Marks "update" before arming, so a wait begun in Update has its "begin" after that frame's
    // "update".
    Stepper::Update();
    Arm("Update");
  }
  void LateUpdate() override { Arm("LateUpdate"); }
};

TEST_F(RoutineTest, WaitCountsFromTheFrameItBeganInWhicheverPhaseThatWas) {
  for (const std::string phase : {"Start", "Update", "routine", "hook", "LateUpdate", "between frames"}) {
    SCOPED_TRACE(phase);
    auto* s = GameObject::Create(phase)->AddComponent<PhaseStarter>();
    s->phase = phase;
    s->markUpdates = true;
    if (phase == "routine") {
      s->StartCoroutine([](PhaseStarter& p) -> Routine {
        co_await NextFrame();
        // "routine" matches none of the callbacks, so the routine renames the phase and arms it
        // itself, one wait after its start.
        p.phase = "now";
        p.Arm("now");
      }(*s));
    }
    // Installed in every case, but Arm ignores it unless the case is "hook".
    Engine::Application::SetHook(Engine::Phase::Figures, "starter", [s] { s->Arm("hook"); });
    if (phase == "between frames") s->Arm(phase);
    // Leaves room for a wait that begins in the first of these frames and ends six later.
    harness.RunFrames(10);
    Engine::Application::RemoveHook(Engine::Phase::Figures, "starter");

    const auto begin = std::find_if(s->steps.begin(), s->steps.end(), [](auto& x) { return x.starts_with("begin@"); });
    ASSERT_NE(begin, s->steps.end());
    // Skips the six characters of "begin@" and reads the frame number: "begin@50" gives 50, and
    // the step is then due on 56.
    const int began = std::stoi(begin->substr(6));
    const auto step = std::find_if(s->steps.begin(), s->steps.end(), [](auto& x) { return x.starts_with("step@"); });
    ASSERT_NE(step, s->steps.end());
    EXPECT_EQ(*step, "step@" + std::to_string(began + 6));
    EXPECT_EQ(*(step - 1), "update@" + std::to_string(began + 6));  // after that frame's Update
  }
}

}  // namespace
