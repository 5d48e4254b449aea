/*
 * Checks the music player's fades against the headless loudspeaker, which keeps for a sound its
 * start, its end and how loud it was at a given tick. The tests begin with a theme that has
 * already faded in, then play, stop, cross-fade, mute or change the volume, run a counted number
 * of frames and look at that record. Many fades are checked half-way as well as at the end, so
 * that a jump in place of a fade is caught. A last group changes scenes, where the fade has to fit
 * the transition.
 */
#include "audio/MusicPlayerScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneManager.h"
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

// It differs from 1, so a fade that went to full volume instead of to the configured one would
// fail the checks.
constexpr float kRef = 0.8f;  // the volume configured on the output

// Built as a scene builds it, so the starting music is set before the player is created.
MusicPlayerScript* MakeMusicPlayer(const std::string& startingMusic) {
  Engine::BuildScope scope;
  auto* object = GameObject::Create("MusicPlayer");
  object->AddComponent<AudioSource>()->SetVolume(kRef);
  auto* player = object->AddComponent<MusicPlayerScript>();
  player->startingMusic = startingMusic;
  return player;
}

Ticks Now() { return Engine::Time::NowTicks(); }

class MusicPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    clips.Add("music/theme", 8.0);
    clips.Add("music/calm", 6.0);
    player = MakeMusicPlayer("theme");
    // The theme starts on frame 1 and its fade takes one second, 60 frames more, so the tests
    // begin on frame 61 with the theme at the reference volume.
    harness.RunFrames(61);  // the first frame and the whole fade-in
  }
  // The list is a copy. One taken before frames are run does not show how its sounds went on, so
  // the tests ask again after running.
  static std::vector<PlayedSound> Heard(const std::string& clip) { return Loudspeaker::Current().SoundsOf(clip); }

  Harness harness;
  TestSupport::ClipFolder clips;
  MusicPlayerScript* player = nullptr;
};

// The field volume is what a sound started with, while VolumeAt follows the fade: 0 on frame 1,
// 0.4 on frame 31 and 0.8 on frame 61.
TEST_F(MusicPlayerTest, TheStartingMusicLoopsFadingInFromTheFirstFrame) {
  const auto theme = Heard("theme");
  ASSERT_EQ(theme.size(), 1u);
  EXPECT_EQ(theme[0].start, F(1));
  EXPECT_TRUE(theme[0].loop);
  EXPECT_FLOAT_EQ(theme[0].volume, 0.f);
  EXPECT_NEAR(theme[0].VolumeAt(F(31)), kRef / 2, 1e-5);
  EXPECT_FLOAT_EQ(theme[0].VolumeAt(F(61)), kRef);
  EXPECT_TRUE(player->Loop());
  EXPECT_EQ(player->Clip(), "theme");
}

TEST_F(MusicPlayerTest, WithoutStartingMusicNothingPlaysAndPlayHasNothingToSound) {
  GameObject::Destroy(&player->gameObject());
  harness.RunFrames(1);
  auto* silent = MakeMusicPlayer("");
  harness.RunFrames(5);
  EXPECT_EQ(silent->Clip(), "");
  // An empty clip name makes Play do nothing, unlike a name that is not among the clips, which
  // raises an error.
  EXPECT_NO_THROW(silent->Play());
  harness.RunFrames(5);
  EXPECT_FALSE(silent->IsPlaying());
  EXPECT_EQ(Loudspeaker::Current().Sounds().size(), 1u);  // the first player's theme only
}

TEST_F(MusicPlayerTest, ClipsAreTheFolderAsItWasWhenThePlayerWasCreated) {
  clips.Remove("music/calm");
  clips.Add("music/late", 2.0);
  // The file for calm is gone by now, yet the name is still accepted, while late, added after the
  // player was created, is refused. A refused SetClip leaves the current clip as it was.
  player->CrossFadePlay("calm");
  harness.RunSeconds(1.0);
  EXPECT_EQ(player->Clip(), "calm");
  EXPECT_EQ(ErrorOf([&] { player->Play("late"); }), "Audio clip <late> not found.");
  EXPECT_EQ(ErrorOf([&] { player->SetClip("nope"); }), "Audio clip <nope> not found.");
  EXPECT_EQ(player->Clip(), "calm");
}

