/*
 * Replays short sessions at made-up times against ToyStopWatch, to see when it reports a toy left
 * running. The table test sends its lists of steps through FirstFault, which starts a new watch
 * for each list, so no state passes between cases. The second test drives one watch by hand,
 * because it looks at what the watch says and keeps after its first fault.
 */
#include "app/monkey/ToyStopWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using Tarnvale::Monkey::ToyStopWatch;

namespace {

Engine::Ticks At(double seconds) { return Engine::SecondsToTicks(seconds); }

// One step of a session: a signal, a scene change (from, to) or a check at a time.
struct Step {
  enum Kind { Signal, Scene, Check, End } kind;
  double seconds;
  // A signal puts its code in a, a scene change uses both, and an end puts the current scene in a.
  // The empty defaults let a check be written with its time alone.
  std::string a = {}, b = {};
};

// The first fault the steps give, with the time of the step that told it.
std::optional<std::string> FirstFault(const std::vector<Step>& steps) {
  ToyStopWatch watch;
  for (const Step& s : steps) {
    std::optional<std::string> fault;
    switch (s.kind) {
      case Step::Signal:
        watch.Signal(s.a, At(s.seconds));
        break;
      case Step::Scene:
        watch.SceneChanged(s.a, s.b, At(s.seconds));
        break;
      case Step::Check:
        fault = watch.Check(At(s.seconds));
        break;
      case Step::End:
        fault = watch.AppEnded(s.a, At(s.seconds));
        break;
    }
    // Signals and scene changes yield no result here, so a fault comes out of a check or an end,
    // and the steps after it are not played.
    if (fault) return fault;
  }
  return std::nullopt;
}

// Leaving at 3 s with the toy going puts the limit at 5 s: a stop at 4.9 meets it, and by the
// check at 5.02 it is overdue. The end of the app does not wait for the limit: leaving at 2 and
// ending at 2.5 is already a fault.
TEST(ToyStopWatchTest, ALeaveWithTheToyRunningNeedsTheStopWithinTwoSeconds) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool fault;
  };
  const std::vector<Case> cases = {
      {"stop before leaving",
       {{Step::Signal, 1, "01"},
        {Step::Signal, 2, "05"},
        {Step::Scene, 3, "FreeMode", "SplashScene"},
        {Step::Check, 10}},
       false},
      {"stop 1.9 s after leaving",
       {{Step::Signal, 1, "13"},
        {Step::Scene, 3, "FreeMode", "SplashScene"},
        {Step::Check, 4.8},
        {Step::Signal, 4.9, "05"},
        {Step::Check, 10}},
       false},
      {"no stop: overdue just past 2 s",
       {{Step::Signal, 1, "13"}, {Step::Scene, 3, "FreeMode", "SplashScene"}, {Step::Check, 5}, {Step::Check, 5.02}},
       true},
      {"a program sent and left without a stop",
       {{Step::Signal, 1, "23"},
        {Step::Signal, 2, "25"},
        {Step::Signal, 3, "24"},
        {Step::Scene, 4, "SequenceMode", "SplashScene"},
        {Step::Check, 6.5}},
       true},
      {"the start signals do not set the toy going",
       {{Step::Signal, 1, "29"},
        {Step::Scene, 2, "FreeMode", "SplashScene"},
        {Step::Signal, 3, "30"},
        {Step::Scene, 4, "SequenceMode", "SplashScene"},
        {Step::Check, 10}},
       false},
      {"leaving a menu asks for nothing",
       {{Step::Signal, 1, "01"}, {Step::Scene, 2, "PuzzleLevelMenu", "SplashScene"}, {Step::Check, 10}},
       false},
      {"the app ends in Free Mode with the toy running", {{Step::Signal, 1, "17"}, {Step::End, 2, "FreeMode"}}, true},
      {"the app ends before a due stop",
       {{Step::Signal, 1, "17"}, {Step::Scene, 2, "FreeMode", "SplashScene"}, {Step::End, 2.5, "SplashScene"}},
       true},
      {"the app ends after the stop",
       {{Step::Signal, 1, "17"}, {Step::Signal, 1.5, "05"}, {Step::End, 2.5, "FreeMode"}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> fault = FirstFault(c.steps);
    EXPECT_EQ(fault.has_value(), c.fault) << fault.value_or("");
  }
}

TEST(ToyStopWatchTest, AnOverdueStopIsToldOnceAndNamesTheSignalAndTheScene) {
  ToyStopWatch watch;
  watch.Signal("13", At(1));
  watch.SceneChanged("FreeMode", "SplashScene", At(2));
  EXPECT_TRUE(watch.ToyRunning());
  const std::optional<std::string> fault = watch.Check(At(4.5));
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("\"13\""), std::string::npos) << *fault;
  EXPECT_NE(fault->find("FreeMode"), std::string::npos) << *fault;
  // The stop is still missing at 9 s, but it was told at 4.5, so this check stays silent while the
  // stop remains counted as due.
  EXPECT_FALSE(watch.Check(At(9)));
  EXPECT_EQ(watch.StopsDue(), 1);
}

}  // namespace
