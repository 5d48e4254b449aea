// The real scene "SequenceMode" on the screens a child may hold, from a 4:3 tablet to a
// 20:9 phone: what the controller's thresholds scale and move, and the floors of the
// look: every block and button at least 120 units on its shorter side, whole on the
// screen, and the first thing a finger meets where it is; every text at least 28 units
// and 14 pixels high.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SequenceSceneRig.h"
#include "engine/backend/headless/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/sequence/BlockNamesScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "scenes/ActivityBars.h"
#include "scenes/SequenceModeScene.h"

namespace SequenceSceneTest {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Engine::Headless::Device;
using Tarnvale::Scenes::ActivityBars;
using Tarnvale::Scenes::SequenceModeScene;

constexpr float kSmallestTarget = 120;
constexpr float kSmallestText = 28;
// The pixel floor matters only on small screens: at a canvas scale factor of 0.5, 28 units come to
// exactly 14 pixels, so below that factor this floor is the stricter of the two.
constexpr float kSmallestTextPixels = 14;

// Expected results for one screen, written out rather than computed, so a changed threshold in the
// controller shows up as a failure.
struct Shape {
  const char* name;
  int width, height;
  float factor;
  bool barsOut;  // wider than 19:9: the bars move towards the edges
  Vec2 boardCorrection;
};
// The 2:1 and 19.5:9 rows share the factor 0.93 but differ in barsOut (2160/1080 is 2.0, 2340/1080
// about 2.17), so the bars' move cannot be derived from the factor.
const Shape kShapes[] = {
    {"4:3", 1024, 768, 1.15f, false, {0, 100}}, {"16:10", 1280, 800, 1, false, {}},
    {"16:9", 1920, 1080, 1, false, {}},         {"2:1", 2160, 1080, 0.93f, false, {}},
    {"19.5:9", 2340, 1080, 0.93f, true, {}},    {"20:9", 2400, 1080, 0.88f, true, {}},
};

Engine::RectTransform& Rect(const std::string& name) {
  return *SequenceSceneFixture::Object(name).GetComponent<Engine::RectTransform>();
}

// The root of the determinant's absolute value is the length scale whatever the rotation or
// mirroring: a uniform 0.93 gives 0.8649, whose root is 0.93. Unequal scales give their geometric
// mean.
float LengthScale(const Engine::RectTransform& rect) {
  const auto m = rect.LocalToCanvas();
  return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// One fully transparent group on the object or on any ancestor hides it; a group caught halfway
// through a fade still counts as shown.
bool Shown(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (const auto* group = o->GetComponent<Engine::CanvasGroup>(); group && group->alpha <= 0) return false;
  return true;
}

class SequenceSceneShapesTest : public SequenceSceneFixture {
 protected:
  // Big enough, whole on the screen and not covered by anything.
  static void ExpectReachable(const std::string& name) {
    SCOPED_TRACE(name);
    const Engine::RectTransform& rect = Rect(name);
    // Corners are in canvas units with every scale applied, so the floor holds for the size as
    // drawn: 130 units at a factor of 0.88 come to 114.4 and fail.
    const auto corners = rect.CanvasCorners();
    const Vec2 size{std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y)};
    EXPECT_GE(std::min(size.x, size.y), kSmallestTarget);
    const Vec2 canvas = rect.RootCanvas()->Size();
    for (const Vec2& c : corners) {
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.x, canvas.x);
      EXPECT_LE(c.y, canvas.y);
    }
    // Only the centre is probed, and the front hit must be the object itself, so a child that
    // takes the ray fails the check as well.
    const auto hits = Engine::EventSystem::RaycastAll(rect.ScreenRect().Center());
    // Guards front() below; a failed assertion leaves only this helper, and the caller goes on to
    // the next name.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), name) << "covered by " << hits.front().gameObject->Name();
  }
  // Every text drawn is large enough once it has been fitted into its rectangle.
  static void ExpectReadableTexts() {
    for (Engine::Scene* scene : Engine::Scenes::LoadedScenes())
      for (GameObject* root : scene->RootObjects())
        for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>()) {
          if (text->text.empty() || !Shown(text->gameObject())) continue;
          SCOPED_TRACE(text->gameObject().Name() + ": " + text->text);
          const auto* rect = text->GetComponent<Engine::RectTransform>();
          // The fitted font size is still in the text's own units: 32 under a scale of 0.88 is
          // drawn at 28.16 and passes, while 31 gives 27.28 and fails.
          const float size = static_cast<float>(text->ComputeLayout().fontSize) * LengthScale(*rect);
          EXPECT_GE(size, kSmallestText);
          EXPECT_GE(size * rect->ScaleFactor(), kSmallestTextPixels);
        }
  }
  // Needs the tab that holds these blocks to be open, since a block that is not on show cannot be
  // the first thing hit.
  static void ExpectTheScreenReachable(const std::vector<std::string>& blocks) {
    for (const char* button : {ActivityBars::HOME_BUTTON, ActivityBars::MUSIC_BUTTON, ActivityBars::TUTORIAL_BUTTON,
                               ActivityBars::PLAY_BUTTON, ActivityBars::TAB_MOVEMENTS, ActivityBars::TAB_ENGINES,
                               SequenceModeScene::STOP_BUTTON_NAME})
      ExpectReachable(button);
    for (const std::string& block : blocks) ExpectReachable(block);
    for (const std::string& block : ProgramNames()) ExpectReachable(block);
    ExpectReadableTexts();
  }
};

