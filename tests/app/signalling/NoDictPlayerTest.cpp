/*
 * Checks the base class for clip players through a small concrete player that supplies the clip
 * lookup. The player binds to the audio source on its object, takes over that source's volume as
 * the reference for plain plays, and drives plays, delayed plays, fades, pauses and stops on it.
 * Volumes for a single play and fades change the output but leave the reference alone; SetVolume
 * changes it. The tests advance time in frames of 1/60 second and compare the loudspeaker's record
 * of sounds with expected start, end and volume.
 */
#include "signalling/NoDictPlayerScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "support/ClipFolder.h"
#include "support/Frames.h"

using Engine::AudioSource;
using Engine::GameObject;
using Engine::Ticks;
using Engine::Headless::Harness;
using Engine::Headless::Loudspeaker;
using Engine::Headless::PlayedSound;
using testing::IsEmpty;

namespace Tarnvale {
namespace {

using TestSupport::F;

// The base as a concrete player uses it: clips of one folder, cached by name.
class ClipPlayer : public NoDictPlayerScript<ClipPlayer> {
 public:
  // The name is the cache key, the second argument the resource path, and the third the text
  // raised when the resource is missing.
  ClipPtr getClip(const std::string& clipName) override {
    return CachedClip(clipName, "clips/" + clipName, "Test clip <" + clipName + "> not found.");
  }
};

// Writes through the pointer after the wait, so the flag has to outlive the routine. Stop is
// expected to end the routine during that wait.
Engine::Routine SetAfter(double seconds, bool* flag) {
  co_await Engine::WaitForSeconds(seconds);
  *flag = true;
}

class NoDictPlayerTest : public testing::Test {
 protected:
  // Clip a lasts 30 frames and b 240, long enough for the fades below to run while it sounds. The
  // three frames let the player bind the output, and make plays in the tests start at frame 3
  // instead of 0.
  void SetUp() override {
    clips.Add("clips/a", 0.5);
    clips.Add("clips/b", 4.0);
    auto* object = GameObject::Create("Player");
    output = object->AddComponent<AudioSource>();
    output->SetVolume(0.6f);
    output->SetLoop(true);
    player = object->AddComponent<ClipPlayer>();
    harness.RunFrames(3);
  }
  static const std::vector<PlayedSound>& Heard() { return Loudspeaker::Current().Sounds(); }
  static Ticks Now() { return Engine::Time::NowTicks(); }

