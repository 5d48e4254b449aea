// The main menu as the app builds it, driven through the harness at 60 Hz: the first
// visit of a run with its checks before the roar, a later visit that roars at once, the
// dragon's taps, the three cards and where they lead, the music switch, the back key,
// and the screen shapes with the floors of the layout on each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus/MenuRig.h"
#include "app/menus/SplashRig.h"
#include "audio/AudioManager.h"
#include "audio/NarratorScript.h"
#include "audio/SfxKeys.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/splash/ActivityMenuScript.h"
#include "menus/splash/ComingSoonPopupPanelScript.h"
#include "menus/splash/DragonScript.h"
#include "menus/splash/GameControllerScript.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneList.h"
#include "scenes/SplashScene.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/TextKeys.h"
#include "support/LayoutFloors.h"
#include "support/SceneObjects.h"

namespace MenusTest {
namespace {

using Engine::Headless::Device;
using Tarnvale::SceneManager;
using Tarnvale::SceneObjectName;
using Tarnvale::SfxKeys;
using Tarnvale::Scenes::SplashScene;
using Tarnvale::Splash::DragonScript;
using Tarnvale::Splash::GameControllerScript;
using testing::ElementsAre;
using testing::IsEmpty;

// The checks come 0.4 s after the first frame; the roar's sound 0.45 s into the roar,
// which advances already in the frame that starts it.
constexpr int kCheckFrames = 24;
constexpr int kRoarSoundFrames = 26;
constexpr int kRoarFrames = 144;  // its 2.4 s
constexpr int kFlyLowSoundFrames = 30;
// Every button a child presses on the menus, in canvas units, whatever the shape.
constexpr float kSmallestMenuButton = 120;

std::string At(std::int64_t frame, const char* what) { return std::to_string(frame) + " " + what; }

class SplashSceneTest : public MenuFixture {
 protected:
  SplashSceneTest() : MenuFixture(Assets::App) {}
  void RegisterScenes() override { Tarnvale::Scenes::RegisterScenes(); }
  // Opens the menu; returns the number of its first frame.
  std::int64_t OpenMenu(int width = 1920, int height = 1080) {
    Device::SetScreenSize(width, height);
    Open(SceneObjectName::SPLASH_SCENE_NAME);
    return Frame();
  }
  static Engine::Figure& Dragon() { return Find<Engine::Figure>(SplashScene::DRAGON); }
  static DragonScript& DragonComponent() { return Find<DragonScript>(SplashScene::DRAGON); }
};

TEST_F(SplashSceneTest, AFirstVisitWithHeadphonesInWarnsAndUnpluggingThemChecksTheVolumeAndTheDragonRoars) {
  Device::SetHeadsetPlugged(true);
  RoarNotices roars;
  PopupNotices popups;
  const std::int64_t first = OpenMenu();
  EXPECT_TRUE(Engine::Headless::Loudspeaker::Current().IsSounding(SplashScene::MUSIC));
  harness.RunFrames(kCheckFrames - 1);
  EXPECT_THAT(popups.seen, IsEmpty());
  EXPECT_FALSE(TouchOn());

  harness.RunFrames(1);
  EXPECT_THAT(popups.seen, ElementsAre(At(first + kCheckFrames, "headphones open")));
  EXPECT_TRUE(TouchOn());
  harness.RunSeconds(2);
  EXPECT_THAT(roars.frames, IsEmpty());
  EXPECT_EQ(Current(Dragon(), 0), DragonScript::WAITING_ANIM);

  Plug(false);
  const std::int64_t unplugged = Frame();
  EXPECT_THAT(popups.seen, ElementsAre(At(first + kCheckFrames, "headphones open"), At(unplugged, "headphones close")))
      << "the volume is full: no volume warning";
  EXPECT_THAT(roars.frames, ElementsAre(unplugged));
  EXPECT_EQ(Current(Dragon(), 0), DragonScript::ROAR_ANIM);
  harness.RunSeconds(1);
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), ElementsAre(Played{unplugged + kRoarSoundFrames, 1.0f}));
}

