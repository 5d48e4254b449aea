/*
 * Checks the player that turns a two-digit signal code into a clip and sends it through an audio
 * source. On a mobile platform a play is heard on the headless loudspeaker, which keeps a record
 * of sounds with their start, end, volume and whether they were cut; in the preview setting the
 * player just writes a log line. Clips are loaded by name from a resource folder and kept. Times
 * are counted in frames of 1/60 second, so the expected ends follow from the clip lengths given in
 * the fixture.
 */
#include "signalling/HFSoundPlayerScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/resources/Resources.h"
#include "support/ClipFolder.h"
#include "support/ErrorOf.h"
#include "support/Frames.h"

using Engine::AudioSource;
using Engine::GameObject;
using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PlayedSound;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Tarnvale {
namespace {

using TestSupport::ErrorOf;
using TestSupport::F;

class HFSoundPlayerTest : public testing::Test {
 protected:
  // The clips last 30, 15 and 60 frames. Looping is switched on and the volume set to 0.8 so that
  // tests can see the player turn the one off and keep the other.
  void SetUp() override {
    clips.Add("Signal/quorlypcm01", 0.5);
    clips.Add("Signal/quorlypcm05", 0.25);
    clips.Add("Signal/quorlypcm10", 1.0);
    auto* object = GameObject::Create("HFSoundPlayer");
    output = object->AddComponent<AudioSource>();
    output->SetVolume(0.8f);  // the volume the scene configures
    output->SetLoop(true);
    player = object->AddComponent<HFSoundPlayerScript>();
    // Away from time zero, so that a start at 0 cannot pass by accident.
    harness.RunFrames(3);
  }
  // Called after the fixture has run its frames, so the player has to look at the platform when it
  // plays and not just when it starts. Tests that leave it out run in the preview setting.
  static void OnDevice() { Engine::Platform::Configure({.mobile = true, .editor = false, .development = false}); }
  static const std::vector<PlayedSound>& Heard() { return Loudspeaker::Current().Sounds(); }

  Harness harness;
  TestSupport::ClipFolder clips;
  AudioSource* output = nullptr;
  HFSoundPlayerScript* player = nullptr;
};

TEST_F(HFSoundPlayerTest, OnADevicePlaysTheClipOfTheCodeAtTheConfiguredVolume) {
  OnDevice();
  EXPECT_FALSE(output->Loop());
  EXPECT_FALSE(output->PlayOnAwake());

  player->Play(HFSoundPlayerScript::FM_GO);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre("Playing HF: quorlypcm01 (Free Mode Move Forward)"));
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].clip, "quorlypcm01");
  // The fixture ran three frames before the play; 0.5 s adds 30 more, so the clip ends by itself
  // at frame 33.
  EXPECT_EQ(Heard()[0].start, F(3));
  EXPECT_FLOAT_EQ(Heard()[0].volume, 0.8f);
  EXPECT_FALSE(Heard()[0].oneShot);
  EXPECT_FALSE(Heard()[0].loop);

  harness.RunSeconds(0.5);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(Heard()[0].end, F(3 + 30));
  EXPECT_FALSE(Heard()[0].cutOff);
}

TEST_F(HFSoundPlayerTest, TwoPlaysInOneFrameLeaveOnlyTheSecondHeard) {
  OnDevice();
  player->Play("01");
  player->Play("10");
  harness.RunFrames(1);

  ASSERT_EQ(Heard().size(), 2u);
  EXPECT_EQ(Heard()[0].clip, "quorlypcm01");
  EXPECT_TRUE(Heard()[0].cutOff);
  EXPECT_EQ(Heard()[0].end, Heard()[0].start);  // cut in the frame it began: never audible
  EXPECT_EQ(Heard()[1].clip, "quorlypcm10");
  EXPECT_THAT(Loudspeaker::Current().Sounding(), ElementsAre("quorlypcm10"));

  // A later signal cuts the one still sounding at the moment it is sent.
  harness.RunFrames(11);
  player->Play(HFSoundPlayerScript::FM_STOP);
  EXPECT_TRUE(Heard()[1].cutOff);
  // 1 + 11 frames after its start, well short of the 60 the clip lasts.
  EXPECT_EQ(Heard()[1].end, F(3 + 12));
  EXPECT_THAT(Loudspeaker::Current().Sounding(), ElementsAre("quorlypcm05"));
}

