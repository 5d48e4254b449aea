// The end of a puzzle level, driven through the real ground: won or lost, the stars of a
// won level and the goal lines that explain them, the progress written to the store,
// and what each button of the end-of-level popup leads to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PuzzleSceneRig.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "modes/puzzle/DoubleButtonEndLevelPopupScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/ShieldScript.h"
#include "modes/puzzle/SingleButtonEndLevelPopupScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextControllerScript.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::StateControllerScript;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::Scenes::PopupBuilder;
using Tarnvale::Scenes::PuzzlePopupBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEndDelay = 21;  // 0.35 s

// Programs that win their level, found with the command-line tool.
constexpr const char* kWinLevel2 = "URUUU";
constexpr const char* kWinLevel6 = "ULUURRA";       // 7 blocks, no burn
constexpr const char* kWinLevel12 = "ULUURARA";     // 8 blocks, no burn
constexpr const char* kLoseLevel12 = "ULUURULLLL";  // four burns

std::string Single(const char* part) { return PopupBuilder::PartName(PuzzlePopupBuilder::SINGLE_POPUP, part); }
std::string Double(const char* part) { return PopupBuilder::PartName(PuzzlePopupBuilder::DOUBLE_POPUP, part); }

class PuzzleLevelEndTest : public PuzzleSceneFixture {
 protected:
  // Plays the program and checks that no new run could start while its popup was on
  // the way: the frame of the end of the run, or -1.
  std::int64_t PlayChecked(const Program& program) {
    std::int64_t ended = -1;
    Engine::Subscriptions ends;
    ends.Add(GroundScript::LastActionExecuted, [&] { ended = Now(); });
    ends.Add(Tarnvale::PuzzleMode::ShieldScript::LifeEnded, [&] { ended = Now(); });
    TheProgram().Run(program);
    if (!harness.RunUntil([&] { return ended >= 0; }, 60 * 120)) return -1;
    EXPECT_FALSE(TouchOn());
    RunFrames(kEndDelay - 1);
    EXPECT_FALSE(EndPanel().IsOpen());
    EXPECT_FALSE(TouchOn());
    RunFrames(1);
    EXPECT_TRUE(EndPanel().IsOpen()) << "0.35 s after the end of the run";
    EXPECT_TRUE(TouchOn()) << "the popup takes taps";
    return ended;
  }
  static int Stored(const char* key, int fallback = 0) { return Engine::Prefs::GetInt(key, fallback); }
  static int StoredStars(int level) { return StateControllerScript::GetLevelStar(level); }
};

// The third line tells what three stars take: on level 12 that is fewer than nine
// blocks without a burn. Eight blocks with a burn are rated two stars, as the line says.
TEST_F(PuzzleLevelEndTest, Level12RatesTheBlocksAndTheBurnsOfAWonRun) {
  struct Case {
    const char* program;
    bool burn;
    int stars;
  };
  const Case cases[] = {
      {kWinLevel12, false, 3},
      {kWinLevel12, true, 2},
      {"ULUURARALR", false, 2},   // 10 blocks: two turns after the last fire went out
      {"ULUURARALRL", false, 1},  // 11 blocks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + (c.burn ? " with a burn" : ""));
    Engine::Prefs::DeleteAll();
    notices = {};
    OpenReady(12);
    const std::size_t positive = Heard("positivePopup");
    if (c.burn) {
      // No eight-block program wins with a burn: the shield takes a hit as the ground
      // reports one, while the dragon flies.
      TheProgram().Run(Blocks(c.program));
      RunFrames(10);
      GroundScript::Damage.Raise();
      ASSERT_TRUE(harness.RunUntil([] { return EndPanel().IsOpen(); }, 60 * 120));
    } else {
      ASSERT_GE(PlayChecked(Blocks(c.program)), 0);
    }
    EXPECT_EQ(Tarnvale::PuzzleMode::ShieldScript::Instance()->Life(), c.burn ? 1 : 0);
    EXPECT_THAT(notices.levelWin, ElementsAre(c.stars));
    EXPECT_EQ(StoredStars(12), c.stars);
    EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 13);
    EXPECT_EQ(Heard("positivePopup"), positive + 1);

    auto& popup = *EndPanel().doubleEndLevelPopup;
    EXPECT_EQ(popup.StarsNumber, c.stars);
    EXPECT_EQ(TextOf(Double("Title")), "WELL DONE!");
    EXPECT_EQ(TextOf(Double("Subtitle")), "");
    EXPECT_EQ(TextOf(Double("Goals")), "GOALS");
    EXPECT_EQ(TextOf(Double("Message")),
              "1 star: 11 blocks or more\n2 stars: fewer than 11 blocks\n3 stars: fewer than 9 blocks, with no burns");
    EXPECT_EQ(Shown(kRepeatButton, "tasto"), "ripeti");
    EXPECT_EQ(Shown(kNextButton, "tasto"), "successivo");
    EXPECT_EQ(Shown(kNextButton, "bagliore"), "successivo-bagliore");
  }
}

