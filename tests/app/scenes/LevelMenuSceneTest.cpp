// The puzzle level menu as the app builds it, driven through the harness at 60 Hz: what
// a fresh store, a store part of the way and a store with every level won show; paging
// between the regions; choosing a level; the way home; and the screen shapes with the
// floors of the layout on each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/menus/LevelMenuRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/RegionParentScript.h"
#include "modes/puzzle/GameInfo.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/SceneList.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/LayoutFloors.h"

namespace MenusTest {
namespace {

using Engine::Headless::Device;
using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::StateControllerScript;
using Tarnvale::PuzzleMode::GameInfo;
using Tarnvale::Scenes::LevelMenuScene;
using testing::ElementsAre;

constexpr float kSmallestMenuButton = 120;
// A level's number shows 0.3 s into its appearance, when the next level starts. A figure
// started in a frame advances in it already: the first number shows 17 frames after the
// first frame, and the next level, started during the figures' turn of that frame,
// shows its number 17 frames after that.
constexpr int kNumberFrames = 17;
// Long enough for a region's five levels to appear and their numbers to fade in.
constexpr double kRegionAppears = 2.0;
const std::vector<std::string> kNoStars = {"", "", ""};

std::string ButtonName(int level) { return std::to_string(level); }

class LevelMenuSceneTest : public LevelMenuFixture {
 protected:
  LevelMenuSceneTest() : LevelMenuFixture(Assets::App) {}
  void RegisterScenes() override { Tarnvale::Scenes::RegisterScenes(); }