  Harness harness;
  TestSupport::ClipFolder clips;
  AudioSource* output = nullptr;
  ClipPlayer* player = nullptr;
};

TEST_F(NoDictPlayerTest, FirstFrameTakesOverTheOutputAndItsVolume) {
  EXPECT_FALSE(output->Loop());
  EXPECT_FALSE(output->PlayOnAwake());
  EXPECT_FALSE(player->Loop());

  player->SetClip("a");
  EXPECT_EQ(player->Clip(), "a");
  player->Play();
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].clip, "a");
  EXPECT_FLOAT_EQ(Heard()[0].volume, 0.6f);
  EXPECT_FALSE(Heard()[0].loop);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(NoDictPlayerTest, PlayWithoutAClipRaises) {
  try {
    player->Play();
    FAIL() << "Play without a clip did not raise";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No clip to play in the audio source.");
  }
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(NoDictPlayerTest, AnUnknownClipNameRaisesTheMessageOfTheConcretePlayer) {
  try {
    player->Play("nope");
    FAIL() << "an unknown clip did not raise";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Test clip <nope> not found.");
  }
}

TEST_F(NoDictPlayerTest, VolumeIsClampedAndBecomesTheReference) {
  struct Case {
    float written, stored;
  };
  for (const Case c : {Case{1.4f, 1.0f}, Case{-0.3f, 0.0f}, Case{0.35f, 0.35f}}) {
    player->SetVolume(c.written);
    EXPECT_FLOAT_EQ(player->Volume(), c.stored) << c.written;
    // The play at 0.1 must not become the reference: the plain play after it has to return to the
    // stored value, for instance 1.0 after writing 1.4.
    player->Play("a", 0.1f);
    player->Play("a");
    EXPECT_FLOAT_EQ(Heard().back().volume, c.stored) << c.written;
  }
}

TEST_F(NoDictPlayerTest, LouderAndSofterPlaysAreRelativeToTheReferenceAndLeaveIt) {
  struct Case {
    std::function<void(ClipPlayer&)> play;
    const char* clip;
    float volume;
  };
  // The volumes are the reference 0.6 plus or minus the step, clamped to 0..1: 0.6 + 0.3 gives
  // 0.9, 0.6 + 0.7 is held at 1.0, and 0.6 - 0.9 at 0. The last case sets the volume outright.
  const Case cases[] = {
      {[](ClipPlayer& p) { p.PlayLouder(0.3f); }, "a", 0.9f},
      {[](ClipPlayer& p) { p.PlayLouder(0.7f); }, "a", 1.0f},
      {[](ClipPlayer& p) { p.PlaySofter(0.2f); }, "a", 0.4f},
      {[](ClipPlayer& p) { p.PlaySofter(0.9f); }, "a", 0.0f},
      {[](ClipPlayer& p) { p.PlayLouder("b", 0.1f); }, "b", 0.7f},
      {[](ClipPlayer& p) { p.PlaySofter("a", 0.5f); }, "a", 0.1f},
      {[](ClipPlayer& p) { p.Play(0.25f); }, "a", 0.25f},
  };
  player->SetClip("a");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].play(*player);
    EXPECT_EQ(Heard().back().clip, cases[i].clip) << "case " << i;
    EXPECT_FLOAT_EQ(Heard().back().volume, cases[i].volume) << "case " << i;
    player->Play();
    EXPECT_FLOAT_EQ(Heard().back().volume, 0.6f) << "case " << i;
  }
}

// A caller may reach the player in the frame it was created, before its first frame has
// bound the output: whatever it asks must come out at the volume configured on the
// output, not at the field's default.
TEST(NoDictPlayerFirstUseTest, BeforeTheFirstFrameEveryFormKeepsTheConfiguredVolume) {
  struct Case {
    const char* name;
    std::function<void(ClipPlayer&, AudioSource&)> use;
    float volume;     // what the clip is heard at once the use has settled
    float reference;  // what a plain Play sounds at afterwards
  };
  const Case cases[] = {
      {"Play", [](ClipPlayer& p, AudioSource&) { p.Play(); }, 0.6f, 0.6f},
      {"PlayLouder", [](ClipPlayer& p, AudioSource&) { p.PlayLouder(0.3f); }, 0.9f, 0.6f},
      {"PlaySofter", [](ClipPlayer& p, AudioSource&) { p.PlaySofter(0.2f); }, 0.4f, 0.6f},
      {"PlayLouderNamed", [](ClipPlayer& p, AudioSource&) { p.PlayLouder("a", 0.1f); }, 0.7f, 0.6f},
      // Something else started the output; the player only fades it in.
      {"FadeIn",
       [](ClipPlayer& p, AudioSource& out) {
         out.Play();
         p.FadeIn(0.25);
       },
       0.6f, 0.6f},
      {"SetVolume",
       [](ClipPlayer& p, AudioSource&) {
         // Set before the output is bound, this has to win over the source's 0.6 when the first
         // frame comes.
         p.SetVolume(0.3f);
         p.Play();
       },
       0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness harness;
    TestSupport::ClipFolder clips;
    clips.Add("clips/a", 2.0);
    auto* object = GameObject::Create("Player");
    auto* output = object->AddComponent<AudioSource>();
    output->SetVolume(0.6f);
    output->SetClip(Engine::Resources::Load<Engine::AudioClip>("clips/a"));  // the clip the scene sets
    auto* player = object->AddComponent<ClipPlayer>();
    c.use(*player, *output);
    // Long enough for the first frame to pass and for the 15-frame fade to finish, while the clip
    // of 120 frames still sounds.
    harness.RunFrames(30);
    const auto& heard = Loudspeaker::Current().Sounds();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].VolumeAt(Engine::Time::NowTicks()), c.volume);
    EXPECT_FLOAT_EQ(output->Volume(), c.volume);
    // The first frame has come and gone since: it took nothing back of what the use set.
    player->Play();
    EXPECT_FLOAT_EQ(Loudspeaker::Current().Sounds().back().volume, c.reference);
  }
}