TEST_F(SplashSceneTest, AFirstVisitWithTheVolumeLowWarnsUntilItIsTurnedUpAndThenTheDragonRoars) {
  Device::SetVolume(0.3f);
  RoarNotices roars;
  PopupNotices popups;
  const std::int64_t first = OpenMenu();
  harness.RunFrames(kCheckFrames);
  EXPECT_THAT(popups.seen, ElementsAre(At(first + kCheckFrames, "volume open")));
  harness.RunSeconds(1);
  EXPECT_THAT(roars.frames, IsEmpty());
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), IsEmpty());

  SetVolume(0.6f);
  const std::int64_t raised = Frame();
  EXPECT_THAT(popups.seen, ElementsAre(At(first + kCheckFrames, "volume open"), At(raised, "volume close")));
  EXPECT_THAT(roars.frames, ElementsAre(raised));
  harness.RunSeconds(1);
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), ElementsAre(Played{raised + kRoarSoundFrames, 1.0f}));
}

// A page reads neither the headphones nor the volume: the menu as the app builds it
// reminds of both, one after the other, each closed by a tap on its dark background.
TEST_F(SplashSceneTest, AFirstVisitOnADeviceThatReadsNeitherRemindsOfBothInTurnAndThenTheDragonRoars) {
  Device::SetReadings(false, false);
  RoarNotices roars;
  PopupNotices popups;
  const std::int64_t first = OpenMenu();
  harness.RunFrames(kCheckFrames);
  EXPECT_THAT(popups.seen, ElementsAre(At(first + kCheckFrames, "headphones open")));
  harness.RunSeconds(1);
  pointer.TapAt({40, 40});
  const std::int64_t headphonesClosed = Frame();
  EXPECT_THAT(popups.seen, ElementsAre(At(first + kCheckFrames, "headphones open"),
                                       At(headphonesClosed, "headphones close"), At(headphonesClosed, "volume open")));
  EXPECT_THAT(roars.frames, IsEmpty());
  harness.RunSeconds(1);
  pointer.TapAt({40, 40});
  const std::int64_t volumeClosed = Frame();
  EXPECT_EQ(popups.seen.back(), At(volumeClosed, "volume close"));
  EXPECT_THAT(roars.frames, ElementsAre(volumeClosed));
}

// Before its first roar has ended the dragon takes no tap; afterwards a tap makes it
// answer with a click and, half a second later, the sound of its low flight.
TEST_F(SplashSceneTest, TheDragonTakesTapsOnlyOnceItsFirstRoarHasEnded) {
  RoarNotices roars;
  const std::int64_t first = OpenMenu();
  harness.RunFrames(kCheckFrames);
  ASSERT_THAT(roars.frames, ElementsAre(first + kCheckFrames));
  ASSERT_TRUE(TouchOn());
  harness.RunSeconds(1);
  pointer.Tap(SplashScene::DRAGON);
  EXPECT_THAT(Heard(SfxKeys::ROBOT_CLICK), IsEmpty());
  EXPECT_EQ(Current(Dragon(), 0), DragonScript::ROAR_ANIM);
  EXPECT_FALSE(DragonComponent().IsClickEnabled);

  harness.RunUntil([&] { return Frame() >= first + kCheckFrames + kRoarFrames + 1; });
  ASSERT_TRUE(DragonComponent().IsClickEnabled);
  pointer.Press(SplashScene::DRAGON);
  const std::int64_t tapped = Frame();
  pointer.Release();
  EXPECT_THAT(Heard(SfxKeys::ROBOT_CLICK), ElementsAre(Played{tapped, 1.0f}));
  EXPECT_EQ(Current(Dragon(), 0), DragonScript::TAP_ANIM);
  harness.RunSeconds(1);
  EXPECT_THAT(Heard(SfxKeys::FLY_LOW_CLICK), ElementsAre(Played{tapped + kFlyLowSoundFrames, 1.0f}));
}

