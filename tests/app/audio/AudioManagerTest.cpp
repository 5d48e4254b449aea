#include "audio/AudioManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "audio/SfxPlayerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "shell/AbstractSingletonScript.h"

using Engine::GameObject;
using Engine::Headless::Harness;
using testing::ElementsAre;

namespace Tarnvale {
namespace {

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

// Stand-ins for the voice and music players: singletons that note what they are asked.
class VoiceStandIn : public AbstractSingletonScript<VoiceStandIn> {};
class MusicStandIn : public AbstractSingletonScript<MusicStandIn> {
 public:
  void Stop() { calls.push_back("Stop"); }
  void Play() { calls.push_back("Play"); }
  std::vector<std::string> calls;
};

TEST(AudioManagerTest, SfxPlayerIsTheSceneOnesWhileItExists) {
  Harness harness;
  EXPECT_EQ(ErrorOf([] { AudioManager::SfxPlayer(); }), "There is no SfxPlayer in the scene");

  auto* object = GameObject::Create("SfxPlayer");
  object->AddComponent<Engine::AudioSource>();
  auto* player = object->AddComponent<SfxPlayerScript>();
  EXPECT_EQ(&AudioManager::SfxPlayer(), player);

  GameObject::Destroy(object);
  harness.RunFrames(1);
  EXPECT_EQ(ErrorOf([] { AudioManager::SfxPlayer(); }), "There is no SfxPlayer in the scene");
}

TEST(AudioManagerTest, VoiceAndMusicPlayersRaiseTheirOwnMessagesWhenAbsent) {
  Harness harness;
  EXPECT_EQ(ErrorOf([] { AudioManager::VoicePlayer<VoiceStandIn>(); }), "There is no VoicePlayer in the scene");
  EXPECT_EQ(ErrorOf([] { AudioManager::MusicPlayer<MusicStandIn>(); }), "There is no MusicPlayer in the scene");

  auto* voice = GameObject::Create("Voice")->AddComponent<VoiceStandIn>();
  auto* music = GameObject::Create("Music")->AddComponent<MusicStandIn>();
  EXPECT_EQ(&AudioManager::VoicePlayer<VoiceStandIn>(), voice);
  EXPECT_EQ(&AudioManager::MusicPlayer<MusicStandIn>(), music);
}

TEST(AudioManagerTest, MuteMusicKeepsTheFlagAndStopsOrRestartsTheMusic) {
  Harness harness;
  EXPECT_FALSE(AudioManager::IsMusicMute());
  auto* music = GameObject::Create("Music")->AddComponent<MusicStandIn>();

  AudioManager::MuteMusic<MusicStandIn>(true);
  EXPECT_TRUE(AudioManager::IsMusicMute());
  AudioManager::MuteMusic<MusicStandIn>(false);
  EXPECT_FALSE(AudioManager::IsMusicMute());
  EXPECT_THAT(music->calls, ElementsAre("Stop", "Play"));

  // The flag outlives the scene's music player; only a reset of the app clears it.
  GameObject::Destroy(&music->gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(ErrorOf([] { AudioManager::MuteMusic<MusicStandIn>(true); }), "There is no MusicPlayer in the scene");
  EXPECT_TRUE(AudioManager::IsMusicMute());
  Engine::Application::Reset();
  EXPECT_FALSE(AudioManager::IsMusicMute());
}

}  // namespace
}  // namespace Tarnvale