// The goal lines: the third one asks for no burns on every level rated by its fires,
// and only for few blocks on the rated goal levels.
TEST_F(PuzzleLevelEndTest, TheThirdGoalLineNamesTheBurnsOnEveryFireLevel) {
  for (int level = 4; level <= GameInfo::LAST_LEVEL; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    GameInfo::SetLevel(level);
    const char* third = level <= 5 ? "PU30" : "PU31";
    EXPECT_THAT(Tarnvale::PuzzleMode::GameControllerScript::GoalCodes(), ElementsAre("PU28", "PU29", third));
  }
}

TEST_F(PuzzleLevelEndTest, ALevelWithoutStarsUnlocksTheNextOneAndKeepsNoRecord) {
  OpenReady(2);
  ASSERT_GE(PlayChecked(Blocks(kWinLevel2)), 0);
  auto& popup = *EndPanel().doubleEndLevelPopup;
  EXPECT_EQ(popup.StarsNumber, 0);
  EXPECT_EQ(TextOf(Double("Title")), "WELL DONE!");
  EXPECT_EQ(TextOf(Double("Subtitle")), "The dragon reached the goal. Great job!");
  EXPECT_EQ(TextOf(Double("Goals")), "") << "no goal box";
  EXPECT_EQ(TextOf(Double("Message")), "");
  EXPECT_THAT(notices.levelWin, IsEmpty());
  EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 3);
  EXPECT_FALSE(Engine::Prefs::HasKey(StateControllerScript::LevelStarKey(2)));
  EXPECT_EQ(Heard("positivePopup"), 1u);
}

TEST_F(PuzzleLevelEndTest, AFireStillBurningLosesTheLevelAndItsButtonReplaysIt) {
  OpenReady(9);
  ASSERT_GE(PlayChecked(Blocks("L")), 0);
  EXPECT_EQ(Tarnvale::PuzzleMode::FireCounterScript::Instance()->FireCount(), 1);
  EXPECT_EQ(Tarnvale::PuzzleMode::ShieldScript::Instance()->Life(), 0) << "unhurt";
  EXPECT_EQ(TextOf(Single("Title")), "OH NO!");
  EXPECT_EQ(TextOf(Single("Subtitle")), "Not all the fires are out. Try again!");
  EXPECT_EQ(TextOf(Single("Goals")), "");
  EXPECT_EQ(Shown(kRepeatButton, "tasto"), "ripeti");
  EXPECT_EQ(Heard("negativePopup"), 1u);
  EXPECT_EQ(Heard("positivePopup"), 0u);
  EXPECT_THAT(notices.levelWin, IsEmpty());
  EXPECT_EQ(StateControllerScript::GetMaxUnlockedLevel(), 1);

  RunFrames(kFade);
  const std::size_t clicks = Heard("click");
  Tap(kRepeatButton);
  EXPECT_THAT(notices.replayLevel, ElementsAre(Now()));
  EXPECT_EQ(Heard("click"), clicks + 1);
  EXPECT_FALSE(EndPanel().IsOpen());
  EXPECT_THAT(notices.resetLevel, IsEmpty()) << "the program stays";
  EXPECT_EQ(TheProgram().InstructionsCount(), 1);
}

TEST_F(PuzzleLevelEndTest, TheShieldsEndLosesTheLevelWithItsOwnReason) {
  OpenReady(12);
  ASSERT_GE(PlayChecked(Blocks(kLoseLevel12)), 0);
  EXPECT_EQ(TextOf(Single("Title")), "OH NO!");
  EXPECT_EQ(TextOf(Single("Subtitle")), "The dragon got burnt too many times. Try again!");
  EXPECT_EQ(Heard("negativePopup"), 1u);
  EXPECT_THAT(notices.levelWin, IsEmpty());
}

