// The hint of the puzzle scenes, played through the real scenes: when its light bulb is
// offered, what a press of it marks, and that a child who does what it shows, block by
// block, wins with three stars.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleScenesFixture.h"
#include "engine/core/Event.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/HintScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "scenes/PuzzleScene.h"
#include "support/LayoutFloors.h"

namespace PuzzleScenes {
namespace {

using Tarnvale::PuzzleMode::EndLevelPopupPanelScript;
using Tarnvale::PuzzleMode::HintScript;
using Tarnvale::PuzzleMode::SequenceScript;
using Tarnvale::Scenes::PuzzleScene;

constexpr int kIdleFrames = static_cast<int>(HintScript::IDLE_SECONDS * 60);

class PuzzleSceneHintTest : public PuzzleScenesFixture {
 protected:
  PuzzleSceneHintTest() {
    subscriptions_.Add(HintScript::HintShown, [this](PuzzleActionType type) { shown.push_back(type); });
  }

  static HintScript& Hint() { return *HintScript::Instance(); }
  static bool ButtonShown() {
    Engine::GameObject* button = Engine::GameObject::Find(PuzzleScene::HINT_BUTTON);
    return button && button->ActiveInHierarchy();
  }
  static Engine::GameObject& Glow() { return *Hint().glow.Get(); }
  static Engine::GameObject& Mark() { return *Hint().mark.Get(); }
  static Engine::Vec2 ScreenCentre(const Engine::GameObject& object) {
    return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
  }

  void PressHint() {
    ASSERT_TRUE(harness.RunUntil([] { return TestSupport::TakesTheFinger(PuzzleScene::HINT_BUTTON); }, 60))
        << "the hint button is out of reach";
    pointer.Tap(PuzzleScene::HINT_BUTTON);
    RunFrames(1);
  }

  // The halo lies on the palette block of the highlighted type, and nowhere without one.
  void ExpectGlowOnItsBlock() {
    ASSERT_TRUE(Hint().Highlighted().has_value());
    ASSERT_TRUE(Glow().ActiveInHierarchy());
    const Engine::Vec2 glow = ScreenCentre(Glow());
    const Engine::Vec2 block = ScreenCentre(PaletteBlock(*Hint().Highlighted()).gameObject());
    EXPECT_NEAR(glow.x, block.x, 0.5f);
    EXPECT_NEAR(glow.y, block.y, 0.5f);
  }

  // Drags the block under the halo into the first free cell, up its column from below.
  void DragFromTheHalo() {
    const int before = SequenceScript::Instance()->InstructionsCount();
    const Engine::Vec2 from = ScreenCentre(Glow());
    const Engine::Vec2 cell = CellPoint(before);
    pointer.DragPoints({from, {cell.x, from.y}, cell}, 6);
    RunFrames(15);
    ASSERT_EQ(SequenceScript::Instance()->InstructionsCount(), before + 1) << "the program took no block";
  }

  // Presses the hint and adds the block it highlights, until it highlights none.
  void FollowTheHint() {
    for (int step = 0; step <= Tarnvale::PuzzleMode::GameControllerScript::ACTION_MAX; ++step) {
      PressHint();
      if (!Hint().Highlighted()) return;
      ExpectGlowOnItsBlock();
      EXPECT_FALSE(Hint().Marked().has_value()) << "a winnable program has no block to take out";
      DragFromTheHalo();
      EXPECT_FALSE(Hint().Highlighted().has_value()) << "the program changed";
      EXPECT_FALSE(Glow().ActiveInHierarchy());
    }
    FAIL() << "the hint never stopped";
  }

  std::vector<PuzzleActionType> shown;

