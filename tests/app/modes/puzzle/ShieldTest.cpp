/*
 * Builds the field of a level, raises the notices a scene would raise and checks the shield by two
 * signs: the animation its figure plays and the count of hits that Life gives, from 0 for unhurt
 * to 4 for the end. A test that plays a program builds the level, opens it, plays, and then runs
 * frames until the program ends or enough hits have come. Fixture lists such as `damage` hold the
 * frames of the notices, so their sizes count the events and their entries date them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GroundFixture.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"

namespace PuzzleTest {
namespace {

using Tarnvale::BottomUiScript;
using Tarnvale::PuzzleMode::EndLevelPopupPanelScript;
using Tarnvale::PuzzleMode::GameControllerScript;

// Level 6: the dragon walks 3 -> 6 -> 5 -> 9 -> 14 (seven blocks) into the forest that
// burns from the start, and then turns on it.
std::vector<PuzzleActionType> IntoTheFireAndTurn(int turns) {
  // The last of the seven blocks brings the first hit and each turn another, so two turns make
  // three hits and the fourth falls on the third turn, block 10. Left and Right alternate, so the
  // dragon keeps turning back on the same tile.
  std::vector<PuzzleActionType> program{A::Up, A::Left, A::Up, A::Right, A::Up, A::Right, A::Up};
  for (int i = 0; i < turns; ++i) program.push_back(i % 2 ? A::Right : A::Left);
  return program;
}

class ShieldTest : public GroundFixture {
 protected:
  Engine::Figure* Figure() const { return field.shield->figure.Get(); }
};

TEST_F(ShieldTest, ItWaitsFrozenForTheOpeningAndIsHiddenOnTheFirstLevels) {
  for (auto [level, alpha] : {std::pair{1, 0.0f}, {5, 0.0f}, {6, 1.0f}, {20, 1.0f}}) {
    SCOPED_TRACE(level);
    Build(level);
    EXPECT_EQ(Figure()->color.a, alpha);
    EXPECT_EQ(Figure()->timeScale, 0);
    EXPECT_EQ(Current(Figure(), 0), "appear");
    RunFrames(60);
    EXPECT_EQ(Current(Figure(), 0), "appear") << "frozen";
    GameControllerScript::StartOpening.Raise();
    EXPECT_EQ(Figure()->timeScale, 1);
    RunFrames(36);
    EXPECT_EQ(Current(Figure(), 0), "loop");
    EXPECT_EQ(field.shield->Life(), 0);
  }
}

TEST_F(ShieldTest, FourHitsEndTheLifeOnceAndStopTheProgram) {
  Build(6);
  Open();
  Play(IntoTheFireAndTurn(5));
  ASSERT_TRUE(RunToEnd());
  // Runs on past the end so that a second end of life or a late block would still be recorded.
  RunFrames(120);
  EXPECT_EQ(damage.size(), 4u);
  EXPECT_EQ(shieldLifeEnded, (std::vector<std::int64_t>{damage[3]}));
  EXPECT_EQ(lifeEnded, shieldLifeEnded);
  EXPECT_TRUE(lastAction.empty());
  EXPECT_EQ(executing.size(), 10u) << "the blocks after the fourth hit never run";
  EXPECT_EQ(Ground().CurrentState(), LevelState::LifeEnded);
  EXPECT_EQ(field.shield->Life(), 4);
  EXPECT_EQ(Current(Figure(), 0), "loop4");

  EndLevelPopupPanelScript::ReplayLevel.Raise();
  EXPECT_EQ(field.shield->Life(), 0);
  EXPECT_EQ(Current(Figure(), 0), "load4");
}

TEST_F(ShieldTest, EachHitShowsItsSegment) {
  Build(6);
  Open();
  Play(IntoTheFireAndTurn(2));
  std::vector<std::string> shown;
  Engine::Subscriptions watch;
  // Added after the shield's own subscription, so the figure has already switched when this looks.
  watch.Add(GroundScript::Damage, [&] { shown.push_back(Current(Figure(), 0)); });
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(shown, (std::vector<std::string>{"damage1", "damage2", "damage3"}));
  const auto sounds = Engine::Headless::Loudspeaker::Current().SoundsOf("damage");
  ASSERT_EQ(sounds.size(), 3u);
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    EXPECT_EQ(sounds[i].start, damage[i] * Engine::Headless::Harness::kFrameTicks);
    EXPECT_NEAR(sounds[i].volume, 1.0, 1e-6);
  }
  EXPECT_EQ(Current(Figure(), 0), "loop3");
}

// After three hits: which later notices recharge the shield (playing "load3").
TEST_F(ShieldTest, RechargesWhenTheLevelStartsOver) {
  struct Case {
    const char* what;
    bool duringRun;  // raised while the program still runs (before its end)
    bool groundHearsFirst;
    std::function<void()> trigger;
    bool recharges;
  };
  const Case cases[] = {
      {"replay", false, true, [] { EndLevelPopupPanelScript::ReplayLevel.Raise(); }, true},
      {"controller reset", false, true, [] { GameControllerScript::ResetLevel.Raise(true); }, true},
      {"stop after the run ended", false, true, [] { BottomUiScript::StopPuzzle.Raise(); }, false},
      {"stop after the run ended, shield first", false, false, [] { BottomUiScript::StopPuzzle.Raise(); }, false},
      {"stop that interrupts the run", true, true, [] { BottomUiScript::StopPuzzle.Raise(); }, true},
      {"stop that interrupts the run, shield first", true, false, [] { BottomUiScript::StopPuzzle.Raise(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(6);
    if (!c.groundHearsFirst) {
      // The ground subscribes again, so it now hears every notice after the shield.
      Ground().SetEnabled(false);
      Ground().SetEnabled(true);
    }
    Open();
    // The third hit comes with the second turn. Two turns end the program there; four leave two
    // blocks unplayed, so the stop meets a running program.
    Play(IntoTheFireAndTurn(c.duringRun ? 4 : 2));
    if (c.duringRun)
      harness->RunUntil([&] { return damage.size() == 3; });
    else
      ASSERT_TRUE(RunToEnd());
    RunFrames(1);
    // Without this, a shield that was never hit would pass the check for a life of 0 below.
    ASSERT_EQ(field.shield->Life(), 3);
    c.trigger();
    // No frame runs after the trigger: the recharge has to happen while the notice is being
    // raised.
    EXPECT_EQ(field.shield->Life(), c.recharges ? 0 : 3);
    EXPECT_EQ(Current(Figure(), 0), c.recharges ? "load3" : "loop3");
  }
}

}  // namespace
}  // namespace PuzzleTest