// The child goes to Free Mode and comes back home: the checks of the run are done, so
// the dragon roars in the menu's first frame, and no warning opens although the volume
// was turned down on the way.
TEST_F(SplashSceneTest, ASecondVisitInTheSameRunRoarsAtOnceWithoutWarnings) {
  Engine::Prefs::SetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 1);
  OpenMenu();
  harness.RunSeconds(1);
  pointer.Tap(SplashScene::FREE_MODE_BUTTON);
  ASSERT_TRUE(
      harness.RunUntil([] { return SceneManager::CurrentSceneName() == SceneObjectName::FREE_MODE_SCENE_NAME; }));
  ASSERT_TRUE(harness.RunUntil([] { return TouchOn() && TestSupport::TakesTheFinger(SceneObjectName::HOME_BUTTON); }));
  pointer.Tap(SceneObjectName::HOME_BUTTON);
  Device::SetVolume(0.3f);
  ASSERT_TRUE(harness.RunUntil([] { return SceneManager::CurrentSceneName() == SceneObjectName::SPLASH_SCENE_NAME; }));

  RoarNotices roars;
  PopupNotices popups;
  const std::int64_t first = Frame() + 1;
  harness.RunSeconds(3);
  EXPECT_THAT(roars.frames, ElementsAre(first));
  EXPECT_THAT(popups.seen, IsEmpty());
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), testing::Contains(Played{first + kRoarSoundFrames, 1.0f}));
  EXPECT_THAT(Heard(SfxKeys::SPLASH_ROAR), testing::SizeIs(2)) << "one roar a visit";
}

