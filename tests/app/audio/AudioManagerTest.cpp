/*
 * Checks that the AudioManager accessors find a live player component in the scene, and that the
 * mute flag is kept apart from that player. A template helper builds a bare object with a source
 * and a player, compares addresses, destroys the object and expects the same error text before and
 * after. The mute test then takes the flag through a music player's life, through calls made
 * without one, and through an application reset, which is the step that clears it.
 */
#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/MusicPlayerScript.h"
#include "audio/SfxPlayerScript.h"
#include "audio/VoicePlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "support/ClipFolder.h"
#include "support/ErrorOf.h"

using Engine::GameObject;
using Engine::Headless::Harness;

namespace Tarnvale {
namespace {

using TestSupport::ErrorOf;

// The source goes on first, so it is already there when the player component is added. The pointer
// returned is good until the object is destroyed.
template <class Player>
Player* MakePlayer(const std::string& name) {
  auto* object = GameObject::Create(name);
  object->AddComponent<Engine::AudioSource>();
  return object->AddComponent<Player>();
}

// Each accessor hands out the scene's player while it exists and names what is missing
// otherwise.
template <class Player>
void ExpectAccessorFollowsThePlayer(Harness& harness, const std::function<Player&()>& accessor,
                                    const std::string& missing) {
  EXPECT_EQ(ErrorOf([&] { accessor(); }), missing);
  auto* player = MakePlayer<Player>("Player");
  EXPECT_EQ(&accessor(), player);
  GameObject::Destroy(&player->gameObject());
  // The accessor is asked again after a frame has run, so nothing is checked about the moment
  // between Destroy and that frame.
  harness.RunFrames(1);
  EXPECT_EQ(ErrorOf([&] { accessor(); }), missing);
}

TEST(AudioManagerTest, EachAccessorIsTheScenesPlayerWhileItExists) {
  Harness harness;
  {
    SCOPED_TRACE("sfx");
    ExpectAccessorFollowsThePlayer<SfxPlayerScript>(harness, &AudioManager::SfxPlayer,
                                                    "There is no SfxPlayer in the scene");
  }
  {
    SCOPED_TRACE("voice");
    ExpectAccessorFollowsThePlayer<VoicePlayerScript>(harness, &AudioManager::VoicePlayer,
                                                      "There is no VoicePlayer in the scene");
  }
  {
    SCOPED_TRACE("music");
    ExpectAccessorFollowsThePlayer<MusicPlayerScript>(harness, &AudioManager::MusicPlayer,
                                                      "There is no MusicPlayer in the scene");
  }
}

TEST(AudioManagerTest, TheMuteFlagOutlivesTheMusicPlayerUntilTheAppIsReset) {
  Harness harness;
  TestSupport::ClipFolder clips;
  EXPECT_FALSE(AudioManager::IsMusicMute());
  auto* music = MakePlayer<MusicPlayerScript>("Music");
  AudioManager::MuteMusic(true);
  EXPECT_TRUE(AudioManager::IsMusicMute());

  GameObject::Destroy(&music->gameObject());
  harness.RunFrames(1);
  EXPECT_TRUE(AudioManager::IsMusicMute());
  // Without a music player the flag is still kept before the call fails.
  EXPECT_EQ(ErrorOf([] { AudioManager::MuteMusic(false); }), "There is no MusicPlayer in the scene");
  // The two failing calls go in opposite directions, false and then true, which shows that they
  // write the flag and do not merely leave it as it was.
  EXPECT_FALSE(AudioManager::IsMusicMute());
  EXPECT_EQ(ErrorOf([] { AudioManager::MuteMusic(true); }), "There is no MusicPlayer in the scene");
  EXPECT_TRUE(AudioManager::IsMusicMute());

  Engine::Application::Reset();
  EXPECT_FALSE(AudioManager::IsMusicMute());
}

}  // namespace
}  // namespace Tarnvale
