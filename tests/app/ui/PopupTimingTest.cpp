// The order and the timed waits of one show and one close of a popup, frame by frame
// at 60 Hz, and the dark background's click trigger that they install and remove.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PopupSceneFixture.h"
#include "ui/FadingControllerScript.h"

namespace PopupTest {
namespace {

using Tarnvale::FadingControllerScript;

class PopupTimingTest : public PopupSceneFixture {
 protected:
  // The base set-up has to come first, because it registers the scene that LoadScene then loads by
  // name. Each test starts with the popups built and their first frame already run.
  void SetUp() override {
    PopupSceneFixture::SetUp();
    LoadScene();
  }
  void OpenVolume() { popups.volume->OpenVolumePopup("PU01", "PU02"); }
};

TEST_F(PopupTimingTest, ShowDarkensAndFadesInTogetherThenArmsTheBackgroundAfterTheFadingTime) {
  OpenVolume();
  // Both start in the opening call: the background image is on and nothing has moved yet.
  EXPECT_TRUE(BackgroundShown(Builder::VOLUME_POPUP));
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::VOLUME_POPUP), 0);
  EXPECT_FLOAT_EQ(BoxAlpha(VolumeBox()), 0);
  EXPECT_TRUE(VolumeBox().Group()->interactable);
  EXPECT_TRUE(VolumeBox().Group()->blocksRaycasts);

  Frames(kFade / 2);  // half way: quadratic ease-in-out is at one half
  // The background fades from 0 to its darkness of 0.5 and the box from 0 to 1, so the same
  // half-way point reads as 0.25 on one and 0.5 on the other.
  EXPECT_NEAR(BackgroundAlpha(Builder::VOLUME_POPUP), 0.25f, 1e-4f);
  EXPECT_NEAR(BoxAlpha(VolumeBox()), 0.5f, 1e-4f);
  // Frame 11 of 12: the fade is one step short of its end, so the trigger must still be absent.
  // The twelfth frame both completes the fade and installs it.
  Frames(kFade / 2 - 1);
  EXPECT_LT(BackgroundAlpha(Builder::VOLUME_POPUP), 0.5f);
  EXPECT_FALSE(HasBackgroundTrigger(Builder::VOLUME_POPUP)) << "armed before the fade-in ended";
  Frames(1);
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::VOLUME_POPUP), 0.5f);
  EXPECT_FLOAT_EQ(BoxAlpha(VolumeBox()), 1);
  EXPECT_TRUE(HasBackgroundTrigger(Builder::VOLUME_POPUP));
  // A further second shows that the background holds its darkness after the fade has ended.
  Frames(60);
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::VOLUME_POPUP), 0.5f);
}

TEST_F(PopupTimingTest, CloseDisarmsAtOnceAndSwitchesTheBackgroundOffAfterItsFade) {
  OpenVolume();
  // Thirty frames are well past the twelve of the fade-in, so the close starts from a fully shown
  // popup with its trigger installed.
  Frames(30);
  // Without this check, the later one that the callback is gone could pass because it was never
  // set.
  ASSERT_TRUE(VolumeBox().HasCancelCallback());
  popups.volume->CloseVolumePopup();
  EXPECT_FALSE(HasBackgroundTrigger(Builder::VOLUME_POPUP));
  EXPECT_FALSE(VolumeBox().Group()->interactable);
  EXPECT_FALSE(VolumeBox().Group()->blocksRaycasts);

  Frames(kFade / 2);
  EXPECT_NEAR(BackgroundAlpha(Builder::VOLUME_POPUP), 0.25f, 1e-4f);
  EXPECT_NEAR(BoxAlpha(VolumeBox()), 0.5f, 1e-4f);
  // One frame before the fade-out ends, the image and the callbacks are still there; both go on
  // the twelfth frame.
  Frames(kFade / 2 - 1);
  EXPECT_TRUE(BackgroundShown(Builder::VOLUME_POPUP));
  EXPECT_TRUE(VolumeBox().HasCancelCallback()) << "answers forgotten before the fade-out ended";
  Frames(1);
  EXPECT_FALSE(BackgroundShown(Builder::VOLUME_POPUP));
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::VOLUME_POPUP), 0);
  EXPECT_FLOAT_EQ(BoxAlpha(VolumeBox()), 0);
  EXPECT_FALSE(VolumeBox().HasCancelCallback());
  EXPECT_TRUE(VolumeBox().gameObject().ActiveSelf()) << "the notices stay active when closed";
}

