// The main menu's start-up checks, as the child meets them: the headphones warning or the
// volume warning 0.4 s after the menu opens on the first visit of a run, the dragon's roar
// once both checks have passed or their warnings have been closed, the roar kept silent
// while a warning is open, and later visits that roar at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SplashRig.h"
#include "audio/SfxKeys.h"
#include "engine/backend/headless/Device.h"
#include "shell/SceneObjectName.h"
#include "ui/HeadphonesPopupPanelScript.h"
#include "ui/VolumePopupPanelScript.h"

namespace MenusTest {
namespace {

using Engine::Headless::Device;
using Tarnvale::HeadphonesPopupPanelScript;
using Tarnvale::SfxKeys;
using Tarnvale::VolumePopupPanelScript;
using Tarnvale::Splash::GameControllerScript;
using testing::ElementsAre;
using testing::IsEmpty;

// The menu opens in frame 1; the checks come 0.4 s later.
constexpr std::int64_t kCheckFrame = 1 + 24;
// The roar's sound starts 0.5 s into the fixture's "roar", which lasts 1.5 s.
constexpr int kRoarSoundFrames = 29;

std::string At(std::int64_t frame, const char* what) { return std::to_string(frame) + " " + what; }

class SplashControllerTest : public SplashFixture {};

TEST_F(SplashControllerTest, HeadphonesInOnTheFirstVisitWarnAndUnpluggingThemLetsTheDragonRoar) {
  Device::SetHeadsetPlugged(true);
  RoarNotices roars;
  PopupNotices popups;
  OpenSplash();
  EXPECT_FALSE(TouchOn());
  harness.RunFrames(kCheckFrame - 2);
  EXPECT_THAT(popups.seen, IsEmpty());
  EXPECT_FALSE(TouchOn());

  harness.RunFrames(1);
  EXPECT_THAT(popups.seen, ElementsAre(At(kCheckFrame, "headphones open")));
  EXPECT_TRUE(TouchOn());
  EXPECT_TRUE(GameControllerScript::FirstRunDone());
  harness.RunSeconds(1);
  EXPECT_THAT(roars.frames, IsEmpty());
  EXPECT_EQ(Current(DragonFigure(), 0), "waiting");

  Plug(false);
  const std::int64_t unplugged = Frame();
  EXPECT_THAT(popups.seen, ElementsAre(At(kCheckFrame, "headphones open"), At(unplugged, "headphones close")))
      << "the volume is full: no volume warning";
  EXPECT_THAT(roars.frames, ElementsAre(unplugged));
  EXPECT_TRUE(Controller().IsHeadphoneCheckPerformed());
  EXPECT_TRUE(Controller().IsVolumeCheckPerformed());
  EXPECT_EQ(Current(DragonFigure(), 0), "roar");
  harness.RunSeconds(1);
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), ElementsAre(Played{unplugged + kRoarSoundFrames, 1.0f}));
}

// Unplugging goes on to the volume check, which may warn in turn.
TEST_F(SplashControllerTest, UnpluggingTheHeadphonesOnTheFirstVisitWarnsOfALowVolume) {
  Device::SetHeadsetPlugged(true);
  Device::SetVolume(0.3f);
  RoarNotices roars;
  OpenSplash();
  harness.RunSeconds(1);
  ASSERT_TRUE(HeadphonesPopupPanelScript::Instance()->IsOpen());

  PopupNotices popups;
  Plug(false);
  EXPECT_THAT(popups.seen, ElementsAre(At(Frame(), "headphones close"), At(Frame(), "volume open")));
  EXPECT_THAT(roars.frames, IsEmpty());
  SetVolume(0.8f);
  EXPECT_THAT(roars.frames, ElementsAre(Frame()));
}