 private:
  Engine::Subscriptions subscriptions_;
};

// The bulb comes after 60 s of an open board with no run, or at once after a lost run,
// and never on the guided first level.
TEST_F(PuzzleSceneHintTest, TheButtonIsOfferedAfterAMinuteIdleOrALostRunButNotBefore) {
  OpenReady(9);
  RunFrames(kIdleFrames - 60);
  EXPECT_FALSE(ButtonShown()) << "59 s";
  RunFrames(61);
  EXPECT_TRUE(ButtonShown()) << "60 s";

  Engine::Prefs::DeleteAll();
  OpenReady(9);
  RunFrames(kIdleFrames - 600);
  Play("Left");
  EXPECT_FALSE(ButtonShown()) << "50 s, then a run";
  RunToTheEnd();
  ASSERT_FALSE(EndLevelPopupPanelScript::Instance()->LastOpened().doubleButton);
  EXPECT_TRUE(ButtonShown()) << "after the lost run";

  Engine::Prefs::DeleteAll();
  OpenReady(1);
  RunFrames(kIdleFrames + 60);
  EXPECT_FALSE(ButtonShown()) << "the tutorial keeps its own guide";
}

// From an empty program, on a level of each of three regions, the child adds what the
// halo shows, one block at a time, and wins with three stars.
TEST_F(PuzzleSceneHintTest, FollowingTheHintFromAnEmptyProgramWinsWithThreeStars) {
  for (const int level : {5, 9, 17}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Engine::Prefs::DeleteAll();
    notices = {};
    shown.clear();
    OpenReady(level);
    RunFrames(kIdleFrames);
    ASSERT_TRUE(ButtonShown());
    FollowTheHint();
    EXPECT_EQ(ProgramTypes(), shown) << "each block added is the one the hint showed";
    PressPlay();
    RunToTheEnd();
    EXPECT_TRUE(EndLevelPopupPanelScript::Instance()->LastOpened().doubleButton);
    EXPECT_THAT(notices.levelWin, testing::ElementsAre(3));
  }
}

// Sixteen left turns can never put out level 9's fire: the hint crosses the first block
// no win can hold, keeps the halo for the block to put before it, and the blocks before
// the cross are still a start of a win.
TEST_F(PuzzleSceneHintTest, AHopelessProgramGetsTheBlockThatMustGoCrossed) {
  OpenReady(9);
  Build("Left,Left,Left,Left,Left,Left,Left,Left,Left,Left,Left,Left,Left,Left,Left,Left");
  RunFrames(kIdleFrames);
  ASSERT_EQ(SequenceScript::Instance()->InstructionsCount(), 16);
  PressHint();
  ASSERT_TRUE(Hint().Marked().has_value());
  const int marked = *Hint().Marked();
  EXPECT_TRUE(Mark().ActiveInHierarchy());
  EXPECT_EQ(Mark().Parent(), &SequenceScript::Instance()->Instruction(marked)->gameObject())
      << "the cross is on block " << marked + 1;
  ExpectGlowOnItsBlock();

  // A run clears the marks.
  PressPlay();
  EXPECT_FALSE(Hint().Marked().has_value());
  EXPECT_FALSE(Mark().ActiveInHierarchy());
  EXPECT_FALSE(Glow().ActiveInHierarchy());
  RunToTheEnd();
  TapPopupButton(kRepeatPopupButton);

  // Take out the crossed block and everything after it: what is left is a start the
  // hint can carry to a win.
  for (int i = SequenceScript::Instance()->InstructionsCount() - 1; i >= marked; --i) {
    const std::string name = "Program" + std::to_string(i + 1);
    ASSERT_TRUE(harness.RunUntil([&] { return TestSupport::TakesTheFinger(name); }, 120)) << name;
    const Engine::Vec2 from = CentreOf(name);
    pointer.DragPoints({from, CentreOf("Sky")}, 6);
    RunFrames(30);
  }
  ASSERT_EQ(SequenceScript::Instance()->InstructionsCount(), marked);
  FollowTheHint();
  PressPlay();
  RunToTheEnd();
  EXPECT_TRUE(EndLevelPopupPanelScript::Instance()->LastOpened().doubleButton);
}

}  // namespace
}  // namespace PuzzleScenes
