// The main menu's parts: the dragon's taps after its first roar and its size on screens
// of other shapes, the activity buttons and where they lead, and the music switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SplashRig.h"
#include "audio/AudioManager.h"
#include "audio/SfxKeys.h"
#include "engine/backend/headless/Device.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/splash/ActivityMenuScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"

namespace MenusTest {
namespace {

using Engine::Headless::Device;
using Tarnvale::AudioManager;
using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::SfxKeys;
using Tarnvale::Splash::ActivityMenuScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kRoarFrame = 1 + 24;

class SplashMenuTest : public SplashFixture {
 protected:
  // The first visit with the headphones out and the volume full: the roar starts with
  // the checks.
  void OpenUntilRoar() {
    OpenSplash();
    harness.RunFrames(kRoarFrame - 1);
    ASSERT_EQ(Current(DragonFigure(), 0), "roar");
  }
};

TEST_F(SplashMenuTest, TheDragonTakesTapsOnlyOnceItsFirstRoarHasEnded) {
  OpenUntilRoar();
  ASSERT_TRUE(TouchOn());
  pointer.Tap(kDragonTapArea);
  EXPECT_THAT(Heard(SfxKeys::ROBOT_CLICK), IsEmpty());
  EXPECT_EQ(Current(DragonFigure(), 0), "roar");

  ASSERT_TRUE(harness.RunUntil([] { return Dragon().IsClickEnabled; }, 120));
  EXPECT_EQ(Current(DragonFigure(), 0), "waiting");
  pointer.Press(kDragonTapArea);
  const std::int64_t first = Frame();
  pointer.Release();
  EXPECT_THAT(Heard(SfxKeys::ROBOT_CLICK), ElementsAre(Played{first, 1.0f}));
  EXPECT_EQ(Current(DragonFigure(), 0), "tap");
  EXPECT_FALSE(Dragon().IsClickEnabled);
  pointer.Tap(kDragonTapArea);
  EXPECT_THAT(Heard(SfxKeys::ROBOT_CLICK), testing::SizeIs(1)) << "the reaction is still playing";

  // The fixture's "tap" lasts 0.4 s from the press frame, in which the figure already
  // moves; the low flight sound would follow 0.5 s after the press.
  ASSERT_TRUE(harness.RunUntil([] { return Dragon().IsClickEnabled; }, 60));
  EXPECT_EQ(Frame(), first + 23);
  EXPECT_EQ(Current(DragonFigure(), 0), "waiting");
  EXPECT_THAT(Heard(SfxKeys::FLY_LOW_CLICK), IsEmpty());
  harness.RunFrames(3);
  pointer.Press(kDragonTapArea);
  const std::int64_t second = Frame();
  harness.RunSeconds(1);
  EXPECT_THAT(Heard(SfxKeys::FLY_LOW_CLICK), ElementsAre(Played{second + 30, 1.0f}))
      << "the second tap drops the first tap's sound still waiting";
}

TEST_F(SplashMenuTest, TheDragonsSizeFollowsTheScreenShape) {
  const struct {
    int width, height;
    float scale;
  } cases[] = {
      {1024, 768, 1.0f},               // 4:3
      {1280, 800, 0.9f},               // 16:10 counts as wider than 16:10
      {1366, 768, kSceneDragonScale},  // within the margin of 16:9
      {1920, 1080, kSceneDragonScale},
      {2160, 1080, 0.725f},  // 18:9
      {2340, 1080, 0.725f},  // 19.5:9 is within the margin
      {2400, 1080, 0.667f},  // 20:9
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    StartOver();
    Device::SetScreenSize(c.width, c.height);
    OpenSplash();
    const Engine::Vec3 scale = DragonFigure().gameObject().transform.localScale;
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
  }
}

TEST_F(SplashMenuTest, TheActivityButtonsShowTheirPressAndLeadToTheirActivity) {
  const struct {
    int button;
    const char* scene;
    ActivityMenuScript::ActivityType activity;
  } cases[] = {
      {0, SceneObjectName::FREE_MODE_SCENE_NAME, ActivityMenuScript::ActivityType::FreeMode},
      {1, SceneObjectName::SEQUENCE_MODE_SCENE_NAME, ActivityMenuScript::ActivityType::SequenceMode},
      {2, SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, ActivityMenuScript::ActivityType::PuzzleMode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    StartOver();
    OpenUntilRoar();
    Engine::Figure& menu = Find<Engine::Figure>(kActivityMenuName);
    std::vector<ActivityMenuScript::ActivityType> selected;
    auto s = ActivityMenuScript::ActivitySelected.Subscribe(
        [&](ActivityMenuScript::ActivityType type) { selected.push_back(type); });
    std::vector<std::int64_t> exits;
    auto e = SceneManager::SceneExit.Subscribe([&] { exits.push_back(Frame()); });

    pointer.Press(kActivityButtons[c.button]);
    EXPECT_EQ(Current(menu, ActivityMenuScript::TAP_TRACK), "tap" + std::to_string(c.button + 1));
    pointer.Release();
    const std::int64_t clicked = Frame();
    EXPECT_THAT(selected, ElementsAre(c.activity));
    EXPECT_THAT(Heard("click"), testing::SizeIs(1));
    EXPECT_FALSE(TouchOn());
    // The press fades out over 0.2 s once the finger has lifted; the release frame
    // counts as the first of them.
    const auto fading = menu.GetState().GetCurrent(ActivityMenuScript::TAP_TRACK);
    ASSERT_TRUE(fading && fading->IsEmptyAnimation() && fading->MixingFrom());
    EXPECT_EQ(fading->MixingFrom()->AnimationName(), "tap" + std::to_string(c.button + 1));
    harness.RunFrames(10);
    EXPECT_TRUE(menu.GetState().GetCurrent(ActivityMenuScript::TAP_TRACK));
    harness.RunFrames(1);
    EXPECT_FALSE(menu.GetState().GetCurrent(ActivityMenuScript::TAP_TRACK));

    ASSERT_TRUE(harness.RunUntil([&] { return Engine::Scenes::ActiveScene().Name() == c.scene; }, 120));
    EXPECT_THAT(exits, ElementsAre(clicked + 13)) << "0.2 s, then the scene change of the next frame";
  }
}

TEST_F(SplashMenuTest, TheActivityLabelsAreTheActivityNamesInUpperCase) {
  OpenSplash();
  std::vector<std::string> labels;
  for (const std::string& label : kActivityLabels) labels.push_back(Find<Engine::Text>(label).text);
  EXPECT_THAT(labels, ElementsAre("FREE MODE", "SEQUENCE MODE", "PUZZLE MODE"));
}

// The finger going down is enough; the switch holds for the rest of the run.
TEST_F(SplashMenuTest, TheVolumeButtonSwitchesTheMusicOffAndOn) {
  OpenUntilRoar();
  Engine::Image& picture = Find<Engine::Image>(kVolumeButtonName);
  EXPECT_EQ(picture.sprite, kVolumeOnSprite);

  pointer.Press(kVolumeButtonName);
  EXPECT_TRUE(AudioManager::IsMusicMute());
  EXPECT_EQ(picture.sprite, kVolumeOffSprite);
  EXPECT_THAT(Heard("click"), testing::SizeIs(1));
  pointer.Release();

  Open(SceneObjectName::SPLASH_SCENE_NAME);
  Engine::Image& again = Find<Engine::Image>(kVolumeButtonName);
  EXPECT_EQ(again.sprite, kVolumeOffSprite) << "still muted on the next visit";
  harness.RunSeconds(0.5);
  pointer.Tap(kVolumeButtonName);
  EXPECT_FALSE(AudioManager::IsMusicMute());
  EXPECT_EQ(again.sprite, kVolumeOnSprite);
}

}  // namespace
}  // namespace MenusTest
