// The editor on screens of every shape: the program area made smaller and moved aside,
// the palette moved up or down, the blocks' scales, and blocks still landing in their
// cells on a scaled program area.
#include <gtest/gtest.h>

#include <string>

#include "PuzzleEditorRig.h"
#include "engine/ui/RectTransform.h"

namespace PuzzleSceneTest {
namespace {

using Tarnvale::PuzzleMode::SequenceScript;

class EditorScreenShapeTest : public PuzzleEditorFixture {};

TEST_F(EditorScreenShapeTest, EachScreenShapeScalesAndMovesTheEditorAsItShould) {
  struct Case {
    int width, height;
    float scale;  // of the program area and of the palette's blocks
    Engine::Vec2 areaShift;
    float paletteShift;
  };
  const Case cases[] = {
      {1920, 1080, 1, {0, 0}, 0},                                                   // 16:9
      {1280, 800, 1, {0, 0}, 0},                                                    // 16:10
      {2048, 1536, 1, {0, 0}, 0},                                                   // 4:3
      {2160, 1080, 0.9f, SequenceScript::FIRST_THRESHOLD_SHIFT, kYOver169},         // 18:9
      {2340, 1080, 0.875f, SequenceScript::SECOND_THRESHOLD_SHIFT, kYOver169 - 7},  // 19.5:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Open(6, c.width, c.height);
    const Engine::GameObject& area = Object(kProgramName);
    EXPECT_FLOAT_EQ(area.transform.localScale.x, c.scale);
    const Engine::Vec2 at = area.GetComponent<Engine::RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(at.x, kProgramCentre.x + c.areaShift.x);
    EXPECT_FLOAT_EQ(at.y, kProgramCentre.y + c.areaShift.y);
    EXPECT_FLOAT_EQ(Object(kActionsName).GetComponent<Engine::RectTransform>()->anchoredPosition.y,
                    kActionsCentre.y + c.paletteShift);

    Block& up = PaletteBlock(PuzzleActionType::Up);
    EXPECT_FLOAT_EQ(up.MaxScale(), Block::MAX_SCALE * c.scale);
    EXPECT_FLOAT_EQ(up.ReducedScaleOnTab(), Block::REDUCED_SCALE_ON_TAB * c.scale);
    EXPECT_FLOAT_EQ(up.ReducedScaleOnSequence(), Block::REDUCED_SCALE_ON_SEQUENCE) << "the area scales itself";
    EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::REDUCED_SCALE_ON_TAB * c.scale);

    CloseTutorialPopup();
    RunUntilOpened();
    AddBlocks("U");
    EXPECT_NEAR(LocalPoint(up).x, Editor().CellPosition(0).x, 0.01f);
    EXPECT_NEAR(LocalPoint(up).y, Editor().CellPosition(0).y, 0.01f);
    EXPECT_FLOAT_EQ(up.transform().localScale.x, Block::REDUCED_SCALE_ON_SEQUENCE);
    EXPECT_FLOAT_EQ(PaletteBlock(PuzzleActionType::Up).transform().localScale.x, Block::REDUCED_SCALE_ON_TAB * c.scale)
        << "so is the copy";
  }
}

}  // namespace
}  // namespace PuzzleSceneTest
