/*
 * Checks how the effects player turns keys into overlapping one-shot sounds, at which volume, and
 * how it finds and keeps its clips. The tests write short clips into a folder, play them by key
 * and read the loudspeaker's record of start, end, volume and cut-off. Ends are compared as exact
 * frames, so the frames run before a Play are part of the expected numbers.
 */
#include "audio/SfxPlayerScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/SfxKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "support/ClipFolder.h"
#include "support/Frames.h"

using Engine::AudioSource;
using Engine::GameObject;
using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PlayedSound;
using testing::UnorderedElementsAre;

namespace Tarnvale {
namespace {

using TestSupport::F;

// The source is added and given its volume before the script, which plays at that volume when a
// call names none.
SfxPlayerScript* MakeSfxPlayer(float volume) {
  auto* object = GameObject::Create("SfxPlayer");
  object->AddComponent<AudioSource>()->SetVolume(volume);
  return object->AddComponent<SfxPlayerScript>();
}

class SfxPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    clips.Add("sfx/star", 0.5);
    clips.Add("sfx/damage", 1.0);
    player = MakeSfxPlayer(0.5f);
    // Three frames pass before each test body, which is the 3 in the expected frame numbers below.
    harness.RunFrames(3);
  }
  // The record keeps sounds that have ended as well, in the order they were played.
  static const std::vector<PlayedSound>& Heard() { return Loudspeaker::Current().Sounds(); }

  Harness harness;
  TestSupport::ClipFolder clips;
  SfxPlayerScript* player = nullptr;
};

TEST_F(SfxPlayerTest, EffectsOverlapInsteadOfCuttingEachOther) {
  player->Play(SfxKeys::STAR);
  player->Play(SfxKeys::DAMAGE);
  harness.RunFrames(10);
  player->Play(SfxKeys::STAR);
  EXPECT_THAT(Loudspeaker::Current().Sounding(), UnorderedElementsAre("star", "damage", "star"));

  // Runs from frame 13 to frame 73, past the last end at frame 63.
  harness.RunSeconds(1.0);
  ASSERT_EQ(Heard().size(), 3u);
  for (const auto& sound : Heard()) {
    EXPECT_FALSE(sound.cutOff) << sound.clip;
    EXPECT_TRUE(sound.oneShot) << sound.clip;
  }
  // At 60 frames a second the 0.5 s star lasts 30 frames and the 1 s damage 60. Played at frame 3
  // they end at 33 and 63, and the star played ten frames later ends at 43.
  EXPECT_EQ(Heard()[0].end, F(3 + 30));
  EXPECT_EQ(Heard()[1].end, F(3 + 60));
  EXPECT_EQ(Heard()[2].end, F(3 + 10 + 30));
}

TEST_F(SfxPlayerTest, EffectsSoundAtTheReferenceOrTheGivenVolume) {
  player->Play(SfxKeys::STAR);
  player->Play(SfxKeys::STAR, 0.2f);
  player->Play(SfxKeys::DAMAGE, 1.0f);
  // A volume above 1 is held to 1, so 3.0 is heard as 1.0. None of the given volumes changes the
  // player's own 0.5.
  player->Play(SfxKeys::DAMAGE, 3.0f);
  ASSERT_EQ(Heard().size(), 4u);
  EXPECT_FLOAT_EQ(Heard()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(Heard()[1].volume, 0.2f);
  EXPECT_FLOAT_EQ(Heard()[2].volume, 1.0f);
  EXPECT_FLOAT_EQ(Heard()[3].volume, 1.0f);
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
}

TEST_F(SfxPlayerTest, StopCutsEveryEffect) {
  player->Play(SfxKeys::STAR);
  player->Play(SfxKeys::DAMAGE);
  harness.RunFrames(5);
  // Stops at frame 8, well before the star would end by itself at 33, so both sounds must be
  // marked as cut off there.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  for (const auto& sound : Heard()) {
    EXPECT_TRUE(sound.cutOff) << sound.clip;
    EXPECT_EQ(sound.end, F(3 + 5)) << sound.clip;
  }
}

TEST_F(SfxPlayerTest, AMissingEffectRaisesAndIsTriedAgainLater) {
  try {
    player->Play("whoosh");
    FAIL() << "a missing effect did not raise";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Clip <whoosh> not found.");
  }
  EXPECT_TRUE(Heard().empty());

  // The failed lookup must not be remembered, or the clip would stay missing after it has been
  // added.
  clips.Add("sfx/whoosh", 0.25);
  player->Play("whoosh");
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].clip, "whoosh");
}

TEST_F(SfxPlayerTest, ALoadedEffectIsKeptByThePlayer) {
  player->Play(SfxKeys::DAMAGE);
  // With the clip gone from the folder, the second Play can succeed only from what the player kept
  // of the first.
  clips.Remove("sfx/damage");
  player->Play(SfxKeys::DAMAGE);
  EXPECT_EQ(Heard().size(), 2u);
}

TEST(SfxPlayerFirstUseTest, AnEffectPlayedBeforeTheFirstFrameIsAtTheConfiguredVolume) {
  Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("sfx/star", 0.5);
  SfxPlayerScript* player = MakeSfxPlayer(0.5f);
  // No frame has run yet, so the volume must already be right before the script's first frame.
  player->Play(SfxKeys::STAR);
  harness.RunFrames(1);
  player->Play(SfxKeys::STAR);
  const auto& heard = Loudspeaker::Current().Sounds();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(heard[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(heard[1].volume, 0.5f);
}

TEST(SfxKeysTest, EveryKeyNamesAnEffectOfTheAssets) {
  Harness harness;
  SfxPlayerScript* player = MakeSfxPlayer(1.0f);
  for (const char* key :
       {SfxKeys::CLICK, SfxKeys::ACTION_LOADING_START, SfxKeys::ACTION_LOADING_STOP, SfxKeys::SCENE_APPEAR,
        SfxKeys::BG_APPEAR, SfxKeys::BEGIN_DRAG, SfxKeys::BLOCK_SHIFT, SfxKeys::DAMAGE, SfxKeys::NEGATIVE_POPUP,
        SfxKeys::POSITIVE_POPUP, SfxKeys::DRAGON_ATTACK, SfxKeys::STAR_APPEAR, SfxKeys::STAR, SfxKeys::ROBOT_CLICK,
        SfxKeys::MAIN_ROAR, SfxKeys::BREATH_ROAR, SfxKeys::LOCK, SfxKeys::SPLASH_ROAR, SfxKeys::FLY_LOW_CLICK}) {
    // Asks for the clip without playing it, so a key fails here only when its clip cannot be had.
    EXPECT_NO_THROW(player->getClip(key)) << key;
  }
}

}  // namespace
}  // namespace Tarnvale
