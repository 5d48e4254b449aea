// The puzzle scenes as the app builds them: what each level shows (the palette, the
// tutorial hint, the counters and their plates, the ground in its region's look), the
// names a script addresses, and the floors of the layout on every screen shape, with a
// full program in the grid and with the won popup open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PuzzleScenesFixture.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/HintScript.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/PuzzleBoardBuilder.h"
#include "scenes/PuzzleScene.h"
#include "shell/SceneObjectName.h"
#include "support/LayoutFloors.h"
#include "support/SceneObjects.h"

namespace PuzzleScenes {
namespace {

using Engine::GameObject;
using Tarnvale::SceneObjectName;
using Tarnvale::PuzzleMode::EndLevelPopupPanelScript;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::Scenes::ControlsBuilder;
using Tarnvale::Scenes::PuzzleBoardBuilder;
using Tarnvale::Scenes::PuzzleScene;

constexpr PuzzleActionType kMovements[] = {PuzzleActionType::Up, PuzzleActionType::Down, PuzzleActionType::Left,
                                           PuzzleActionType::Right};
constexpr const char* kWinLevel6 = "Up,Left,Up,Up,Right,Right,AirAttack";

int InScene(const std::string& name) { return TestSupport::ActiveObjectsNamed(name); }

// The buttons a child may press on every level, and the palette's blocks of the level.
std::vector<std::string> Buttons(bool attack) {
  std::vector<std::string> names = {SceneObjectName::HOME_BUTTON, ControlsBuilder::MUSIC_BUTTON,
                                    ControlsBuilder::TUTORIAL_BUTTON, kPlayButton, kRepeatButton};
  for (PuzzleActionType type : kMovements) names.push_back(PuzzleBoardBuilder::PaletteName(type));
  if (attack) names.push_back(PuzzleBoardBuilder::PaletteName(PuzzleActionType::AirAttack));
  return names;
}

class PuzzleSceneTest : public PuzzleScenesFixture {};

// What each level puts on the screen: the air attack from level 6 on, the hint on the
// first level alone, the fire counter from level 6 and the stars from level 4, each on
// its plate, and the ground of the level's size in its region's look.
TEST_F(PuzzleSceneTest, EachLevelShowsItsPaletteHintCountersAndGround) {
  struct Case {
    int level;
    bool attack, guide, counter, stars;
    const char* look;
  };
  const Case cases[] = {
      {1, false, true, false, false, "terreno-erba1"}, {3, false, false, false, false, "terreno-erba1"},
      {4, false, false, false, true, "terreno-erba1"}, {6, true, false, true, true, "terreno-sabbia1"},
      {11, true, false, true, true, "terreno-terra1"}, {20, true, false, true, true, "terreno-neve1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenReady(c.level);
    EXPECT_EQ(InScene(PuzzleBoardBuilder::PaletteName(PuzzleActionType::AirAttack)), c.attack ? 1 : 0);
    for (PuzzleActionType type : kMovements)
      EXPECT_EQ(PaletteBlock(type).IsEnabled(), !c.guide || type == PuzzleActionType::Up)
          << "the guide first wants the forward block";
    EXPECT_EQ(InScene(PuzzleBoardBuilder::GUIDE_NAME), c.guide ? 1 : 0);
    if (c.guide) {
      EXPECT_FLOAT_EQ(Object(PuzzleBoardBuilder::GUIDE_NAME).GetComponent<Engine::CanvasGroup>()->alpha, 1)
          << "faded in with the blocks";
    }
    EXPECT_EQ(InScene("FireCounterPlate"), c.counter ? 1 : 0);
    EXPECT_EQ(InScene("StarsPlate"), c.stars ? 1 : 0);
    const GroundScript& ground = *GroundScript::Instance();
    EXPECT_EQ(ground.GroundElements().size(), GameInfo::IsLevelSmall(c.level) ? 19u : 37u);
    const Engine::Slot* look = ground.Tile(GameInfo::StartingTile())->terrainSkel->FindSlot("terreno");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->GetAttachment()->name, c.look);
  }
}

// A script finds an object by its name, so each name it may use is on one active object
// at a time: the buttons of the open popup too, and none of a closed one.
TEST_F(PuzzleSceneTest, EachNameAScriptAddressesIsOnOneActiveObject) {
  OpenReady(6);
  Build("Up,Left,Up");
  std::vector<std::string> names = Buttons(true);
  names.insert(names.end(), {kProgramArea, kConfirmButton, "Program1", "Program2", "Program3"});
  for (const std::string& name : names) EXPECT_EQ(InScene(name), 1) << name;
  for (const char* absent : {"Program4", kNextButton, kRepeatPopupButton}) EXPECT_EQ(InScene(absent), 0) << absent;

  PressPlay();  // the fire still burns at the end
  RunToTheEnd();
  EXPECT_EQ(InScene(kRepeatPopupButton), 1) << "the lost popup's";
  EXPECT_EQ(InScene(kNextButton), 0);
  TapPopupButton(kRepeatPopupButton);
  EXPECT_EQ(InScene(kRepeatPopupButton), 0) << "closed, the popup's button has its own name again";

  Engine::Prefs::DeleteAll();
  OpenReady(6);
  PlayToTheEnd(kWinLevel6);
  EXPECT_EQ(InScene(kRepeatPopupButton), 1) << "the won popup's";
  EXPECT_EQ(InScene(kNextButton), 1);
}

struct Shape {
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class PuzzleShapeTest : public PuzzleScenesFixture, public testing::WithParamInterface<Shape> {};

// A full program on the big ground: every button and every block a child needs is on
// screen, large enough, uncovered and clear of the others, and every text readable.
TEST_P(PuzzleShapeTest, AFullProgramKeepsTheFloors) {
  OpenReady(16, GetParam().width, GetParam().height);
  Build("Up,Up,Up,Up,Left,Left,Left,Left,Right,Right,Right,Right,AirAttack,AirAttack,AirAttack,AirAttack");
  // A minute on, the hint's bulb has joined the top bar.
  RunFrames(static_cast<int>(Tarnvale::PuzzleMode::HintScript::IDLE_SECONDS * 60));
  std::vector<std::string> names = Buttons(true);
  names.push_back(PuzzleScene::HINT_BUTTON);
  for (int i = 1; i <= 16; ++i) names.push_back("Program" + std::to_string(i));
  TestSupport::ExpectButtonsWithinTheFloors(names);
  TestSupport::ExpectTextsWithinTheFloors();
}

// The won popup over the small ground, and its goal lines.
TEST_P(PuzzleShapeTest, TheWonPopupKeepsTheFloors) {
  OpenReady(6, GetParam().width, GetParam().height);
  PlayToTheEnd(kWinLevel6);
  RunFrames(30);
  TestSupport::ExpectButtonsWithinTheFloors({kRepeatPopupButton, kNextButton});
  TestSupport::ExpectTextsWithinTheFloors();
  EXPECT_TRUE(EndLevelPopupPanelScript::Instance()->IsOpen());
}

// Narrower than 16:9 the top bar has no room for the hint's bulb beside the tutorial
// button: it sits on the bottom bar instead, as far from the bar's centre as it was
// from the top bar's. At 16:9 and wider it stays on the top bar.
TEST_P(PuzzleShapeTest, TheHintBulbLeavesTheTopBarOnNarrowScreens) {
  const Shape shape = GetParam();
  OpenReady(3, shape.width, shape.height);
  RunFrames(static_cast<int>(Tarnvale::PuzzleMode::HintScript::IDLE_SECONDS * 60) + 10);  // the bulb pops in
  GameObject& bulb = Object(PuzzleScene::HINT_BUTTON);
  if (shape.width * 9 < shape.height * 16) {
    EXPECT_EQ(bulb.Parent()->Name(), "BottomBar");
  } else {
    EXPECT_EQ(bulb.Parent()->Name(), "Hint") << "the hint's own group";
    EXPECT_EQ(bulb.Parent()->Parent()->Name(), "TopBar");
  }
  EXPECT_EQ(bulb.GetComponent<Engine::RectTransform>()->anchoredPosition, (Engine::Vec2{545, 0}));
}

INSTANTIATE_TEST_SUITE_P(Screens, PuzzleShapeTest,
                         testing::Values(Shape{1920, 1080}, Shape{2340, 1080}, Shape{2160, 1080}, Shape{1280, 800},
                                         Shape{1024, 768}));

}  // namespace
}  // namespace PuzzleScenes
