// The top bar: the title of each screen, the music switch of the whole run, and the
// home and tutorial buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "audio/AudioManager.h"
#include "audio/MusicPlayerScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/puzzle/GameInfo.h"

namespace ControlsTest {
namespace {

using Tarnvale::AudioManager;
using Tarnvale::UpperUiScript;
using VolumeState = UpperUiScript::VolumeState;

// Where the title and the icon stand before the bar moves them; the title test measures the shift
// from here.
constexpr Engine::Vec2 kTitleAt{500, 80};
constexpr Engine::Vec2 kIconAt{300, 80};

// A scene with the top bar, its texts and buttons, and a music player, since the music switch is
// judged by what the player does as well as by the bar's look.
class TopBarTest : public ControlsFixture {
 protected:
  // The top bar, beside a music player that starts the scene's music.
  void LoadTopBar(const char* name) {
    // The bar's parts and the starting music are set while the scene is being built, before Load
    // runs the first frame, so they are in place when that frame looks for them.
    Load(name, [this] {
      auto* musicObject = GameObject::Create("MusicPlayer");
      musicObject->AddComponent<Engine::AudioSource>();
      music = musicObject->AddComponent<Tarnvale::MusicPlayerScript>();
      music->startingMusic = "playTheme";

      GameObject* box = TestSupport::MakeBox("TopBar", canvas, {960, 1000}, {1920, 160}, false);
      AddFigure(box, "top-bar");
      bar = box->AddComponent<UpperUiScript>();
      bar->titleText = TestSupport::MakeBox("Title", box, kTitleAt, {400, 80}, false)->AddComponent<Engine::Text>();
      bar->iconImage = TestSupport::MakeBox("Icon", box, kIconAt, {80, 80}, false)->AddComponent<Engine::Image>();
      bar->homeButton = AddButton("HomeButton", box, {100, 80});
      bar->volumeButton = AddButton("VolumeButton", box, {1700, 80});
      bar->popupButton = AddButton("PopupButton", box, {1840, 80});
    });
  }
  // The tests expect the music look on track 0, the home button's tap on track 1 and the music
  // switch's tap on track 2, so a tap can play without replacing the look.
  std::string Look(int track) const { return Current(bar->mySkel.Get(), track); }
  static Engine::Vec2 At(const Engine::Component* graphic) {
    return graphic->GetComponent<Engine::RectTransform>()->anchoredPosition;
  }

