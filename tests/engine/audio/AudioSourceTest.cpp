/*
 * Drives an audio source through simulated frames and compares what it reports with what the
 * headless loudspeaker recorded. Each test acts on the source, advances the harness by a known
 * number of frames, then checks the start, end, volume and cut-off flag of the recorded sounds.
 * The fixture has already run 7 frames when a test body begins, so expected times are sums
 * starting from F(7). Source positions are in seconds while recorded times are in ticks, which is
 * why both Seconds and F are used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/Frames.h"

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::GameObject;
using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PlayedSound;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TestSupport::F;
constexpr double Seconds(int frames) { return static_cast<double>(frames) / Harness::kFrameRate; }

std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds, int rate = 44100) {
  return std::make_shared<AudioClip>(AudioClip::Silent(name, seconds, rate));
}

class AudioSourceTest : public testing::Test {
 protected:
  // Play on awake is switched off so that a sound appears in the record only when a test asks for
  // one.
  void SetUp() override {
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    // Start away from zero so that a start time of 0 cannot pass by accident.
    harness.RunFrames(7);
  }
  // Runs frames until the source stops playing; the number of frames it took.
  int FramesUntilSilent(int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      harness.RunFrames(1);
      if (!source->IsPlaying()) return n;
    }
    // Reaching the limit gives -1, which matches no expected count, so a source that never stops
    // fails the test instead of hanging it.
    return -1;
  }
  const std::vector<PlayedSound>& Record() { return Loudspeaker::Current().Sounds(); }

  Harness harness;
  AudioSource* source = nullptr;
  // Lasts 30 frames at 60 Hz, the figure behind most of the expected counts below.
  std::shared_ptr<AudioClip> halfSecond = Clip("half", 0.5);
};

// One clip length and the frame on which it must be over, which is frames * 60 / rate rounded up:
// 22051 samples at 44100 Hz come to just over 30 frames, so 31.
struct LengthCase {
  int channels;
  int rate;
  int frames;
  int expectedFrames;  // at 60 Hz, counted from the frame of Play
};

// GoogleTest finds this by argument-dependent lookup to describe a failing case, so it must stay
// in the namespace of LengthCase.
void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << c.frames << " frames, " << c.channels << " channel(s) at " << c.rate << " Hz";
}

class ClipLengthTest : public AudioSourceTest, public testing::WithParamInterface<LengthCase> {};

TEST_P(ClipLengthTest, ClipStopsPlayingOnTheFirstFrameAtOrAfterItsEnd) {
  const auto& c = GetParam();
  // The sample vector is interleaved, so it needs frames times channels entries; the stereo case
  // has 22050 values for 11025 frames.
  auto clip = std::make_shared<AudioClip>("clip", c.channels, c.rate,
                                          std::vector<std::int16_t>(static_cast<std::size_t>(c.frames * c.channels)));
  source->SetClip(clip);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(FramesUntilSilent(), c.expectedFrames);

  ASSERT_EQ(Record().size(), 1u);
  const auto& sound = Record()[0];
  EXPECT_EQ(sound.clip, "clip");
  EXPECT_EQ(sound.start, F(7));
  // The recorded end is the exact clip length, not the frame on which the source noticed it. With
  // 22051 samples the sound ends shortly after F(37), although IsPlaying turns false only at
  // F(38).
  EXPECT_EQ(sound.end, F(7) + clip->LengthTicks());
  EXPECT_FALSE(sound.cutOff);
  EXPECT_FALSE(sound.oneShot);
  EXPECT_THAT(Loudspeaker::Current().Sounding(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ClipLengthTest,
                         testing::Values(LengthCase{1, 44100, 22050, 30},  // exactly 0.5 s
                                         LengthCase{1, 44100, 22051, 31},  // one sample past a frame
                                         LengthCase{2, 22050, 11025, 30},  // stereo, another rate
                                         LengthCase{1, 48000, 1, 1}));     // shorter than a frame

TEST_F(AudioSourceTest, StopCutsOffAtOnce) {
  source->SetClip(halfSecond);
  source->Play();
  harness.RunFrames(10);
  EXPECT_TRUE(Loudspeaker::Current().IsSounding("half"));
  source->Stop();

  EXPECT_FALSE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);
  ASSERT_EQ(Record().size(), 1u);
  // Started at frame 7 and stopped 10 frames later, well before its natural end at 37.
  EXPECT_EQ(Record()[0].end, F(17));
  EXPECT_TRUE(Record()[0].cutOff);
  EXPECT_THAT(Loudspeaker::Current().Sounding(), IsEmpty());
}

TEST_F(AudioSourceTest, PlayWhilePlayingCutsTheMainClipAndStartsAgain) {
  source->SetClip(halfSecond);
  source->Play();
  harness.RunFrames(12);
  source->Play();
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);
  EXPECT_EQ(FramesUntilSilent(), 30);
  // A restart opens a second record instead of rewinding the first. The old sound ends on the same
  // tick, F(19), at which the new one starts.
  ASSERT_EQ(Record().size(), 2u);
  EXPECT_TRUE(Record()[0].cutOff);
  EXPECT_EQ(Record()[0].end, F(19));
  EXPECT_EQ(Record()[1].start, F(19));
  EXPECT_FALSE(Record()[1].cutOff);
}

TEST_F(AudioSourceTest, PauseFreezesThePositionAndUnPauseGoesOn) {
  source->SetClip(halfSecond);
  source->Play();
  harness.RunFrames(10);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_THAT(Loudspeaker::Current().Sounding(), IsEmpty());

  harness.RunFrames(20);
  EXPECT_DOUBLE_EQ(source->Time(), Seconds(10));
  // A paused sound is silent but not finished, so its record has no end yet.
  EXPECT_EQ(Record()[0].end, std::nullopt);

  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(FramesUntilSilent(), 20);  // the 20 frames that were left
  // Start, frames played, frames paused and frames left: the pause pushes the end back from 37 to
  // 57.
  EXPECT_EQ(Record()[0].end, F(7 + 10 + 20 + 20));
  EXPECT_FALSE(Record()[0].cutOff);
}

TEST_F(AudioSourceTest, SetTimeMovesAPlayingClipOrWhereTheNextPlayStarts) {
  source->SetClip(halfSecond);
  // Set while stopped: the next Play starts there.
  source->SetTime(0.4);
  EXPECT_DOUBLE_EQ(source->Time(), 0.4);
  source->Play();
  EXPECT_DOUBLE_EQ(Record()[0].offset, 0.4);
  // From 0.4 s only 0.1 s of the clip remains, which is 6 frames.
  EXPECT_EQ(FramesUntilSilent(), 6);
  // Only that Play: the one after starts from the beginning again.
  source->Play();
  harness.RunFrames(5);
  EXPECT_DOUBLE_EQ(source->Time(), Seconds(5));
  // Set while playing: the clip jumps and ends from there.
  source->SetTime(0.25);
  EXPECT_DOUBLE_EQ(source->Time(), 0.25);
  EXPECT_EQ(FramesUntilSilent(), 15);
  // The second Play came at frame 13 and the jump at 18, with 0.25 s or 15 frames left, so it ends
  // at 33. Seeking keeps the same record and does not count as a cut.
  EXPECT_EQ(Record()[1].end, F(7 + 6 + 5 + 15));
  EXPECT_FALSE(Record()[1].cutOff);
}

TEST_F(AudioSourceTest, LoopingClipWrapsUntilLoopingIsSwitchedOff) {
  source->SetClip(halfSecond);
  source->SetLoop(true);
  source->Play();
  harness.RunFrames(40);
  EXPECT_TRUE(source->IsPlaying());
  // 40 frames are one full pass of 30 plus 10 into the next, and the reported time is the position
  // within the pass.
  EXPECT_DOUBLE_EQ(source->Time(), Seconds(10));
  EXPECT_EQ(Record()[0].end, std::nullopt);

  // The pass under way is finished, then it stops.
  source->SetLoop(false);
  EXPECT_EQ(FramesUntilSilent(), 20);
  // Both passes belong to one record, ending after exactly two clip lengths.
  EXPECT_EQ(Record()[0].end, F(7 + 60));
  EXPECT_FALSE(Record()[0].cutOff);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndOnlyStopCutsThem) {
  auto roar = Clip("roar", 0.5);
  auto click = Clip("click", 0.1);
  source->SetVolume(0.8f);
  source->SetClip(halfSecond);
  source->Play();
  source->PlayOneShot(roar, 0.5f);
  harness.RunFrames(3);
  source->PlayOneShot(click);
  source->PlayOneShot(roar);
  // A new main clip cuts the main clip only.
  harness.RunFrames(3);
  source->Play();
  // Voices are listed in the order they started, so the restarted main clip comes last.
  EXPECT_THAT(Loudspeaker::Current().Sounding(), ElementsAre("roar", "click", "roar", "half"));

  harness.RunFrames(3);  // the click (6 frames) is over
  EXPECT_THAT(Loudspeaker::Current().Sounding(), ElementsAre("roar", "roar", "half"));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // The history still holds both roars after Stop, unlike Sounding, which lists current voices.
  EXPECT_EQ(Loudspeaker::Current().SoundsOf("roar").size(), 2u);

  struct Expected {
    std::string clip;
    Ticks start;
    Ticks end;
    bool cutOff;
    bool oneShot;
    float volume;
  };
  // Plays happen at frames 7, 10 and 13, and Stop at 16. The click's 6 frames run out exactly at
  // 16, so it is not cut off although it shares that end time with the sounds Stop cut. The first
  // roar's volume is the source's 0.8 times its own scale of 0.5.
  std::vector<Expected> expected{
      {"half", F(7), F(13), true, false, 0.8f},   {"roar", F(7), F(16), true, true, 0.4f},
      {"click", F(10), F(16), false, true, 0.8f}, {"roar", F(10), F(16), true, true, 0.8f},
      {"half", F(13), F(16), true, false, 0.8f},
  };
  ASSERT_EQ(Record().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Record()[i].clip, expected[i].clip);
    EXPECT_EQ(Record()[i].start, expected[i].start);
    EXPECT_EQ(Record()[i].end, expected[i].end);
    EXPECT_EQ(Record()[i].cutOff, expected[i].cutOff);
    EXPECT_EQ(Record()[i].oneShot, expected[i].oneShot);
    EXPECT_FLOAT_EQ(Record()[i].volume, expected[i].volume);
  }
}

TEST_F(AudioSourceTest, OneShotsKeepSoundingWhenTheMainClipChangesOrEnds) {
  source->SetClip(Clip("short", 0.1));
  source->Play();
  source->PlayOneShot(halfSecond);
  harness.RunFrames(10);  // the main clip ended on frame 6
  // IsPlaying also counts one-shots, whereas Time follows the main clip alone and is back at 0
  // once that has ended.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->Time(), 0.0);
  source->SetClip(Clip("other", 0.1));
  EXPECT_TRUE(source->IsPlaying());
  // The one-shot has 30 - 10 = 20 frames left, and swapping the main clip does not shorten it.
  EXPECT_EQ(FramesUntilSilent(), 20);
  EXPECT_FALSE(Record()[1].cutOff);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesEveryVoiceWithItsScale) {
  source->SetClip(halfSecond);
  source->Play();
  source->PlayOneShot(Clip("roar", 0.5), 0.5f);
  harness.RunFrames(2);
  source->SetVolume(1.4f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  harness.RunFrames(2);
  source->SetVolume(-0.2f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

  // These references point into the recorded list, so they are taken after the last play, when no
  // new entry can move the elements.
  const auto& main = Record()[0];
  const auto& shot = Record()[1];
  EXPECT_FLOAT_EQ(main.VolumeAt(F(8)), 1.0f);
  EXPECT_FLOAT_EQ(shot.VolumeAt(F(8)), 0.5f);
  // The volume was set to 1.4 at frame 9. Without clamping, the shot would be at 1.4 * 0.5 = 0.7
  // here.
  EXPECT_FLOAT_EQ(shot.VolumeAt(F(10)), 0.5f);
  // The change made at frame 11 already applies at that very tick.
  EXPECT_FLOAT_EQ(shot.VolumeAt(F(11)), 0.0f);
  EXPECT_FLOAT_EQ(main.VolumeAt(F(11)), 0.0f);
}

TEST_F(AudioSourceTest, DisabledSourceCannotPlayAndDisablingStopsIt) {
  source->SetClip(halfSecond);
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(halfSecond);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THAT(Record(), IsEmpty());
  // One message for Play and one for PlayOneShot; neither refused call leaves a record.
  EXPECT_EQ(Engine::Log::CountStartingWith("Can not play a disabled audio source"), 2);

  source->SetEnabled(true);
  source->Play();
  harness.RunFrames(3);
  source->gameObject().SetActive(false);
  ASSERT_EQ(Record().size(), 1u);
  EXPECT_TRUE(Record()[0].cutOff);
  // Deactivating the game object, not just the component, also cuts the sound at once: 7 + 3 = 10.
  EXPECT_EQ(Record()[0].end, F(10));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
  AudioSource* awake = nullptr;
  AudioSource* quiet = nullptr;
  // Clip and flag are set after AddComponent but inside the builder, so this passes only if
  // playing on awake waits until the builder has finished.
  Engine::Instantiate([&](GameObject* parent) {
    auto* root = GameObject::Create("Players", parent);
    awake = GameObject::Create("Awake", root)->AddComponent<AudioSource>();
    awake->SetClip(Clip("music", 2.0));
    quiet = GameObject::Create("Quiet", root)->AddComponent<AudioSource>();
    quiet->SetClip(Clip("voice", 2.0));
    quiet->SetPlayOnAwake(false);
    return root;
  });
  // No frame has run since Instantiate, so the sound must have started within that call.
  EXPECT_TRUE(awake->IsPlaying());
  EXPECT_FALSE(quiet->IsPlaying());
  ASSERT_EQ(Record().size(), 1u);
  EXPECT_EQ(Record()[0].clip, "music");
}

}  // namespace