TEST_F(SplashControllerTest, ALowVolumeOnTheFirstVisitWarnsUntilItReachesTheThreshold) {
  Device::SetVolume(0.3f);
  RoarNotices roars;
  PopupNotices popups;
  OpenSplash();
  harness.RunFrames(kCheckFrame - 1);
  EXPECT_THAT(popups.seen, ElementsAre(At(kCheckFrame, "volume open")));
  EXPECT_TRUE(Controller().IsHeadphoneCheckPerformed());
  EXPECT_FALSE(Controller().IsVolumeCheckPerformed());

  SetVolume(0.5f);
  SetVolume(0.59f);
  EXPECT_TRUE(VolumePopupPanelScript::Instance()->IsOpen());
  EXPECT_THAT(roars.frames, IsEmpty());

  SetVolume(0.6f);
  EXPECT_THAT(popups.seen, ElementsAre(At(kCheckFrame, "volume open"), At(Frame(), "volume close")));
  EXPECT_THAT(roars.frames, ElementsAre(Frame()));
  EXPECT_TRUE(Controller().IsVolumeCheckPerformed());
  EXPECT_TRUE(Controller().IsVolumeOverThreshold());
  // From now on the volume is guarded as in every scene.
  SetVolume(0.2f);
  EXPECT_TRUE(VolumePopupPanelScript::Instance()->IsOpen());
  EXPECT_THAT(roars.frames, testing::SizeIs(1));
}

// The child taps the dark background with the headphones still in: the dragon roars. The
// volume was not checked yet; taking the headphones out later checks it.
TEST_F(SplashControllerTest, DismissingTheHeadphonesWarningLetsTheDragonRoarAndTheVolumeIsCheckedOnUnplugging) {
  Device::SetHeadsetPlugged(true);
  Device::SetVolume(0.3f);
  RoarNotices roars;
  OpenSplash();
  harness.RunSeconds(1);
  ASSERT_TRUE(HeadphonesPopupPanelScript::Instance()->IsOpen());

  pointer.TapAt({40, 40});  // the dark background, away from the box
  EXPECT_FALSE(HeadphonesPopupPanelScript::Instance()->IsOpen());
  EXPECT_THAT(roars.frames, ElementsAre(Frame()));
  EXPECT_THAT(Heard("click"), testing::SizeIs(1));
  EXPECT_FALSE(VolumePopupPanelScript::Instance()->IsOpen());
  harness.RunSeconds(1);
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), testing::SizeIs(1)) << "no warning is open any more";

  PopupNotices popups;
  Plug(false);
  EXPECT_THAT(popups.seen, ElementsAre(At(Frame(), "volume open")));
  EXPECT_THAT(roars.frames, testing::SizeIs(1));
}

// A warning that opens while the dragon roars keeps the roar silent; the animation goes
// on, and the dragon takes taps once it has ended.
TEST_F(SplashControllerTest, TheRoarIsSilentWhileAWarningIsOpen) {
  for (const bool headphones : {true, false}) {
    SCOPED_TRACE(headphones ? "headphones plugged in" : "volume turned down");
    StartOver();
    RoarNotices roars;
    OpenSplash();
    harness.RunFrames(kCheckFrame - 1);
    ASSERT_THAT(roars.frames, ElementsAre(kCheckFrame));
    if (headphones)
      Plug(true);
    else
      SetVolume(0.3f);
    ASSERT_TRUE(headphones ? HeadphonesPopupPanelScript::Instance()->IsOpen()
                           : VolumePopupPanelScript::Instance()->IsOpen());
    harness.RunSeconds(2);
    EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), IsEmpty());
    EXPECT_EQ(Current(DragonFigure(), 0), "waiting");
    EXPECT_TRUE(Dragon().IsClickEnabled);
  }
}

// Later visits in the same run neither check nor warn, whatever the headphones and the
// volume are like.
TEST_F(SplashControllerTest, ALaterVisitRoarsAtOnceWithoutWarnings) {
  OpenSplash();
  harness.RunSeconds(2);
  ASSERT_TRUE(GameControllerScript::FirstRunDone());

  Device::SetHeadsetPlugged(true);
  Device::SetVolume(0.3f);
  RoarNotices roars;
  PopupNotices popups;
  Open(Tarnvale::SceneObjectName::SPLASH_SCENE_NAME);
  const std::int64_t opened = Frame();
  EXPECT_THAT(roars.frames, ElementsAre(opened));
  EXPECT_EQ(Current(DragonFigure(), 0), "roar");
  EXPECT_TRUE(Controller().IsHeadphoneCheckPerformed());
  EXPECT_TRUE(Controller().IsVolumeCheckPerformed());
  EXPECT_FALSE(TouchOn());
  harness.RunFrames(24);
  EXPECT_TRUE(TouchOn());
  harness.RunSeconds(2);
  EXPECT_THAT(popups.seen, IsEmpty());
  EXPECT_THAT(roars.frames, ElementsAre(opened));
}

}  // namespace
}  // namespace MenusTest
