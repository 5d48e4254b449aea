// Every figure and sound that the popups ask for exists, with the animations their code
// plays.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "scenes/PopupBuilder.h"
#include "ui/IntroPopupScript.h"
#include "ui/PopupConfirmButtonScript.h"
#include "ui/VolumePopupScript.h"

namespace Tarnvale {
namespace {

using Builder = Scenes::PopupBuilder;

// Pairs each figure with an animation by the same constants that the builder and the scripts
// expose, so renaming an animation in an asset or in the code makes this fail.
TEST(PopupAssetsTest, FiguresHaveTheAnimationsTheCodePlays) {
  Engine::Headless::Harness harness;
  // One name serves three notices, so all three figures must have an animation of that name.
  const char* noticeLoop = VolumePopupScript::LOOP_ANIMATION;
  const struct {
    const char* figure;
    const char* animation;
  } uses[] = {
      {Builder::HEADPHONES_FIGURE, noticeLoop},
      {Builder::VOLUME_FIGURE, noticeLoop},
      {Builder::TRANSFER_FIGURE, noticeLoop},
      {Builder::INTRO_FIGURE, IntroPopupScript::LOOP_ANIMATION},
      {Builder::CONFIRM_BUTTON_FIGURE, PopupConfirmButtonScript::LOOP_ANIMATION},
      {Builder::CONFIRM_BUTTON_FIGURE, PopupConfirmButtonScript::TAP_ANIMATION},
  };
  for (const auto& use : uses) {
    auto data = Engine::Resources::Load<Engine::FigureData>(use.figure);
    // Stops the test when a figure is missing, because the next line dereferences it.
    ASSERT_TRUE(data) << use.figure;
    EXPECT_TRUE(data->FindAnimation(use.animation)) << use.figure << ": " << use.animation;
  }
  // The box figure and the click sound are checked for loading alone.
  EXPECT_TRUE(Engine::Resources::Load<Engine::FigureData>(Builder::BOX_FIGURE));
  EXPECT_TRUE(Engine::Resources::Load<Engine::AudioClip>(Builder::CLICK_SOUND));
}

}  // namespace
}  // namespace Tarnvale