TEST_F(PuzzleLevelEndTest, NextLeadsToTheFollowingLevelInTheSceneOfItsSize) {
  struct Case {
    int level;
    const char* program;
    const char* scene;
    int next;
    const char* rightButton;
  };
  const Case cases[] = {
      {9, "ULURURA", Tarnvale::SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME, 10, "successivo"},
      {10, "DLLUURA", Tarnvale::SceneObjectName::PUZZLE_MODE_SCENE_NAME, 11, "successivo"},
      {20, "ULALDDRARARRA", Tarnvale::SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, 20, "conferma"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    notices = {};
    OpenReady(c.level);
    PlayToTheEnd(Blocks(c.program));
    ASSERT_EQ(notices.levelWin.size(), 1u);
    EXPECT_EQ(Shown(kNextButton, "tasto"), c.rightButton);
    RunFrames(kFade);
    Tap(kNextButton);
    EXPECT_THAT(notices.nextLevel, ElementsAre(Now()));
    EXPECT_FALSE(TouchOn());
    EXPECT_EQ(StateControllerScript::GetCurrentLevel(), c.next);
    RunUntilScene(c.scene);
    if (c.next != c.level) {
      EXPECT_EQ(GameInfo::Level(), c.next) << "the new scene plays the next level";
    }
  }
}

// After a win the repeat opens the level's two-page popup again over a background that is
// dark at once; the fires stay out until it has been closed, and come back 0.5 s later.
TEST_F(PuzzleLevelEndTest, RepeatingLevel6AfterAWinReopensItsPopupAndRelightsTheFiresOnceItCloses) {
  OpenReady(6);
  PlayToTheEnd(Blocks(kWinLevel6));
  ASSERT_THAT(notices.levelWin, ElementsAre(3));
  RunFrames(kFade);
  std::vector<std::int64_t> relit;
  auto s = GroundScript::RestartAfterReset.Subscribe([&] { relit.push_back(Now()); });

  Tap(kRepeatButton);
  EXPECT_THAT(notices.replayAndReset, ElementsAre(Now()));
  EXPECT_THAT(notices.resetLevel, ElementsAre(false));
  EXPECT_EQ(BackgroundAlpha(PuzzlePopupBuilder::END_LEVEL_POPUP), 0.0f);
  EXPECT_FLOAT_EQ(BackgroundAlpha(PuzzlePopupBuilder::TUTORIAL_POPUP), 0.5f) << "dark at once";
  ASSERT_TRUE(TutorialPanel().IsOpen());
  EXPECT_EQ(TextOf(PopupBuilder::PartName(PuzzlePopupBuilder::TUTORIAL_POPUP, "Subtitle")),
            Tarnvale::TextControllerScript::Instance()->GetTextFromName("PU33"))
      << "from its first page";
  EXPECT_EQ(Controller().TutorialActionCount(), 0);
  EXPECT_EQ(TheProgram().InstructionsCount(), 0);

  RunFrames(3 * Engine::Headless::Harness::kFrameRate);
  EXPECT_THAT(relit, IsEmpty());
  EXPECT_EQ(Tarnvale::PuzzleMode::FireCounterScript::Instance()->FireCount(), 0);
  CloseTutorialPopup();
  const std::int64_t closed = Now();
  EXPECT_THAT(notices.restartFire, ElementsAre(closed));
  RunFrames(60);
  EXPECT_THAT(relit, ElementsAre(closed + 30));
  EXPECT_EQ(Tarnvale::PuzzleMode::FireCounterScript::Instance()->FireCount(), 1);
}

// The store keeps the best result of a level, and so does the display: a repeat won with
// fewer stars shows the better one still.
TEST_F(PuzzleLevelEndTest, TheBestStarResultStaysAcrossARepeatWithFewerStars) {
  OpenReady(12);
  PlayToTheEnd(Blocks(kWinLevel12));
  EXPECT_THAT(StarDisplay(), ElementsAre(kActiveStar, kActiveStar, kActiveStar));
  RunFrames(kFade);
  std::int64_t relit = -1;
  auto s = GroundScript::RestartAfterReset.Subscribe([&] { relit = Now(); });
  Tap(kRepeatButton);
  EXPECT_THAT(notices.resetLevel, ElementsAre(true)) << "level 12 has no start popup";
  ASSERT_TRUE(harness.RunUntil([&] { return relit >= 0; }, 120));

  PlayToTheEnd(Blocks("ULUURARALRL"));
  EXPECT_THAT(notices.levelWin, ElementsAre(3, 1));
  EXPECT_EQ(StoredStars(12), 3);
  EXPECT_THAT(StarDisplay(), ElementsAre(kActiveStar, kActiveStar, kActiveStar));
}

TEST_F(PuzzleLevelEndTest, TheStarDisplayStartsFromTheRecordAndShowsOnlyABetterResult) {
  StateControllerScript::SetLevelStar(4, 2);
  OpenReady(4);
  EXPECT_THAT(StarDisplay(), ElementsAre(kActiveStar, kActiveStar, kInactiveStar));
  PlayToTheEnd(Blocks("URUULULRL"));  // 9 blocks: one star
  ASSERT_THAT(notices.levelWin, ElementsAre(1));
  EXPECT_THAT(StarDisplay(), ElementsAre(kActiveStar, kActiveStar, kInactiveStar));
  EXPECT_EQ(StoredStars(4), 2);

  RunFrames(kFade);
  Tap(kRepeatButton);
  CloseTutorialPopup();
  PlayToTheEnd(Blocks("URUULU"));  // 6 blocks: three stars
  ASSERT_THAT(notices.levelWin, ElementsAre(1, 3));
  EXPECT_THAT(StarDisplay(), ElementsAre(kActiveStar, kActiveStar, kActiveStar));
  EXPECT_EQ(StoredStars(4), 3);
}

TEST_F(PuzzleLevelEndTest, LevelsWithoutStarsShowNoStarDisplay) {
  Open(2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Object(StarImageName(i)).GetComponent<Engine::Image>()->color.a, 0.0f) << i;
}

}  // namespace
}  // namespace PuzzleSceneTest