TEST(NoDictPlayerOutputTest, APlayerWithoutAnAudioOutputNamesItselfAndThePiece) {
  Harness harness;
  TestSupport::ClipFolder clips;
  clips.Add("clips/a", 0.5);
  auto* player = GameObject::Create("Player")->AddComponent<ClipPlayer>();
  harness.RunFrames(1);
  constexpr const char* kMessage = "Player <Player> has no audio output.";
  // Running the first frame only logs the missing output; a direct play raises the same text to
  // its caller.
  EXPECT_TRUE(Engine::Log::Contains(kMessage));
  try {
    player->Play("a");
    FAIL() << "a play without an output did not raise";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), kMessage);
  }
  // An output added later is taken up at the next use.
  player->gameObject().AddComponent<AudioSource>()->SetVolume(0.4f);
  player->Play("a");
  ASSERT_EQ(Loudspeaker::Current().Sounds().size(), 1u);
  EXPECT_FLOAT_EQ(Loudspeaker::Current().Sounds()[0].volume, 0.4f);
}

struct DelayedCase {
  const char* name;
  std::function<void(ClipPlayer&)> play;
  const char* clip;
  float volume;
};

// TEST_P needs a fixture with a parameter; deriving from NoDictPlayerTest keeps its setup, while
// the plain TEST_F tests stay without one.
class PlayWithDelayTest : public NoDictPlayerTest, public testing::WithParamInterface<DelayedCase> {};

TEST_P(PlayWithDelayTest, PlaysExactlyAfterTheDelay) {
  player->SetClip("a");
  GetParam().play(*player);
  // 0.5 s is 30 frames: nothing is heard after 29, and the clip starts on the next, at frame 33
  // counting the fixture's three.
  harness.RunFrames(29);
  EXPECT_THAT(Heard(), IsEmpty());
  harness.RunFrames(1);
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].clip, GetParam().clip);
  EXPECT_EQ(Heard()[0].start, F(3 + 30));
  EXPECT_FLOAT_EQ(Heard()[0].volume, GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PlayWithDelayTest,
    testing::Values(DelayedCase{"Clip", [](ClipPlayer& p) { p.PlayWithDelay(0.5); }, "a", 0.6f},
                    DelayedCase{"ClipAtVolume", [](ClipPlayer& p) { p.PlayWithDelay(0.5, 0.3f); }, "a", 0.3f},
                    DelayedCase{"Named", [](ClipPlayer& p) { p.PlayWithDelay(0.5, "b"); }, "b", 0.6f},
                    DelayedCase{"NamedAtVolume", [](ClipPlayer& p) { p.PlayWithDelay(0.5, "b", 0.2f); }, "b", 0.2f}),
    [](const testing::TestParamInfo<DelayedCase>& param) { return param.param.name; });

TEST_F(NoDictPlayerTest, StopEndsEverythingPendingOnThePlayerOnly) {
  // Sets up four things for Stop to end: a sounding clip, a fade, a delayed play and a coroutine.
  // The last two fall due after 30 frames, long after the stop at 6.
  player->Play("b");
  player->FadeOut(1.0);
  player->PlayWithDelay(0.5, "a");
  bool routineRan = false;
  player->StartCoroutine(SetAfter(0.5, &routineRan));
  // A tween of another object is not the player's to cancel.
  bool otherRan = false;
  Engine::Tweens::DelayedCall(GameObject::Create("Other"), 0.5, [&] { otherRan = true; });

  harness.RunFrames(6);
  // The fade must freeze here, neither running on to 0 nor springing back to 0.6.
  const float volumeAtStop = output->Volume();
  EXPECT_LT(volumeAtStop, 0.6f);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(Heard()[0].cutOff);
  EXPECT_EQ(Heard()[0].end, F(3 + 6));

  harness.RunSeconds(1.5);
  EXPECT_EQ(Heard().size(), 1u);
  EXPECT_FLOAT_EQ(output->Volume(), volumeAtStop);
  EXPECT_FALSE(routineRan);
  EXPECT_TRUE(otherRan);
}

