// Puzzle levels played through the real scenes, as a child plays them: the start popup
// closed with its button, the blocks dragged from the palette into the program, play
// pressed, and the end of the level with its stars, its record in the store and what
// its popup's buttons lead to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleScenesFixture.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/blocks/LocalPosition.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "scenes/PuzzleScene.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"

namespace PuzzleScenes {
namespace {

using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::PuzzleMode::EndLevelPopupPanelScript;
using Tarnvale::PuzzleMode::FireCounterScript;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::PuzzleMode::SequenceScript;
using Tarnvale::PuzzleMode::ShieldScript;
using Tarnvale::PuzzleMode::TutorialPopupPanelScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using Tarnvale::Scenes::PuzzleScene;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Winning programs found by a search over the ground's rules (see the level table test).
constexpr const char* kWinLevel2 = "Up,Right,Up,Up,Up";
constexpr const char* kWinLevel6 = "Up,Left,Up,Up,Right,Right,AirAttack";
constexpr const char* kWinLevel10 = "Down,Left,Left,Up,Up,Right,AirAttack";
constexpr const char* kWinLevel12 = "Up,Left,Up,Up,Right,AirAttack,Right,AirAttack";  // 8 blocks, no burn
constexpr const char* kWinLevel20 =
    "Up,Left,AirAttack,Left,Down,Down,Right,AirAttack,Right,AirAttack,Right,Right,AirAttack";

class PuzzleScenarioTest : public PuzzleScenesFixture {
 protected:
  static const EndLevelPopupPanelScript::Contents& Shown() {
    return EndLevelPopupPanelScript::Instance()->LastOpened();
  }
  static int Stored(const std::string& key) { return Engine::Prefs::GetInt(key, -1); }
  static std::size_t Heard(const std::string& clip) {
    return Engine::Headless::Loudspeaker::Current().SoundsOf(clip).size();
  }
  // The stars of the record beside the ground that are lit.
  static int RecordShown() {
    int lit = 0;
    for (int i = 1; i <= 3; ++i)
      lit +=
          Object("Star" + std::to_string(i)).GetComponent<Engine::Image>()->sprite == PuzzleScene::ACTIVE_STAR_SPRITE;
    return lit;
  }
  // The stars of the won popup that have come alive; the others wait frozen.
  static int PopupStarsLit() {
    int lit = 0;
    for (int i = 1; i <= 3; ++i)
      lit += Object(PuzzlePopupBuilder::StarName(PuzzlePopupBuilder::DOUBLE_POPUP, i))
                 .GetComponent<Engine::Figure>()
                 ->timeScale > 0;
    return lit;
  }
  static std::string TitleShown(const char* box) {
    return Object(PopupBuilder::PartName(box, "Title")).GetComponent<Engine::Text>()->text;
  }
};

// Fewer than nine blocks earn three stars without a burn and two with one; ten, two;
// eleven, one.
// No eight-block program wins level 12 with a burn (the search over its rules finds
// none), so the shield takes the burn the ground reports while the dragon flies.
TEST_F(PuzzleScenarioTest, Level12RatesTheBlocksAndTheBurnsOfAWonRun) {
  struct Case {
    std::string program;
    bool burn;
    int stars;
  };
  const Case cases[] = {
      {kWinLevel12, false, 3},
      {kWinLevel12, true, 2},
      {std::string(kWinLevel12) + ",Left,Right", false, 2},
      {std::string(kWinLevel12) + ",Left,Right,Left", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + (c.burn ? " with a burn" : ""));
    Engine::Prefs::DeleteAll();
    notices = {};
    OpenReady(12);
    const std::size_t chimes = Heard("star");
    Play(c.program);
    if (c.burn) {
      RunFrames(10);
      GroundScript::Damage.Raise();
    }
    RunToTheEnd();
    EXPECT_EQ(ShieldScript::Instance()->Life(), c.burn ? 1 : 0);
    EXPECT_TRUE(Shown().doubleButton);
    EXPECT_EQ(Shown().stars, c.stars);
    EXPECT_THAT(Shown().goals, ElementsAre("PU28", "PU29", "PU31"));
    EXPECT_THAT(notices.levelWin, ElementsAre(c.stars));
    EXPECT_EQ(StateControllerScript::GetLevelStar(12), c.stars);
    EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 13);
    EXPECT_EQ(RecordShown(), c.stars) << "the record beside the ground follows the win";
    RunFrames(120);
    EXPECT_EQ(PopupStarsLit(), c.stars);
    EXPECT_EQ(Heard("star"), chimes + c.stars) << "each lit star chimes";
  }
}

// A level without stars: the popup says well done without any, the next level opens,
// and no record is written.
TEST_F(PuzzleScenarioTest, Level2WonUnlocksLevel3WithoutAStarRecord) {
  OpenReady(2);
  PlayToTheEnd(kWinLevel2);
  EXPECT_TRUE(Shown().doubleButton);
  EXPECT_EQ(Shown().title, "PU11");
  EXPECT_EQ(Shown().subtitle, "PU12");
  EXPECT_EQ(Shown().stars, 0);
  EXPECT_THAT(Shown().goals, IsEmpty());
  EXPECT_THAT(notices.levelWin, IsEmpty());
  EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 3);
  EXPECT_EQ(Stored(StateControllerScript::LevelStarKey(2)), -1);
  EXPECT_EQ(GroundScript::Instance()->CurrentTileIndex(), GameInfo::GoalTile());
}

