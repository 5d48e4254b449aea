// Every resource the Free Mode scene names exists: the figures of its pieces, the lock's
// two pictures, the loading indicator's two sounds and the tune. (What the figures hold,
// and the pictures their attachments draw, is checked with the figures.) The pictures
// matter most here: only the desktop draws them, so no headless run would miss one.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "scenes/ActivityServices.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/FreeModeScene.h"

namespace {

using Tarnvale::Scenes::ActivityServices;
using Tarnvale::Scenes::ControlsBuilder;
using Tarnvale::Scenes::FreeModeScene;

TEST(FreeModeSceneAssetsTest, EveryFigurePictureAndSoundTheSceneNamesExists) {
  Engine::Headless::Harness harness;
  for (const char* figure :
       {FreeModeScene::ACTION_BLOCK_FIGURE, FreeModeScene::LOADING_RING_FIGURE, FreeModeScene::LOADING_FIGURE,
        FreeModeScene::LOADING_ACTION_FIGURE, FreeModeScene::LINE_FIGURE, FreeModeScene::METER_FIGURE,
        FreeModeScene::SELECTION_FIGURE, FreeModeScene::DRAGON_BASE_FIGURE, FreeModeScene::DRAGON_FIGURE,
        ControlsBuilder::TOP_BAR_FIGURE, ControlsBuilder::TUTORIAL_BUTTON_FIGURE, ControlsBuilder::BOTTOM_BAR_FIGURE,
        ControlsBuilder::CATEGORIES_FIGURE, ControlsBuilder::WHEEL_FIGURE, ControlsBuilder::BACKGROUND_DRAWING_FIGURE,
        ControlsBuilder::RED_LIGHT_FIGURE})
    EXPECT_TRUE(Engine::Resources::Load<Engine::FigureData>(figure)) << figure;
  for (const char* picture : {FreeModeScene::LOCK_OPEN_SPRITE, FreeModeScene::LOCK_CLOSED_SPRITE})
    EXPECT_TRUE(Engine::Resources::Load<Engine::Sprite>(picture)) << picture;
  for (const std::string& sound : {FreeModeScene::ChargeSound(), FreeModeScene::DischargeSound(),
                                   std::string(ActivityServices::MUSIC_FOLDER) + "/" + FreeModeScene::MUSIC})
    EXPECT_TRUE(Engine::Resources::Load<Engine::AudioClip>(sound)) << sound;

  const auto tutorial = Engine::Resources::Load<Engine::FigureData>(ControlsBuilder::TUTORIAL_BUTTON_FIGURE);
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->FindAnimation(ControlsBuilder::TUTORIAL_BUTTON_LOOP_ANIM));
}

}  // namespace