TEST_F(SequenceSceneShapesTest, TheThresholdsScaleTheBoardAndTheBlocksAndMoveTheBars) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    harness.LoadScene(Tarnvale::SceneObjectName::SPLASH_SCENE_NAME);
    // Set before the scene is opened again, so that what is read below belongs to this shape and
    // not to the previous one.
    Device::SetScreenSize(shape.width, shape.height);
    OpenReady();
    EXPECT_FLOAT_EQ(Tarnvale::SequenceMode::GameControllerScript::Instance()->ScreenScale(), shape.factor);
    // The stop group must follow the board in both scale and position, or the two would drift
    // apart on some shapes.
    for (const char* carrier : {SequenceModeScene::BOARD_NAME, SequenceModeScene::STOP_GROUP_NAME}) {
      EXPECT_FLOAT_EQ(Object(carrier).transform.localScale.x, shape.factor) << carrier;
      EXPECT_EQ(Rect(carrier).anchoredPosition, SequenceModeScene::BOARD_ORIGIN + shape.boardCorrection) << carrier;
    }
    EXPECT_FLOAT_EQ(Rect(ActivityBars::TOP_BAR_NAME).anchoredPosition.y,
                    -ActivityBars::TOP_BAR_BELOW_TOP + (shape.barsOut ? 13 : 0));
    EXPECT_FLOAT_EQ(Rect(ActivityBars::BOTTOM_BAR_NAME).anchoredPosition.y,
                    ActivityBars::BOTTOM_BAR_ABOVE_BOTTOM - (shape.barsOut ? 7 : 0));

    Block& up = BlockNamed("BlockUp");
    EXPECT_FLOAT_EQ(up.MaxScale(), shape.factor);
    // In the palette a block carries the factor itself, on top of its reduced size.
    EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::REDUCED_SCALE * shape.factor);
    Build({"BlockUp"});
    // Were the factor kept on the block as well, it would count twice under the board: 0.88 would
    // become about 0.77.
    EXPECT_FLOAT_EQ(BlockNamed("Program1").transform().localScale.x, 1) << "the board carries the factor";
    EXPECT_NEAR(LengthScale(Rect("Program1")), shape.factor, 1e-4) << "as large as it was in the finger";
  }
}

// A program of four blocks, on either tab, and the transfer notice.
TEST_F(SequenceSceneShapesTest, OnEveryScreenEveryTargetIsLargeWholeAndUncovered) {
  std::vector<std::string> movements, others;
  for (const auto& entry : SequenceModeScene::PaletteBlocks())
    (entry.category == Tarnvale::CategoriesScript::Category::Movements ? movements : others)
        .push_back(Tarnvale::SequenceMode::BlockNamesScript::PaletteName(entry.action));
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    harness.LoadScene(Tarnvale::SceneObjectName::SPLASH_SCENE_NAME);
    Device::SetScreenSize(shape.width, shape.height);
    OpenReady();
    Build({"BlockUp", "BlockLeft"});
    ExpectTheScreenReachable(movements);
    pointer.Tap(ActivityBars::TAB_ENGINES);
    RunFrames(20);
    // Adds to the two blocks already placed, so this second check sees the fuller program.
    Build({"BlockRoar", "BlockFly"});
    ExpectTheScreenReachable(others);

    pointer.Tap(ActivityBars::PLAY_BUTTON);
    RunFrames(30);
    // The editor is blocked while a program is sent, so of all the targets only the stop button
    // still has to be reachable.
    ExpectReachable(SequenceModeScene::STOP_BUTTON_NAME);
    ExpectReadableTexts();
  }
}

}  // namespace
}  // namespace SequenceSceneTest