TEST_F(PopupTimingTest, ATapDuringTheFadeInDoesNotDismissOneAfterItDoes) {
  OpenVolume();
  Frames(4);
  TapOutsideTheBox();  // pressed and released well inside the fade-in
  // Four frames, the tap and these twenty together outlast the twelve-frame fade, so the trigger
  // is in place for the second tap. A dismissal that was merely delayed would also have shown by
  // now.
  Frames(20);
  EXPECT_TRUE(popups.volume->IsOpen());
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_EQ(sceneButton->clicks, 0) << "the dark background swallows the tap";

  TapOutsideTheBox();
  EXPECT_FALSE(popups.volume->IsOpen());
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_EQ(sceneButton->clicks, 0);
}

TEST_F(PopupTimingTest, ClosedBeforeTheFadingTimeTheTriggerIsNeverInstalled) {
  // Closed in the opening frame, after one step of the fade, and after 11 frames, the last moment
  // before the trigger would be installed.
  for (int framesOpen : {0, 1, kFade - 1}) {
    SCOPED_TRACE(framesOpen);
    OpenVolume();
    Frames(framesOpen);
    popups.volume->CloseVolumePopup();
    // 36 frames outlast both the abandoned wait and the fade-out. Looking after each frame also
    // catches a trigger that appears only briefly, and the next round starts from a closed popup.
    for (int i = 0; i < 3 * kFade; ++i) {
      Frames(1);
      ASSERT_FALSE(HasBackgroundTrigger(Builder::VOLUME_POPUP)) << "frame " << i;
    }
    EXPECT_FALSE(BackgroundShown(Builder::VOLUME_POPUP));
  }
}

TEST_F(PopupTimingTest, ReopenedWhileClosingTheBackgroundStaysOn) {
  OpenVolume();
  Frames(30);
  popups.volume->CloseVolumePopup();
  // After 10 of 12 frames the switch-off and the clean-up of the callbacks are both still pending,
  // two frames away.
  Frames(kFade - 2);
  OpenVolume();  // darkening stops the pending switch-off
  Frames(3 * kFade);
  EXPECT_TRUE(BackgroundShown(Builder::VOLUME_POPUP));
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::VOLUME_POPUP), 0.5f);
  EXPECT_FLOAT_EQ(BoxAlpha(VolumeBox()), 1);
  EXPECT_TRUE(HasBackgroundTrigger(Builder::VOLUME_POPUP));
  EXPECT_TRUE(VolumeBox().HasCancelCallback()) << "the close's clean-up was stopped by the show";
}

TEST_F(PopupTimingTest, TheWaitsFollowTheScenesFadingTimeAndDarkness) {
  // A scene may set its own values; faders read them on their first frame.
  Engine::Scenes::Register(kScene, [this] {
    // This builder takes the place of the one from SetUp under the same scene name. It sets popups
    // but not sceneButton, so this test must not use that pointer.
    auto* services = Builder::BuildPopupServices();
    auto* controller = services->GetComponent<FadingControllerScript>();
    controller->fadingTime = 0.5f;
    controller->backgroundDarkness = 0.8f;
    popups = Builder::BuildNoticePopups();
  });
  LoadScene();
  OpenVolume();
  // A fading time of 0.5 s is 30 frames at 60 Hz: nothing is armed after 29, and the next frame
  // arms it. The close below waits the same 30 frames.
  Frames(29);
  EXPECT_FALSE(HasBackgroundTrigger(Builder::VOLUME_POPUP));
  Frames(1);
  EXPECT_TRUE(HasBackgroundTrigger(Builder::VOLUME_POPUP));
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::VOLUME_POPUP), 0.8f);
  popups.volume->CloseVolumePopup();
  Frames(29);
  EXPECT_TRUE(BackgroundShown(Builder::VOLUME_POPUP));
  Frames(1);
  EXPECT_FALSE(BackgroundShown(Builder::VOLUME_POPUP));
}

TEST_F(PopupTimingTest, TheImmediateIntroIsThereAtOnceAndArmedAtOnce) {
  popups.intro->OpenIntroPopupImmediately("G02", "PU05", "PU06");
  // No frame runs between the opening and these checks, so the values must be set inside the
  // opening call itself.
  EXPECT_FLOAT_EQ(BackgroundAlpha(Builder::INTRO_POPUP), 0.5f);
  EXPECT_FLOAT_EQ(BoxAlpha(IntroBox()), 1);
  EXPECT_TRUE(HasBackgroundTrigger(Builder::INTRO_POPUP));
  EXPECT_THAT(events, testing::IsEmpty()) << "the immediate opening is not announced";
  TapOutsideTheBox();
  EXPECT_FALSE(popups.intro->IsOpen());
  EXPECT_THAT(events, testing::ElementsAre("intro close"));
  EXPECT_EQ(Clicks(), 1u);
}

}  // namespace
}  // namespace PopupTest