// The dragon unhurt, one forest still burning: lost, and its button replays the level
// with the program kept.
TEST_F(PuzzleScenarioTest, Level9EndingWithAFireBurningIsLost) {
  OpenReady(9);
  PlayToTheEnd("Left");
  EXPECT_EQ(ShieldScript::Instance()->Life(), 0);
  EXPECT_EQ(FireCounterScript::Instance()->FireCount(), 1);
  EXPECT_FALSE(Shown().doubleButton);
  EXPECT_EQ(Shown().title, "PU13");
  EXPECT_EQ(Shown().subtitle, "PU14");
  EXPECT_THAT(notices.levelLost, ElementsAre("PU14"));
  EXPECT_EQ(TitleShown(PuzzlePopupBuilder::SINGLE_POPUP), "OH NO!");
  EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 9);

  TapPopupButton(kRepeatPopupButton);
  EXPECT_EQ(notices.replayLevel.size(), 1u);
  EXPECT_FALSE(EndLevelPopupPanelScript::Instance()->IsOpen());
  EXPECT_EQ(ProgramTypes(), Blocks("Left")) << "a replay keeps the program";
}

// "Next" moves the store on and loads the scene of the next level's size; after the
// last level it leads to the level menu.
TEST_F(PuzzleScenarioTest, NextLeadsToTheFollowingLevelAndAfterTheLastToTheLevelMenu) {
  OpenReady(10);
  PlayToTheEnd(kWinLevel10);
  TapPopupButton(kNextButton);
  RunUntilScene(SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  RunFrames(1);
  EXPECT_EQ(GameInfo::Level(), 11);
  EXPECT_EQ(StateControllerScript::GetCurrentLevel(), 11);
  EXPECT_EQ(GroundScript::Instance()->GroundElements().size(), 37u);
  EXPECT_TRUE(TutorialPopupPanelScript::Instance()->IsOpen()) << "level 11 explains its many fires first";

  // What is asked for is the level menu by its name; the menu itself is not under test,
  // so an empty scene stands in for it.
  Engine::Scenes::Register(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, [] {});
  OpenReady(20);
  PlayToTheEnd(kWinLevel20);
  TapPopupButton(kNextButton);
  RunUntilScene(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME);
  EXPECT_THAT(Engine::Log::Lines(), Contains(std::string("SCENE: change to scene: PuzzleLevelMenu")));
  EXPECT_EQ(StateControllerScript::GetCurrentLevel(), 20);
  EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 21);
}

