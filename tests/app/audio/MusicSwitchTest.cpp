/*
 * Checks that the music switch, the stored mute state and what is heard agree, both when a scene
 * starts and after taps. The scene is built first, the mute is set if a case asks for it, and then
 * frames run so that the scripts can act. Each check compares the toggle, its picture and
 * AudioManager with the sounds the headless loudspeaker recorded. The toggle is on when the music
 * is muted, so "on" means silence here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "audio/AudioManager.h"
#include "audio/MusicPlayerScript.h"
#include "audio/MuteButtonScript.h"
#include "audio/ToggleSpriteButtonScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/ClipFolder.h"
#include "support/UiTree.h"

using Engine::GameObject;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PointerScript;

namespace Tarnvale {
namespace {

constexpr const char* kSoundOn = "ui/musicOn";
constexpr const char* kMuted = "ui/musicMuted";

// The music switch of a scene: a toggle with the mute and picture scripts, in either
// order, beside a music player with starting music.
class MusicSwitchScene {
 public:
  // The starting music is set before any frame runs, so the player has it by the time it starts.
  // The sound-on picture goes on the image itself, while the picture script is given only the
  // muted one.
  explicit MusicSwitchScene(bool spriteScriptFirst) {
    Engine::BuildScope scope;
    auto* musicObject = GameObject::Create("MusicPlayer");
    musicObject->AddComponent<Engine::AudioSource>();
    music = musicObject->AddComponent<MusicPlayerScript>();
    music->startingMusic = "theme";

    GameObject* canvas = TestSupport::MakeCanvas("Canvas");
    GameObject* box = TestSupport::MakeBox("MusicSwitch", canvas, {200, 900}, {120, 120});
    image = box->GetComponent<Engine::Image>();
    image->sprite = kSoundOn;
    toggle = box->AddComponent<Engine::Toggle>();
    // Shared by both orders, so the two kinds of scene differ only in which script is added first.
    auto addSprite = [&] { box->AddComponent<ToggleSpriteButtonScript>()->toggleOnSprite = kMuted; };
    if (spriteScriptFirst) addSprite();
    box->AddComponent<MuteButtonScript>();
    if (!spriteScriptFirst) addSprite();
  }

  MusicPlayerScript* music = nullptr;
  Engine::Toggle* toggle = nullptr;
  Engine::Image* image = nullptr;
};

struct StartCase {
  bool muted;
  bool spriteScriptFirst;
};
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << (c.muted ? "muted" : "unmuted") << (c.spriteScriptFirst ? ", picture script first" : ", mute script first");
}

class MusicSwitchStartTest : public testing::TestWithParam<StartCase> {
 protected:
  Harness harness;
  TestSupport::ClipFolder clips;
};

TEST_P(MusicSwitchStartTest, ShowsTheMuteStateOfTheRunWithoutChangingIt) {
  clips.Add("music/theme", 8.0);
  MusicSwitchScene scene(GetParam().spriteScriptFirst);
  // The mute comes after the scene is built but before its first frame, so one frame has to be
  // enough for the switch to show it.
  if (GetParam().muted) AudioManager::MuteMusic(true);
  harness.RunFrames(1);

  EXPECT_EQ(scene.toggle->IsOn(), GetParam().muted);
  EXPECT_EQ(scene.image->sprite, GetParam().muted ? kMuted : kSoundOn);
  EXPECT_EQ(AudioManager::IsMusicMute(), GetParam().muted);
  // The clip lasts 8 s, so after 1.5 s a second sound in the list could only come from a restart,
  // not from the theme reaching its end.
  harness.RunSeconds(1.5);
  // The music started once, or not at all: showing the state neither restarted nor muted it.
  EXPECT_EQ(Loudspeaker::Current().SoundsOf("theme").size(), GetParam().muted ? 0u : 1u);
  EXPECT_EQ(scene.music->IsPlaying(), !GetParam().muted);
}

INSTANTIATE_TEST_SUITE_P(States, MusicSwitchStartTest,
                         testing::Values(StartCase{false, false}, StartCase{false, true}, StartCase{true, false},
                                         StartCase{true, true}));

TEST(MusicSwitchTest, EachTapMutesOrUnmutesTheMusicAndSwapsThePicture) {
  Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("music/theme", 8.0);
  PointerScript pointer(harness);
  MusicSwitchScene scene(false);
  harness.RunSeconds(1.0);

  pointer.Tap("MusicSwitch");
  EXPECT_TRUE(AudioManager::IsMusicMute());
  EXPECT_TRUE(scene.toggle->IsOn());
  EXPECT_EQ(scene.image->sprite, kMuted);
  EXPECT_TRUE(scene.music->IsPlaying());  // fading out
  // One second is enough for the fade to finish, after which the player no longer counts as
  // playing.
  harness.RunSeconds(1.0);
  EXPECT_FALSE(scene.music->IsPlaying());

  pointer.Tap("MusicSwitch");
  EXPECT_FALSE(AudioManager::IsMusicMute());
  EXPECT_FALSE(scene.toggle->IsOn());
  EXPECT_EQ(scene.image->sprite, kSoundOn);
  EXPECT_TRUE(scene.music->IsPlaying());
  // Unmuting starts the theme as a new sound, which makes two in the record: the one faded out and
  // this one.
  EXPECT_EQ(Loudspeaker::Current().SoundsOf("theme").size(), 2u);
}

}  // namespace
}  // namespace Tarnvale