  // Both point into the scene loaded last; a second LoadTopBar in the same test replaces them.
  Tarnvale::MusicPlayerScript* music = nullptr;
  UpperUiScript* bar = nullptr;
};

struct TitleCase {
  const char* scene;
  int level;
  const char* title;  // from the texts of the fixture folder
  // Whether the title and the icon are expected to move by PUZZLE_POS_X_MODIFIER.
  bool shifted;
};
// GoogleTest finds this by the argument's namespace and prints the scene and level of a failing
// case instead of raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.scene << " " << c.level; }

// TopBarTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in that base a second time.
class TopBarTitleTest : public TopBarTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(TopBarTitleTest, TheTitleNamesTheScreenAndMakesRoomForTheLevelNumber) {
  const TitleCase& c = GetParam();
  // Set before the load, because the title is checked right after the scene's first frame.
  Tarnvale::PuzzleMode::GameInfo::SetLevel(c.level);
  LoadTopBar(c.scene);
  EXPECT_EQ(bar->titleText->text, c.title);
  // Title and icon move by the same amount and only sideways, so the 200 units between them stay.
  const float dx = c.shifted ? UpperUiScript::PUZZLE_POS_X_MODIFIER : 0;
  EXPECT_EQ(At(bar->titleText.Get()), (Engine::Vec2{kTitleAt.x + dx, kTitleAt.y}));
  EXPECT_EQ(At(bar->iconImage.Get()), (Engine::Vec2{kIconAt.x + dx, kIconAt.y}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, TopBarTitleTest,
                         testing::Values(TitleCase{"FreeMode", 1, "FREE MODE", false},
                                         TitleCase{"SequenceMode", 1, "SEQUENCE MODE", false},
                                         TitleCase{"PuzzleLevelMenu", 1, "GAME MODE", false},
                                         TitleCase{"PuzzleSceneSmall", 3, "LEVEL 3", true},
                                         TitleCase{"PuzzleScene", 12, "LEVEL 12", true}),
                         [](const testing::TestParamInfo<TitleCase>& param) {
                           // Test names must be unique and may hold only letters and digits here,
                           // as in "PuzzleScene12".
                           return std::string(param.param.scene) + std::to_string(param.param.level);
                         });

TEST_F(TopBarTest, MusicMutedBeforeTheSceneShowsOffAndTheSwitchBringsItBackWithAFade) {
  // A first scene is needed so that the mute is set while another scene runs; the bar of the next
  // scene must then find it on its own.
  LoadTopBar("SplashScene");
  harness.RunSeconds(1);
  AudioManager::MuteMusic(true);
  LoadTopBar("FreeMode");
  harness.RunSeconds(1);
  EXPECT_EQ(bar->State(), VolumeState::off);
  EXPECT_EQ(Look(0), UpperUiScript::LOOP_OFF_ANIM);
  EXPECT_FALSE(music->IsPlaying());

  // Pressed and not yet released: everything up to the release shows that the switch acts on the
  // press.
  pointer.Press("VolumeButton");
  EXPECT_FALSE(AudioManager::IsMusicMute());
  EXPECT_EQ(bar->State(), VolumeState::on);
  EXPECT_EQ(Look(0), UpperUiScript::LOOP_ANIM);
  EXPECT_TRUE(bar->mySkel->GetState().GetCurrent(0)->loop);
  EXPECT_EQ(Look(2), UpperUiScript::AUDIO_TAP_ANIM);
  EXPECT_EQ(Heard("click"), 1u);
  EXPECT_TRUE(music->IsPlaying());
  // The player is running again at once, but its volume is still climbing; a second later it is
  // full.
  EXPECT_LT(music->Volume(), 0.5f) << "fading in";
  pointer.Release();
  harness.RunSeconds(1);
  EXPECT_FLOAT_EQ(music->Volume(), 1);

  pointer.Tap("VolumeButton");
  EXPECT_TRUE(AudioManager::IsMusicMute());
  EXPECT_EQ(bar->State(), VolumeState::off);
  EXPECT_EQ(Look(0), UpperUiScript::LOOP_OFF_ANIM);
  // The switch's state and look are checked straight after the tap, while the player is given 1.1
  // s before it must have stopped.
  harness.RunSeconds(1.1);
  EXPECT_FALSE(music->IsPlaying());
  // The count covers the whole test: one click for the press and one for the later tap, so the
  // releases add none.
  EXPECT_EQ(Heard("click"), 2u);
}

TEST_F(TopBarTest, HomeAnimatesOnThePressAndTheTutorialButtonTellsOnTheClick) {
  LoadTopBar("SequenceMode");
  int popups = 0;
  // Counted with the button held and again after the release, which pins the notice to the click:
  // 0, then 1.
  subs.Add(UpperUiScript::PopupButtonClicked, [&] { ++popups; });

  pointer.Press("HomeButton");
  EXPECT_EQ(Look(1), UpperUiScript::HOME_TAP_ANIM);
  EXPECT_EQ(Look(0), UpperUiScript::LOOP_ANIM) << "the music look stays";
  pointer.Release();

  pointer.Press("PopupButton");
  EXPECT_EQ(popups, 0);
  pointer.Release();
  EXPECT_EQ(popups, 1);
  // Neither the home press nor the full click on the tutorial button played the sound.
  EXPECT_EQ(Heard("click"), 0u) << "the bar itself clicks for the music switch only";
}

}  // namespace
}  // namespace ControlsTest