TEST_F(HFSoundPlayerTest, PlayAtAVolumeLeavesTheReferenceVolumeForTheNextSignal) {
  OnDevice();
  player->Play("01", 0.5f);
  harness.RunFrames(2);
  player->Play("01");
  player->Play("05", 1.7f);

  ASSERT_EQ(Heard().size(), 3u);
  EXPECT_FLOAT_EQ(Heard()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(Heard()[1].volume, 0.8f);
  EXPECT_FLOAT_EQ(Heard()[2].volume, 1.0f);
  // Volume() gives the volume of the last play, clamped from 1.7 to 1.0, while the reference for
  // plain plays remains 0.8.
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
}

TEST_F(HFSoundPlayerTest, PreviewRunOnlyLogsYetClipLengthsStayAvailable) {
  player->Play(HFSoundPlayerScript::FM_STOP);
  // A clip that does not exist is not even looked for.
  player->Play("31");
  harness.RunFrames(2);

  // Code 31 has no debug name, which leaves the parentheses empty.
  EXPECT_THAT(Engine::Log::Lines(),
              ElementsAre("Playing HF (editor): quorlypcm05 (Waiting)", "Playing HF (editor): quorlypcm31 ()"));
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->Clip(), "");

  auto clip = player->getClip("quorlypcm05");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "quorlypcm05");
  EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
}

TEST_F(HFSoundPlayerTest, ALoadedClipIsKeptByThePlayer) {
  auto first = player->getClip("quorlypcm10");
  clips.Remove("Signal/quorlypcm10");
  clips.Remove("Signal/quorlypcm01");

  EXPECT_EQ(player->getClip("quorlypcm10"), first);
  // The removal is real: a clip the player never loaded is gone.
  EXPECT_EQ(ErrorOf([&] { player->getClip("quorlypcm01"); }), "HF Sound <quorlypcm01> not found.");

  OnDevice();
  // The clip is gone from the folder, so this play can succeed only with the one kept by getClip;
  // both use the same cache.
  player->Play(HFSoundPlayerScript::ROAR);
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].clip, "quorlypcm10");
}

TEST_F(HFSoundPlayerTest, AMissingClipOnADeviceCutsThePreviousSignalAndRaises) {
  OnDevice();
  player->Play("01");
  harness.RunFrames(6);

  // The log line and the cut come before the lookup fails, so the old signal falls silent even
  // though no new one starts.
  EXPECT_EQ(ErrorOf([&] { player->Play("31"); }), "HF Sound <quorlypcm31> not found.");
  EXPECT_TRUE(Engine::Log::Contains("Playing HF: quorlypcm31 ()"));
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_TRUE(Heard()[0].cutOff);
  EXPECT_EQ(Heard()[0].end, F(3 + 6));
  EXPECT_FALSE(player->IsPlaying());

  // Nothing was cached for the missing name: once the clip exists, it plays.
  clips.Add("Signal/quorlypcm31", 0.1);
  player->Play("31");
  ASSERT_EQ(Heard().size(), 2u);
  EXPECT_EQ(Heard()[1].clip, "quorlypcm31");
}

TEST_F(HFSoundPlayerTest, ClipsComeFromTheConfiguredFolder) {
  clips.Add("Toy/quorlypcm05", 0.75);
  // Set before a clip is loaded. The length tells the folders apart: 0.75 here against 0.25 in the
  // fixture's.
  player->resourcesPath = "Toy";
  EXPECT_DOUBLE_EQ(player->getClip("quorlypcm05")->Length(), 0.75);
  // This name exists under Signal alone, so there is no falling back to the default folder.
  EXPECT_EQ(ErrorOf([&] { player->getClip("quorlypcm01"); }), "HF Sound <quorlypcm01> not found.");
}

// A controller may send a signal in the frame the player was created, before the player's
// first frame: the signal still goes out at the volume the scene configured.
TEST(HFSoundPlayerFirstUseTest, ASignalSentBeforeTheFirstFrameIsAtTheConfiguredVolume) {
  Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("Signal/quorlypcm01", 0.5);
  Engine::Platform::Configure({.mobile = true, .editor = false, .development = false});
  auto* object = GameObject::Create("HFSoundPlayer");
  object->AddComponent<AudioSource>()->SetVolume(0.8f);
  auto* player = object->AddComponent<HFSoundPlayerScript>();
  player->Play(HFSoundPlayerScript::FM_GO);
  // The player's first frame falls between the two plays, so the second one shows that it did not
  // overwrite the volume with something else.
  harness.RunFrames(1);
  player->Play(HFSoundPlayerScript::FM_GO);
  const auto& heard = Loudspeaker::Current().Sounds();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(heard[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(heard[1].volume, 0.8f);
}

TEST(HFSoundPlayerAssetsTest, EverySignalCodeHasItsClipInTheAssets) {
  // No ClipFolder is created, so the clips must come from the real assets.
  Harness harness;
  auto* object = GameObject::Create("HFSoundPlayer");
  object->AddComponent<AudioSource>();
  auto* player = object->AddComponent<HFSoundPlayerScript>();
  for (int n = 1; n <= 30; ++n) {
    // Codes have two digits: 7 becomes "07" and 12 stays "12".
    const std::string code = (n < 10 ? "0" : "") + std::to_string(n);
    ASSERT_FALSE(HFSoundPlayerScript::GetCommandDebugNameFromCode(code).empty()) << code;
    auto clip = player->getClip(HFSoundPlayerScript::HF_PREFIX + code);
    EXPECT_GT(clip->Length(), 0) << code;
  }
}

}  // namespace
}  // namespace Tarnvale