  // Opens the menu on a store whose highest unlocked level is `maxLevel`, with `stars`
  // earned, and runs until the whole region on screen has appeared.
  void OpenShowing(int maxLevel, const std::map<int, int>& stars = {}, int width = 1920, int height = 1080) {
    for (const auto& [level, s] : stars) StateControllerScript::SetLevelStar(level, s);
    Device::SetScreenSize(width, height);
    OpenMenuReady(maxLevel);
    harness.RunSeconds(kRegionAppears);
  }
  // Pages with the arrow and runs until the new region has appeared.
  void Page(const char* arrow) {
    pointer.Tap(arrow);
    harness.RunSeconds(Tarnvale::PuzzleLevelMenu::RegionParentScript::MOVING_TIME + kRegionAppears);
  }
  static Engine::Color Tint(int region) {
    return Find<Engine::Image>(LevelMenuScene::Regions()[static_cast<std::size_t>(region)].object).color;
  }
  // What a level button shows: its number, its padlock or nothing yet.
  static std::string Face(int level) {
    if (!Shown(ButtonFigure(level), Tarnvale::PuzzleLevelMenu::LevelButtonScript::LOCK_SLOT).empty()) return "locked";
    return NumberAlpha(level) == 1 ? Find<Engine::Text>(NumberName(level)).text : "";
  }
  static std::vector<std::string> Faces(int from, int to) {
    std::vector<std::string> out;
    for (int level = from; level <= to; ++level) out.push_back(Face(level));
    return out;
  }
  // The stars a child sees for a won level: earned ones bright, the rest pale; none on a
  // level that is not rated.
  static std::vector<std::string> StarsFor(int level, int earned) {
    if (!GameInfo::IsLevelWithPoint(level)) return kNoStars;
    std::vector<std::string> out;
    for (int b = 1; b <= 3; ++b) out.push_back(b <= earned ? "earned" : "empty");
    return out;
  }
};

TEST_F(LevelMenuSceneTest, AFreshStoreShowsThePlateauWithItsFirstLevelOpenAndTheRestLocked) {
  LevelMenuNotices notices;
  OpenMenu(1);
  const std::int64_t first = Frame();
  EXPECT_FALSE(TouchOn());
  harness.RunSeconds(0.5 + kRegionAppears);
  EXPECT_FLOAT_EQ(StripX(), Strip().plateauX);
  EXPECT_EQ(Header(), "THE PLATEAU 0/5");
  EXPECT_THAT(Faces(1, 5), ElementsAre("1", "locked", "locked", "locked", "locked"));
  EXPECT_EQ(Stars(1), kNoStars) << "the first level is not rated";
  // The levels come in one after the other, each as the one before shows its number.
  EXPECT_THAT(notices.Of("NumberAppear"), ElementsAre(std::to_string(first + kNumberFrames) + " NumberAppear 1",
                                                      std::to_string(first + 2 * kNumberFrames) + " NumberAppear 2",
                                                      std::to_string(first + 3 * kNumberFrames) + " NumberAppear 3",
                                                      std::to_string(first + 4 * kNumberFrames) + " NumberAppear 4",
                                                      std::to_string(first + 5 * kNumberFrames) + " NumberAppear 5"));
  EXPECT_FLOAT_EQ(ArrowAlpha(kLeftArrow), 0);
  EXPECT_FLOAT_EQ(ArrowAlpha(kRightArrow), 0);
  EXPECT_FALSE(Arrow(kLeftArrow).IsButtonEnabled());
  EXPECT_FALSE(Arrow(kRightArrow).IsButtonEnabled());
  EXPECT_EQ(Tint(0), Engine::Color::White());
  for (int region = 1; region < 4; ++region) EXPECT_EQ(Tint(region), LevelMenuScene::DISABLED_REGION) << region;
  EXPECT_TRUE(Button(1).IsButtonEnabled());
  EXPECT_FALSE(Button(2).IsButtonEnabled());
}

// Levels 1 to 6 won, level 7 the next to play: the menu opens on the desert.
TEST_F(LevelMenuSceneTest, WithLevelSevenUnlockedTheDesertShowsAndTheArrowPagesBackToThePlateau) {
  const std::map<int, int> stars = {{4, 3}, {5, 1}, {6, 2}};
  OpenShowing(7, stars);
  EXPECT_FLOAT_EQ(StripX(), Strip().desertX);
  EXPECT_EQ(Header(), "THE DESERT 1/5");
  EXPECT_THAT(Faces(6, 10), ElementsAre("6", "7", "locked", "locked", "locked"));
  EXPECT_EQ(Stars(6), StarsFor(6, 2));
  EXPECT_EQ(Stars(7), StarsFor(7, 0));
  EXPECT_FLOAT_EQ(ArrowAlpha(kLeftArrow), 1);
  EXPECT_FLOAT_EQ(ArrowAlpha(kRightArrow), 0);
  EXPECT_EQ(Tint(1), Engine::Color::White());
  EXPECT_EQ(Tint(2), LevelMenuScene::DISABLED_REGION);

  LevelMenuNotices notices;
  pointer.Tap(kLeftArrow);
  const std::int64_t paged = Frame();
  EXPECT_EQ(Header(), "THE PLATEAU 5/5");
  harness.RunSeconds(0.5);
  EXPECT_GT(StripX(), Strip().desertX);
  EXPECT_LT(StripX(), Strip().plateauX);
  harness.RunSeconds(0.5 + kRegionAppears);
  EXPECT_FLOAT_EQ(StripX(), Strip().plateauX);
  EXPECT_EQ(notices.Of("Selected").front(), std::to_string(paged) + " Selected 0");
  EXPECT_EQ(notices.Of("AppearLevels").front(), std::to_string(paged + 60) + " AppearLevels 0");
  EXPECT_THAT(Faces(1, 5), ElementsAre("1", "2", "3", "4", "5"));
  for (int level = 1; level <= 5; ++level)
    EXPECT_EQ(Stars(level), StarsFor(level, stars.contains(level) ? stars.at(level) : 0)) << level;
  EXPECT_FLOAT_EQ(ArrowAlpha(kLeftArrow), 0);
  EXPECT_FLOAT_EQ(ArrowAlpha(kRightArrow), 1);
}

// Every level won, with stars of every kind: the menu opens on the mountain, and paging
// back shows each region complete with the stars of each of its levels.
TEST_F(LevelMenuSceneTest, WithAllTwentyLevelsWonEachRegionShowsItsLevelsStars) {
  std::map<int, int> stars;
  for (int level = 1; level <= 20; ++level) stars[level] = 1 + level % 3;
  OpenShowing(21, stars);
  const char* names[] = {"THE PLATEAU", "THE DESERT", "THE HEATHLAND", "THE MOUNTAIN"};
  for (int region = 3; region >= 0; --region) {
    SCOPED_TRACE(names[region]);
    if (region < 3) Page(kLeftArrow);
    EXPECT_FLOAT_EQ(StripX(), Strip().XOf(static_cast<Region>(region)));
    EXPECT_EQ(Header(), std::string(names[region]) + " 5/5");
    EXPECT_EQ(Tint(region), Engine::Color::White());
    for (int level = region * 5 + 1; level <= region * 5 + 5; ++level) {
      EXPECT_EQ(Face(level), std::to_string(level));
      EXPECT_EQ(Stars(level), StarsFor(level, stars[level])) << level;
      EXPECT_TRUE(Button(level).IsButtonEnabled()) << level;
    }
  }
}

// Level 5 won and the next one asked for: back in the menu, the desert is on screen,
// its first level the one that appears first.
TEST_F(LevelMenuSceneTest, TheMenuFollowsTheProgressIntoTheNextRegion) {
  StateControllerScript::SetMaxUnlockedLevel(6);
  StateControllerScript::SetCurrentLevel(6);
  LevelMenuNotices notices;
  OpenShowing(6, {{4, 2}, {5, 3}});
  EXPECT_FLOAT_EQ(StripX(), Strip().desertX);
  EXPECT_EQ(Header(), "THE DESERT 0/5");
  EXPECT_EQ(notices.Of("NumberAppear").front().substr(notices.Of("NumberAppear").front().find(' ')), " NumberAppear 6");
  EXPECT_THAT(Faces(6, 10), ElementsAre("6", "locked", "locked", "locked", "locked"));
  Page(kLeftArrow);
  EXPECT_EQ(Header(), "THE PLATEAU 5/5");
  EXPECT_EQ(Stars(5), StarsFor(5, 3));
}

TEST_F(LevelMenuSceneTest, ChoosingALevelMakesItTheCurrentOneAndOpensItsPuzzleScene) {
  const struct {
    int maxLevel;
    int level;
    bool pageBack;
    const char* scene;
  } cases[] = {
      {1, 1, false, SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME},
      {11, 10, true, SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME},
      {11, 11, false, SceneObjectName::PUZZLE_MODE_SCENE_NAME},
      {21, 20, false, SceneObjectName::PUZZLE_MODE_SCENE_NAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    StartOver();
    OpenShowing(c.maxLevel);
    if (c.pageBack) Page(kLeftArrow);
    pointer.Tap(ButtonName(c.level));
    const std::int64_t chosen = Frame();
    EXPECT_EQ(StateControllerScript::GetCurrentLevel(), c.level);
    EXPECT_FALSE(TouchOn());
    for (int level = 1; level <= 20; ++level) EXPECT_FALSE(Button(level).IsButtonEnabled()) << level;
    ASSERT_TRUE(harness.RunUntil([&] { return SceneManager::CurrentSceneName() == c.scene; }));
    // The 0.1 s wait, then the 0.5 s fade.
    EXPECT_EQ(Frame(), chosen + 6 + 30);
  }
}

// The home button and the back key lead back to the main menu the same way.
TEST_F(LevelMenuSceneTest, HomeAndTheBackKeyLeadBackToTheMainMenu) {
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "the back key" : "the home button");
    StartOver();
    OpenShowing(8);
    if (back)
      pointer.Back();
    else
      pointer.Tap(SceneObjectName::HOME_BUTTON);
    EXPECT_FALSE(TouchOn());
    ASSERT_TRUE(
        harness.RunUntil([] { return SceneManager::CurrentSceneName() == SceneObjectName::SPLASH_SCENE_NAME; }, 60));
  }
}

int ActiveObjectsNamed(const Engine::GameObject& object, const std::string& name) {
  if (!object.ActiveInHierarchy()) return 0;
  int count = object.Name() == name;
  for (int i = 0; i < object.ChildCount(); ++i) count += ActiveObjectsNamed(*object.Child(i), name);
  return count;
}

TEST_F(LevelMenuSceneTest, EachNameAScriptAddressesIsOnOneActiveObject) {
  OpenMenu(1);
  std::vector<std::string> names = {kLeftArrow, kRightArrow, SceneObjectName::HOME_BUTTON, "MusicButton"};
  for (int level = 1; level <= 20; ++level) names.push_back(ButtonName(level));
  for (const std::string& name : names) {
    int count = 0;
    for (Engine::GameObject* root : Engine::Scenes::ActiveScene().RootObjects())
      count += ActiveObjectsNamed(*root, name);
    EXPECT_EQ(count, 1) << name;
  }
}

struct Shape {
  int width, height;
  float regionScale;
  float topBarShift;     // up, beyond 19:9
  float bottomBarShift;  // down, the same
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class LevelMenuShapeSceneTest : public LevelMenuSceneTest, public testing::WithParamInterface<Shape> {};

TEST_P(LevelMenuShapeSceneTest, TheIslandsAndTheBarsFollowTheScreenAndTheFloorsHold) {
  const Shape& shape = GetParam();
  OpenShowing(8, {{6, 3}, {7, 1}}, shape.width, shape.height);
  for (const auto& region : LevelMenuScene::Regions())
    EXPECT_FLOAT_EQ(Find<Engine::Image>(region.object).gameObject().transform.localScale.x, shape.regionScale);
  EXPECT_FLOAT_EQ(TestSupport::RectNamed("TopBar").anchoredPosition.y, -80 + shape.topBarShift);
  EXPECT_FLOAT_EQ(TestSupport::RectNamed("BottomBar").anchoredPosition.y, 105 - shape.bottomBarShift);

  std::vector<std::string> buttons = {SceneObjectName::HOME_BUTTON, "MusicButton", kLeftArrow};
  for (int level = 6; level <= 10; ++level) buttons.push_back(ButtonName(level));
  TestSupport::ExpectButtonsWithinTheFloors(buttons, kSmallestMenuButton);
  TestSupport::ExpectTextsWithinTheFloors(40);
  // The sign stays clear of the bar over it and of the buttons under it.
  const Engine::Rect sign = TestSupport::RectNamed("RegionSign").CanvasRect();
  const Engine::Rect bar = TestSupport::RectNamed("TopBar").CanvasRect();
  EXPECT_LE(sign.y + sign.height, bar.y);
  for (int level : {7, 9})
    EXPECT_GE(sign.y, TestSupport::RectNamed(ButtonName(level)).CanvasRect().y +
                          TestSupport::RectNamed(ButtonName(level)).CanvasRect().height);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelMenuShapeSceneTest,
                         testing::Values(Shape{1024, 768, LevelMenuScene::NARROW_REGION_SCALE, 0, 0},
                                         Shape{1280, 800, LevelMenuScene::REGION_SCALE, 0, 0},
                                         Shape{1920, 1080, LevelMenuScene::REGION_SCALE, 0, 0},
                                         Shape{2160, 1080, LevelMenuScene::REGION_SCALE, 0, 0},
                                         Shape{2340, 1080, LevelMenuScene::REGION_SCALE, 13, 7},
                                         Shape{2400, 1080, LevelMenuScene::REGION_SCALE, 13, 7}));

}  // namespace
}  // namespace MenusTest