TEST_F(SplashSceneTest, EachCardLeadsToItsActivityWithAClick) {
  const struct {
    const char* card;
    GameControllerScript::ActivityType activity;
    const char* scene;
  } cases[] = {
      {SplashScene::FREE_MODE_BUTTON, GameControllerScript::ActivityType::FreeMode,
       SceneObjectName::FREE_MODE_SCENE_NAME},
      {SplashScene::SEQUENCE_MODE_BUTTON, GameControllerScript::ActivityType::SequenceMode,
       SceneObjectName::SEQUENCE_MODE_SCENE_NAME},
      {SplashScene::PUZZLE_MODE_BUTTON, GameControllerScript::ActivityType::PuzzleMode,
       SceneObjectName::PUZZLE_LEVEL_SCENE_NAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    StartOver();
    std::vector<GameControllerScript::ActivityType> chosen;
    Engine::Subscription s = Tarnvale::Splash::ActivityMenuScript::ActivitySelected.Subscribe(
        [&](GameControllerScript::ActivityType type) { chosen.push_back(type); });
    OpenMenu();
    harness.RunFrames(kCheckFrames);
    pointer.Tap(c.card);
    const std::int64_t clicked = Frame();
    EXPECT_THAT(chosen, ElementsAre(c.activity));
    EXPECT_THAT(Heard("click"), ElementsAre(Played{clicked, 1.0f}));
    EXPECT_FALSE(TouchOn());
    ASSERT_TRUE(harness.RunUntil([&] { return SceneManager::CurrentSceneName() == c.scene; }));
    // The 0.2 s wait, a frame for the change to begin, then the 0.5 s fade.
    EXPECT_EQ(Frame(), clicked + 12 + 1 + 30);
  }
}

// A card pressed sinks into its press with its label; lifting the finger lets it rise.
TEST_F(SplashSceneTest, ACardsLabelSinksWithItsCard) {
  OpenMenu();
  harness.RunSeconds(1);
  auto& label = TestSupport::RectNamed("SequenceModeLabel");
  const Engine::Vec2 resting = label.anchoredPosition;
  EXPECT_EQ(label.gameObject().transform.localScale.x, 1.0f);
  EXPECT_EQ(Find<Engine::Text>("SequenceModeLabel").text, "SEQUENCE MODE");

  pointer.Press(SplashScene::SEQUENCE_MODE_BUTTON);
  harness.RunSeconds(0.3);
  EXPECT_LT(label.gameObject().transform.localScale.x, 0.95f);
  EXPECT_GT(label.anchoredPosition.y, resting.y) << "pulled towards the card's centre";
  EXPECT_EQ(Find<Engine::Text>("FreeModeLabel").gameObject().transform.localScale.x, 1.0f);
}

TEST_F(SplashSceneTest, TheMusicButtonSwitchesTheMenusTuneOffAndOn) {
  OpenMenu();
  harness.RunFrames(kCheckFrames);
  auto& speaker = Engine::Headless::Loudspeaker::Current();
  auto& picture = Find<Engine::Image>(SplashScene::MUSIC_BUTTON);
  ASSERT_TRUE(speaker.IsSounding(SplashScene::MUSIC));
  EXPECT_EQ(picture.sprite, SplashScene::MUSIC_ON_SPRITE);

  pointer.Tap(SplashScene::MUSIC_BUTTON);
  EXPECT_TRUE(Tarnvale::AudioManager::IsMusicMute());
  EXPECT_EQ(picture.sprite, SplashScene::MUSIC_OFF_SPRITE);
  harness.RunSeconds(1.1);
  EXPECT_FALSE(speaker.IsSounding(SplashScene::MUSIC));

  pointer.Tap(SplashScene::MUSIC_BUTTON);
  EXPECT_FALSE(Tarnvale::AudioManager::IsMusicMute());
  EXPECT_EQ(picture.sprite, SplashScene::MUSIC_ON_SPRITE);
  EXPECT_TRUE(speaker.IsSounding(SplashScene::MUSIC));
}

// The narration switch shows the stored setting, changes it in the store at a press and
// silences what is being read when switched off.
TEST_F(SplashSceneTest, TheNarrationButtonSwitchesTheNarrationOffAndOnInTheStore) {
  OpenMenu();
  harness.RunFrames(kCheckFrames);
  auto& picture = Find<Engine::Image>(SplashScene::NARRATION_BUTTON);
  ASSERT_TRUE(Tarnvale::StateControllerScript::IsNarrationOn()) << "on by default";
  EXPECT_EQ(picture.sprite, SplashScene::NARRATION_ON_SPRITE);

  Tarnvale::NarratorScript& narrator = *Tarnvale::NarratorScript::Instance();
  const int owner = 0;
  narrator.Say({Tarnvale::TextKeys::POPUP_COMING_SOON_TITLE}, &owner);
  harness.RunFrames(2);
  ASSERT_TRUE(narrator.IsSpeaking());
  pointer.Tap(SplashScene::NARRATION_BUTTON);
  EXPECT_FALSE(Tarnvale::StateControllerScript::IsNarrationOn());
  EXPECT_EQ(picture.sprite, SplashScene::NARRATION_OFF_SPRITE);
  EXPECT_FALSE(narrator.IsSpeaking()) << "switching off silences the reading";
  EXPECT_FALSE(Tarnvale::AudioManager::IsMusicMute()) << "the music is the other switch's";

  // The next visit of the menu shows what the child chose.
  OpenMenu();
  harness.RunFrames(kCheckFrames);
  EXPECT_EQ(Find<Engine::Image>(SplashScene::NARRATION_BUTTON).sprite, SplashScene::NARRATION_OFF_SPRITE);
  pointer.Tap(SplashScene::NARRATION_BUTTON);
  EXPECT_TRUE(Tarnvale::StateControllerScript::IsNarrationOn());
  EXPECT_EQ(Find<Engine::Image>(SplashScene::NARRATION_BUTTON).sprite, SplashScene::NARRATION_ON_SPRITE);
}

TEST_F(SplashSceneTest, TheBackKeyOnTheMainMenuLeavesTheApp) {
  OpenMenu();
  harness.RunSeconds(1);
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  pointer.Back();
  EXPECT_TRUE(Engine::Platform::QuitRequested());
}

// No component opens the coming-soon notice; the menu carries it ready, and it closes
// with a tap as its kind do.
TEST_F(SplashSceneTest, TheComingSoonNoticeIsReadyToOpenAndClosesOnATap) {
  OpenMenu();
  harness.RunSeconds(1);
  auto& panel = *Tarnvale::Splash::ComingSoonPopupPanelScript::Instance();
  EXPECT_FALSE(panel.IsOpen());
  panel.OpenPopup(Tarnvale::TextKeys::POPUP_COMING_SOON_TITLE, Tarnvale::TextKeys::GAME_MODE,
                  Tarnvale::TextKeys::POPUP_COMING_SOON_MESSAGE);
  harness.RunSeconds(0.5);
  const std::string popup = Tarnvale::Scenes::PopupBuilder::COMING_SOON_POPUP;
  EXPECT_FALSE(Find<Engine::Text>(popup + "Title").text.empty());
  EXPECT_EQ(Find<Engine::Text>(popup + "Subtitle").text, "PUZZLE MODE");
  EXPECT_FALSE(Find<Engine::Text>(popup + "Message").text.empty());
  EXPECT_FALSE(TestSupport::TakesTheFinger(SplashScene::FREE_MODE_BUTTON)) << "the notice covers the menu";

  // Its speaker reads what it shows; it does not read itself.
  auto& speaker = Engine::Headless::Loudspeaker::Current();
  EXPECT_TRUE(speaker.SoundsOf(Tarnvale::TextKeys::POPUP_COMING_SOON_TITLE).empty());
  pointer.Tap(popup + "Speaker");
  ASSERT_TRUE(harness.RunUntil([] { return !Tarnvale::NarratorScript::Instance()->IsSpeaking(); }, 60 * 30));
  const std::string said[] = {Tarnvale::TextKeys::POPUP_COMING_SOON_TITLE, Tarnvale::TextKeys::GAME_MODE,
                              Tarnvale::TextKeys::POPUP_COMING_SOON_MESSAGE};
  for (const std::string& key : said) EXPECT_EQ(speaker.SoundsOf(key).size(), 1u) << key;
  EXPECT_TRUE(panel.IsOpen()) << "the speaker is no way out";

  pointer.TapAt({40, 40});
  EXPECT_FALSE(panel.IsOpen());
  harness.RunSeconds(0.5);
  EXPECT_TRUE(TestSupport::TakesTheFinger(SplashScene::FREE_MODE_BUTTON));
}

TEST_F(SplashSceneTest, EachNameAScriptAddressesIsOnOneActiveObject) {
  OpenMenu();
  for (const char* name :
       {SplashScene::FREE_MODE_BUTTON, SplashScene::SEQUENCE_MODE_BUTTON, SplashScene::PUZZLE_MODE_BUTTON,
        SplashScene::DRAGON, SplashScene::MUSIC_BUTTON, SplashScene::NARRATION_BUTTON}) {
    EXPECT_EQ(TestSupport::ActiveObjectsNamed(name), 1) << name;
  }
}

struct Shape {
  int width, height;
  float dragonScale;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class SplashShapeTest : public SplashSceneTest, public testing::WithParamInterface<Shape> {};

// The dragon follows the height the screen leaves; the cards, the two switches and the
// dragon's tap area stay on screen, large, uncovered and apart, the labels readable.
TEST_P(SplashShapeTest, TheDragonsScaleFollowsTheScreenAndTheFloorsHold) {
  const Shape& shape = GetParam();
  OpenMenu(shape.width, shape.height);
  EXPECT_FLOAT_EQ(Dragon().gameObject().transform.localScale.x, shape.dragonScale);
  harness.RunSeconds(1);
  TestSupport::ExpectButtonsWithinTheFloors(
      {SplashScene::FREE_MODE_BUTTON, SplashScene::SEQUENCE_MODE_BUTTON, SplashScene::PUZZLE_MODE_BUTTON,
       SplashScene::MUSIC_BUTTON, SplashScene::NARRATION_BUTTON, SplashScene::DRAGON_TAP_AREA},
      kSmallestMenuButton);
  // The English labels fit at the size a young reader takes in best.
  TestSupport::ExpectTextsWithinTheFloors(40);
  // The dragon's head stays under the top of the screen.
  const Engine::Rect dragon = TestSupport::RectNamed(SplashScene::DRAGON).CanvasRect();
  const Engine::Vec2 canvas = Engine::Canvas::RootOf(Dragon().gameObject())->Size();
  EXPECT_LE(dragon.y + dragon.height, canvas.y + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, SplashShapeTest,
                         testing::Values(Shape{1024, 768, DragonScript::SCALE_UP_TO_16_10},
                                         Shape{1280, 800, DragonScript::SCALE_BELOW_16_9},
                                         Shape{1920, 1080, SplashScene::DRAGON_SCALE},
                                         Shape{2160, 1080, DragonScript::SCALE_ABOVE_16_9},
                                         Shape{2340, 1080, DragonScript::SCALE_ABOVE_16_9},
                                         Shape{2400, 1080, DragonScript::SCALE_ABOVE_19_5_9}));

// The labels in every language fit their plates, never below the floor.
TEST_F(SplashSceneTest, TheLabelsFitInEveryLanguage) {
  for (const char* locale : {"en_GB", "it_IT", "de_DE", "fr_FR", "es_ES", "pt_PT", "nl_NL", "pl_PL", "tr_TR"}) {
    SCOPED_TRACE(locale);
    StartOver();
    Device::SetLocale(locale);
    OpenMenu(2400, 1080);
    harness.RunSeconds(1);
    TestSupport::ExpectTextsWithinTheFloors();
    EXPECT_FALSE(Find<Engine::Text>("PuzzleModeLabel").text.empty());
  }
}

}  // namespace
}  // namespace MenusTest