// Repeating level 6 after a win opens its two-page popup again over a background dark
// at once; the program is gone and the fires come back 0.5 s after the popup closes.
TEST_F(PuzzleScenarioTest, RepeatingLevel6AfterAWinStartsItOverBehindItsPopup) {
  OpenReady(6);
  PlayToTheEnd(kWinLevel6);
  ASSERT_EQ(Shown().stars, 3);
  TapPopupButton(kRepeatPopupButton);
  EXPECT_THAT(notices.resetLevel, ElementsAre(false));
  auto& tutorial = *TutorialPopupPanelScript::Instance();
  EXPECT_TRUE(tutorial.IsOpen());
  EXPECT_FLOAT_EQ(Object(PopupBuilder::BackgroundName(PuzzlePopupBuilder::TUTORIAL_POPUP))
                      .GetComponent<Engine::CanvasGroup>()
                      ->alpha,
                  0.5f)
      << "as dark as a popup's background gets, at once";
  RunFrames(12);
  EXPECT_EQ(TitleShown(PuzzlePopupBuilder::TUTORIAL_POPUP), "FIRE!") << "from its first page";
  EXPECT_EQ(SequenceScript::Instance()->InstructionsCount(), 0);
  EXPECT_EQ(FireCounterScript::Instance()->FireCount(), 0);

  CloseStartPopup();
  ASSERT_EQ(notices.restartFire.size(), 1u);
  const std::int64_t closed = notices.restartFire[0];
  harness.RunUntil([&] { return Now() == closed + 29; });
  EXPECT_EQ(FireCounterScript::Instance()->FireCount(), 0);
  RunFrames(1);
  EXPECT_EQ(FireCounterScript::Instance()->FireCount(), 1) << "0.5 s after the popup closed";
}

// Held over the third block of five, a block from the palette opens a gap there, the
// three blocks from the third on moving one cell on; let go, it lands in the gap.
TEST_F(PuzzleScenarioTest, ABlockHeldOverTheThirdOfFiveOpensAGapThereAndLandsInIt) {
  OpenReady(6);
  Build("Up,Up,Up,Up,Up");
  Block& left = PaletteBlock(PuzzleActionType::Left);
  const Engine::Vec2 from = left.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
  const Engine::Vec2 third = CellPoint(2);
  // Up the column of the third cell from below: the finger crosses no other block.
  pointer.PressAt(from);
  for (const Engine::Vec2 leg : {Engine::Vec2{third.x, from.y}, third}) {
    const Engine::Vec2 start = pointer.Position();
    for (int step = 1; step <= 6; ++step) pointer.MoveToPoint(start + (leg - start) * (static_cast<float>(step) / 6));
  }
  RunFrames(15);
  for (int i = 2; i < 5; ++i) {
    const auto* block = SequenceScript::Instance()->Instruction(i);
    EXPECT_EQ(block->Index(), i + 1);
    const Engine::Vec2 at = Tarnvale::GetLocalPosition(*block->GetComponent<Engine::RectTransform>());
    EXPECT_NEAR(at.x, SequenceScript::Instance()->CellPosition(i + 1).x, 0.01f) << i;
    EXPECT_NEAR(at.y, SequenceScript::Instance()->CellPosition(i + 1).y, 0.01f) << i;
  }
  pointer.Release();
  RunFrames(15);
  EXPECT_EQ(ProgramTypes(), Blocks("Up,Up,Left,Up,Up,Up"));
  EXPECT_EQ(Object("Program3").GetComponent<Block>()->actionType, PuzzleActionType::Left);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(SequenceScript::Instance()->Instruction(i)->Name(), "Program" + std::to_string(i + 1));
}

// The guided first level takes only the block its path asks for next: the others do
// not lift, and the program stays as it was.
TEST_F(PuzzleScenarioTest, Level1sTutorialRefusesABlockItDoesNotAskFor) {
  OpenReady(1);
  const auto tryToAdd = [&](PuzzleActionType type) {
    const int before = SequenceScript::Instance()->InstructionsCount();
    const Engine::Vec2 from = PaletteBlock(type).GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    const Engine::Vec2 cell = CellPoint(before);
    pointer.DragPoints({from, {cell.x, from.y}, cell}, 6);
    RunFrames(15);
    return SequenceScript::Instance()->InstructionsCount() > before;
  };
  EXPECT_FALSE(tryToAdd(PuzzleActionType::Left));
  EXPECT_FALSE(tryToAdd(PuzzleActionType::Down));
  EXPECT_TRUE(tryToAdd(PuzzleActionType::Up));
  EXPECT_TRUE(tryToAdd(PuzzleActionType::Up));
  EXPECT_FALSE(tryToAdd(PuzzleActionType::Up)) << "the path turns now";
  EXPECT_TRUE(tryToAdd(PuzzleActionType::Left));
  EXPECT_EQ(ProgramTypes(), Blocks("Up,Up,Left"));
}

}  // namespace
}  // namespace PuzzleScenes