struct CrossFadeCase {
  const char* name;
  std::function<void(MusicPlayerScript&)> crossFade;
  float volume;  // what the second clip fades in to
};
void PrintTo(const CrossFadeCase& c, std::ostream* os) { *os << c.name; }

class MusicCrossFadeTest : public MusicPlayerTest, public testing::WithParamInterface<CrossFadeCase> {};

// Each half takes 60 frames. At t0 + 30 the theme is down to 0.4 and calm has not begun. At t0 +
// 60 the theme ends at 0 and calm starts from 0 on the same tick, so the two do not overlap. At t0
// + 120 calm has reached its target; for the form with 0.5 it passes 0.25 at t0 + 90.
TEST_P(MusicCrossFadeTest, TheFirstClipFadesOutThenTheSecondFadesIn) {
  const Ticks t0 = Now();
  GetParam().crossFade(*player);
  harness.RunFrames(30);
  EXPECT_NEAR(Heard("theme")[0].VolumeAt(Now()), kRef / 2, 1e-5);
  EXPECT_THAT(Heard("calm"), IsEmpty());
  EXPECT_TRUE(player->IsPlaying());

  harness.RunFrames(30);
  const auto theme = Heard("theme");
  ASSERT_EQ(theme.size(), 1u);
  EXPECT_EQ(theme[0].end, t0 + F(60));
  EXPECT_FLOAT_EQ(theme[0].VolumeAt(t0 + F(60)), 0.f);
  auto calm = Heard("calm");
  ASSERT_EQ(calm.size(), 1u);
  EXPECT_EQ(calm[0].start, t0 + F(60));
  EXPECT_FLOAT_EQ(calm[0].volume, 0.f);
  EXPECT_TRUE(calm[0].loop);

  harness.RunFrames(30);
  EXPECT_NEAR(Heard("calm")[0].VolumeAt(Now()), GetParam().volume / 2, 1e-5);
  harness.RunFrames(30);
  EXPECT_FLOAT_EQ(Heard("calm")[0].VolumeAt(Now()), GetParam().volume);
  EXPECT_EQ(player->Clip(), "calm");
  EXPECT_THAT(Loudspeaker::Current().Sounding(), ElementsAre("calm"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MusicCrossFadeTest,
    testing::Values(CrossFadeCase{"AtTheReferenceVolume", [](MusicPlayerScript& p) { p.CrossFadePlay("calm"); }, kRef},
                    CrossFadeCase{"AtAGivenVolume", [](MusicPlayerScript& p) { p.CrossFadePlay("calm", 0.5f); }, 0.5f}),
    [](const testing::TestParamInfo<CrossFadeCase>& param) { return param.param.name; });

// The failed start must not leave the old clip running at volume 0: it ends where the
// fade-out ends, as a plain stop would have ended it, and the next cross-fade starts at
// once instead of waiting for a fade of silence.
TEST_F(MusicPlayerTest, ACrossFadeToAMissingClipStillStopsTheClipThatFadedOut) {
  const struct {
    const char* name;
    std::function<void(MusicPlayerScript&)> crossFade;
  } cases[] = {
      {"at the reference volume", [](MusicPlayerScript& p) { p.CrossFadePlay("nope"); }},
      {"at a given volume", [](MusicPlayerScript& p) { p.CrossFadePlay("nope", 0.5f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first pass ends in silence, so the theme is started and faded in again to give both
    // passes the same beginning.
    player->Play("theme");
    harness.RunFrames(60);
    const std::size_t themes = Heard("theme").size();
    const Ticks t0 = Now();
    c.crossFade(*player);
    harness.RunFrames(60);
    EXPECT_TRUE(Engine::Log::Contains("Audio clip <nope> not found."));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(Loudspeaker::Current().Sounding(), IsEmpty());
    // The count is unchanged, so the failed cross-fade did not start the theme anew either.
    ASSERT_EQ(Heard("theme").size(), themes);
    EXPECT_EQ(Heard("theme").back().end, t0 + F(60));

    const Ticks t1 = Now();
    player->CrossFadePlay("calm");
    ASSERT_FALSE(Heard("calm").empty());
    // The start is compared with t1 although no frame has run since the call: with nothing
    // playing, CrossFadePlay starts the clip itself instead of leaving it to a later frame.
    EXPECT_EQ(Heard("calm").back().start, t1);
    harness.RunFrames(60);
    // This holds after the failed call at 0.5 too, so a volume given to a cross-fade does not stay
    // behind for the next one.
    EXPECT_FLOAT_EQ(Heard("calm").back().VolumeAt(Now()), kRef);
    player->Stop();
    harness.RunFrames(60);
    // Without this the message from the first pass would satisfy the check in the second.
    Engine::Log::Clear();
  }
}

TEST_F(MusicPlayerTest, ACrossFadeWhileNothingPlaysStartsAtOnce) {
  player->Stop();
  // The fade-out takes one second, so after two the stop is complete and the cross-fade finds
  // nothing left to fade.
  harness.RunSeconds(2.0);
  ASSERT_FALSE(player->IsPlaying());

  const Ticks t0 = Now();
  player->CrossFadePlay("calm");
  const auto calm = Heard("calm");
  ASSERT_EQ(calm.size(), 1u);
  EXPECT_EQ(calm[0].start, t0);
  harness.RunFrames(60);
  EXPECT_FLOAT_EQ(Heard("calm")[0].VolumeAt(Now()), kRef);
}

struct FadeOutCase {
  const char* name;
  std::function<void(MusicPlayerScript&)> fadeOut;
};
void PrintTo(const FadeOutCase& c, std::ostream* os) { *os << c.name; }

class MusicPlayDuringFadeOutTest : public MusicPlayerTest, public testing::WithParamInterface<FadeOutCase> {};

TEST_P(MusicPlayDuringFadeOutTest, CancelsWhatWaitsForTheFadeAndRestartsTheClip) {
  const Ticks t0 = Now();
  GetParam().fadeOut(*player);
  harness.RunFrames(30);
  player->Play();
  // Three seconds go well past t0 + 60, where the stop or the switch to calm would have come if it
  // were still waiting.
  harness.RunSeconds(3.0);

  const auto theme = Heard("theme");
  ASSERT_EQ(theme.size(), 2u);
  EXPECT_EQ(theme[0].end, t0 + F(30));
  EXPECT_EQ(theme[1].start, t0 + F(30));
  EXPECT_DOUBLE_EQ(theme[1].offset, 0.0);
  EXPECT_FLOAT_EQ(theme[1].volume, 0.f);
  EXPECT_FLOAT_EQ(theme[1].VolumeAt(t0 + F(90)), kRef);
  EXPECT_THAT(Heard("calm"), IsEmpty());
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Clip(), "theme");
}

INSTANTIATE_TEST_SUITE_P(Forms, MusicPlayDuringFadeOutTest,
                         testing::Values(FadeOutCase{"Stop", [](MusicPlayerScript& p) { p.Stop(); }},
                                         FadeOutCase{"CrossFade",
                                                     [](MusicPlayerScript& p) { p.CrossFadePlay("calm"); }}),
                         [](const testing::TestParamInfo<FadeOutCase>& param) { return param.param.name; });

// Muting does not silence the music at once: 30 frames later it still plays at 0.4, and it is cut
// off after 60. Unmuting does not resume from that place. It starts a second sound at t1, at the
// beginning of the clip, with a whole fade-in from 0.
TEST_F(MusicPlayerTest, MutingFadesOutAndStopsUnmutingRestartsWithAFadeIn) {
  const Ticks t0 = Now();
  AudioManager::MuteMusic(true);
  EXPECT_TRUE(AudioManager::IsMusicMute());
  harness.RunFrames(30);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(Heard("theme")[0].VolumeAt(Now()), kRef / 2, 1e-5);
  harness.RunFrames(30);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(Heard("theme")[0].cutOff);
  EXPECT_EQ(Heard("theme")[0].end, t0 + F(60));

  harness.RunSeconds(1.0);
  const Ticks t1 = Now();
  AudioManager::MuteMusic(false);
  EXPECT_FALSE(AudioManager::IsMusicMute());
  harness.RunFrames(60);
  const auto theme = Heard("theme");
  ASSERT_EQ(theme.size(), 2u);
  EXPECT_EQ(theme[1].start, t1);
  EXPECT_DOUBLE_EQ(theme[1].offset, 0.0);
  EXPECT_FLOAT_EQ(theme[1].volume, 0.f);
  EXPECT_NEAR(theme[1].VolumeAt(t1 + F(30)), kRef / 2, 1e-5);
  EXPECT_FLOAT_EQ(theme[1].VolumeAt(t1 + F(60)), kRef);
}

TEST_F(MusicPlayerTest, ANewPlayerStaysSilentWhileTheMusicIsMuted) {
  AudioManager::MuteMusic(true);
  // The old player goes first, so that the later MuteMusic(false) reaches the new one through the
  // AudioManager.
  GameObject::Destroy(&player->gameObject());
  harness.RunFrames(1);

  auto* next = MakeMusicPlayer("calm");
  harness.RunSeconds(2.0);
  EXPECT_THAT(Heard("calm"), IsEmpty());
  EXPECT_FALSE(next->IsPlaying());
  EXPECT_EQ(next->Clip(), "calm");  // ready for the child to unmute

  // The flag was set before this player existed, and clearing it is enough to start its clip:
  // nobody calls Play here.
  AudioManager::MuteMusic(false);
  harness.RunFrames(60);
  ASSERT_EQ(Heard("calm").size(), 1u);
  EXPECT_FLOAT_EQ(Heard("calm")[0].VolumeAt(Now()), kRef);
}

// The steps build on one another. From 0.8, writing 1.4 is stored as 1.0 and passes 0.9 half-way;
// writing -0.3 is stored as 0 and passes 0.5; writing 0.3 passes 0.15. The order matters, as each
// pass takes its start from the volume the last one left.
TEST_F(MusicPlayerTest, VolumeFadesToTheClampedValueWhichFadeInsThenReach) {
  struct Case {
    float written, stored;
  };
  for (const Case c : {Case{1.4f, 1.0f}, Case{-0.3f, 0.0f}, Case{0.3f, 0.3f}}) {
    SCOPED_TRACE(c.written);
    const float before = player->Volume();
    player->SetVolume(c.written);
    harness.RunFrames(30);
    EXPECT_NEAR(player->Volume(), (before + c.stored) / 2, 1e-5);
    harness.RunFrames(30);
    EXPECT_FLOAT_EQ(player->Volume(), c.stored);

    // The Play without a volume shows that SetVolume moved the reference itself, unlike Play with
    // a volume or RaiseVolume and LowerVolume. After the second pass that reference is 0, and the
    // new sound stays silent.
    player->Play();
    harness.RunFrames(60);
    EXPECT_FLOAT_EQ(Loudspeaker::Current().Sounds().back().VolumeAt(Now()), c.stored);
  }
}

// A given volume holds for that start alone. 0.3 is reached as it is and 1.7 is clamped to 1.0,
// but the plain Play at the end goes back to 0.8.
TEST_F(MusicPlayerTest, PlayAtAVolumeFadesInToItAndKeepsTheReference) {
  const Ticks t0 = Now();
  player->Play(0.3f);
  harness.RunFrames(60);
  auto theme = Heard("theme");
  ASSERT_EQ(theme.size(), 2u);
  EXPECT_EQ(theme[1].start, t0);
  EXPECT_FLOAT_EQ(theme[1].volume, 0.f);
  EXPECT_FLOAT_EQ(theme[1].VolumeAt(Now()), 0.3f);

  player->Play(1.7f);
  harness.RunFrames(60);
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);

  player->Play();
  harness.RunFrames(60);
  EXPECT_FLOAT_EQ(player->Volume(), kRef);
}

// The first argument is an amount to add or take away, the second the fade in seconds, here 0.5 or
// 30 frames. The cases run on from one another: 0.8 + 0.1 = 0.9, then 1.4 clamped to 1.0, then
// 0.7, then 0.5, and last -0.5 clamped to 0. Reordering them changes the expected values.
TEST_F(MusicPlayerTest, RaisingAndLoweringFadeFromTheCurrentVolume) {
  struct Case {
    std::function<void(MusicPlayerScript&)> change;
    float reached;
  };
  const Case cases[] = {
      {[](MusicPlayerScript& p) { p.RaiseVolume(0.1f, 0.5); }, 0.9f},
      {[](MusicPlayerScript& p) { p.RaiseVolume(0.5f, 0.5); }, 1.0f},
      {[](MusicPlayerScript& p) { p.LowerVolume(0.3f, 0.5); }, 0.7f},
      {[](MusicPlayerScript& p) { p.LowerVolume(0.2f, 0.5); }, 0.5f},
      {[](MusicPlayerScript& p) { p.LowerVolume(1.0f, 0.5); }, 0.0f},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const float before = player->Volume();
    cases[i].change(*player);
    harness.RunFrames(15);
    EXPECT_NEAR(player->Volume(), (before + cases[i].reached) / 2, 1e-5);
    harness.RunFrames(15);
    EXPECT_FLOAT_EQ(player->Volume(), cases[i].reached);
  }
  // The reference volume stays what it was.
  player->Play();
  harness.RunFrames(60);
  EXPECT_FLOAT_EQ(player->Volume(), kRef);
}

// Two scenes with their frame (the overlay sets the transition time) and their music.
class MusicSceneChangeTest : public testing::Test {
 protected:
  void SetUp() override {
    clips.Add("music/theme", 8.0);
    clips.Add("music/calm", 6.0);
    Engine::Scenes::Register("First", [] {
      Scenes::SceneBasics::BuildSceneFrame();
      MakeMusicPlayer("theme");
    });
    Engine::Scenes::Register("Second", [] {
      Scenes::SceneBasics::BuildSceneFrame();
      MakeMusicPlayer("calm");
    });
    harness.LoadScene("First");
    harness.RunFrames(61);
    // Subscribed after First has been loaded, so the tick stored is the one at which First is
    // left.
    exitSubscription = SceneManager::SceneExit.Subscribe([this] { exitAt = Now(); });
  }
  static std::vector<PlayedSound> Heard(const std::string& clip) { return Loudspeaker::Current().SoundsOf(clip); }

  Harness harness;
  TestSupport::ClipFolder clips;
  // The value -1 stands for no exit yet, so the tests can assert that the event came before they
  // count frames from it.
  Ticks exitAt = -1;
  Engine::Subscription exitSubscription;
};

// On leaving, the player takes over the transition time of 0.5 s, so its fade lasts 30 frames
// instead of 60. The theme is at 0.4 at exitAt + 15 and ends at exitAt + 30 with volume 0. With
// the usual second it would still be half as loud when the scene changes, and would break off
// audibly.
TEST_F(MusicSceneChangeTest, TheMusicFadesOutOverTheTransitionWhenTheSceneIsLeft) {
  ASSERT_FLOAT_EQ(SceneManager::TransitionTime(), 0.5f);
  SceneManager::ChangeScene("Second", 0);
  harness.RunFrames(1);
  ASSERT_GE(exitAt, 0);
  EXPECT_FLOAT_EQ(MusicPlayerScript::Instance()->fadingTime, 0.5f);

  harness.RunFrames(15);
  EXPECT_NEAR(Heard("theme")[0].VolumeAt(Now()), kRef / 2, 1e-5);
  harness.RunFrames(15);
  EXPECT_EQ(SceneManager::CurrentSceneName(), "Second");
  const auto theme = Heard("theme");
  ASSERT_EQ(theme.size(), 1u);
  EXPECT_EQ(theme[0].end, exitAt + F(30));
  EXPECT_FLOAT_EQ(theme[0].VolumeAt(exitAt + F(30)), 0.f);

  // The next scene's music comes in with its own fade.
  harness.RunFrames(61);
  const auto calm = Heard("calm");
  ASSERT_EQ(calm.size(), 1u);
  EXPECT_FLOAT_EQ(calm[0].VolumeAt(Now()), kRef);
  // The shortened time was set on the first scene's player. The second scene has a player of its
  // own, which fades in over the full second.
  EXPECT_FLOAT_EQ(MusicPlayerScript::Instance()->fadingTime, 1.0f);
}

// The 1.5 s cover the whole fade-out of the mute, so there is no sound left to fit to the
// transition and the time stays at 1. The mute carries over into the second scene, whose music
// does not start.
TEST_F(MusicSceneChangeTest, SilentMusicKeepsItsFadingTimeWhenTheSceneIsLeft) {
  AudioManager::MuteMusic(true);
  harness.RunSeconds(1.5);
  SceneManager::ChangeScene("Second", 0);
  harness.RunFrames(1);
  ASSERT_GE(exitAt, 0);
  EXPECT_FLOAT_EQ(MusicPlayerScript::Instance()->fadingTime, 1.0f);
  harness.RunSeconds(1.5);
  EXPECT_THAT(Heard("calm"), IsEmpty());
}

}  // namespace
}  // namespace Tarnvale