TEST_F(NoDictPlayerTest, ANewPlayDropsADelayedPlayStillWaiting) {
  player->PlayWithDelay(0.5, "b");
  harness.RunFrames(10);
  player->Play("a");
  // Runs past the moment, 30 frames after the request, when the dropped play of b would have
  // sounded.
  harness.RunSeconds(1.0);
  ASSERT_EQ(Heard().size(), 1u);
  EXPECT_EQ(Heard()[0].clip, "a");
}

TEST_F(NoDictPlayerTest, FadesMoveTheOutputVolumeOverTheirTime) {
  player->Play("b");
  player->FadeOut(1.0);
  // Halfway through 60 frames, 0.6 has come down to 0.3.
  harness.RunFrames(30);
  EXPECT_NEAR(output->Volume(), 0.3f, 1e-5);
  harness.RunFrames(30);
  EXPECT_FLOAT_EQ(output->Volume(), 0.0f);
  EXPECT_TRUE(player->IsPlaying());  // a fade never stops the output

  // FadeIn climbs from the present 0 to the reference, so half of its 30 frames gives 0.3 again.
  player->FadeIn(0.5);
  harness.RunFrames(15);
  EXPECT_NEAR(output->Volume(), 0.3f, 1e-5);
  harness.RunFrames(15);
  EXPECT_FLOAT_EQ(output->Volume(), 0.6f);

  // The target is clamped: 1.4 ends at 1.0.
  player->FadeTo(1.4f, 0.5);
  harness.RunFrames(30);
  EXPECT_FLOAT_EQ(output->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(Heard()[0].VolumeAt(Now()), 1.0f);

  // Fades leave the reference volume alone.
  player->Play("a");
  EXPECT_FLOAT_EQ(Heard().back().volume, 0.6f);
}

TEST_F(NoDictPlayerTest, ANewFadeReplacesTheRunningOne) {
  player->Play("b");
  player->FadeOut(1.0);
  harness.RunFrames(30);
  player->FadeTo(0.9f, 0.5);
  // The new fade starts from the 0.3 reached so far: halfway to 0.9 is 0.6. The 45 frames after
  // that go beyond the point where the old fade would have ended at 0.
  harness.RunFrames(15);
  EXPECT_NEAR(output->Volume(), 0.6f, 1e-5);
  harness.RunFrames(45);
  EXPECT_FLOAT_EQ(output->Volume(), 0.9f);
}

TEST_F(NoDictPlayerTest, PlayDuringAFadeIsAtTheReferenceVolumeAndStaysThere) {
  player->Play("b");
  player->FadeOut(1.0);
  harness.RunFrames(20);
  player->Play("b");
  // The fade had 40 frames left, so 60 would carry the output to 0 if the play had not cancelled
  // it.
  harness.RunFrames(60);
  EXPECT_FLOAT_EQ(output->Volume(), 0.6f);
  EXPECT_FLOAT_EQ(Heard().back().VolumeAt(Now()), 0.6f);
}

TEST_F(NoDictPlayerTest, PauseHoldsTheClipUntilUnPause) {
  player->Play("a");
  harness.RunFrames(10);
  player->Pause();
  EXPECT_TRUE(player->IsPaused());
  EXPECT_FALSE(player->IsPlaying());
  // Without the pause the clip would be over after these, 10 + 20 being all of its 30 frames.
  harness.RunFrames(20);
  EXPECT_THAT(Loudspeaker::Current().Sounding(), IsEmpty());

  player->UnPause();
  EXPECT_FALSE(player->IsPaused());
  EXPECT_TRUE(player->IsPlaying());
  // 20 frames were left at the pause: after 19 the clip still sounds, and the next frame ends it
  // normally rather than as a cut.
  harness.RunFrames(19);
  EXPECT_TRUE(player->IsPlaying());
  harness.RunFrames(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(Heard()[0].cutOff);
}

}  // namespace
}  // namespace Tarnvale
