#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/SoftwareMixer.h"

using Engine::AudioClip;
using Engine::Mixer;
using Engine::SoftwareMixer;
using testing::Each;
using testing::FloatEq;

namespace {

constexpr int kRate = 48000;

// A clip whose every sample is `value`.
std::shared_ptr<const AudioClip> Constant(std::int16_t value, int frames, int rate = kRate, int channels = 1) {
  return std::make_shared<AudioClip>("constant", channels, rate,
                                     std::vector<std::int16_t>(static_cast<std::size_t>(frames * channels), value));
}

std::shared_ptr<const AudioClip> Samples(std::vector<std::int16_t> samples, int rate = kRate, int channels = 1) {
  return std::make_shared<AudioClip>("samples", channels, rate, std::move(samples));
}

Mixer::VoiceStart Start(std::shared_ptr<const AudioClip> clip, float volume = 1, double offset = 0, bool loop = false) {
  return {.clip = std::move(clip), .offset = offset, .volume = volume, .loop = loop, .oneShot = true};
}

std::vector<float> Render(SoftwareMixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * static_cast<std::size_t>(mixer.OutputFormat().channels), 99.0f);
  mixer.Render(out.data(), frames);
  return out;
}

std::vector<float> Slice(const std::vector<float>& v, std::size_t from, std::size_t to) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to)};
}

constexpr float Level(std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; }

TEST(SoftwareMixerTest, OverlappingVoicesAreSummedAndClipped) {
  SoftwareMixer mixer({kRate, 1});
  mixer.PlayVoice(1, Start(Constant(8192, 100), 0.5f));  // 0.125
  auto first = Render(mixer, 40);
  mixer.PlayVoice(2, Start(Constant(8192, 100)));  // 0.25, starts at frame 40
  auto second = Render(mixer, 100);

  EXPECT_THAT(first, Each(FloatEq(0.125f)));
  EXPECT_THAT(Slice(second, 0, 60), Each(FloatEq(0.375f)));   // both sound
  EXPECT_THAT(Slice(second, 60, 100), Each(FloatEq(0.25f)));  // the first has ended

  mixer.PlayVoice(3, Start(Constant(24576, 10)));  // 0.75
  mixer.PlayVoice(4, Start(Constant(24576, 10)));
  mixer.PlayVoice(5, Start(Constant(-32768, 10, kRate), 1.0f));
  mixer.PlayVoice(6, Start(Constant(-32768, 10, kRate), 1.0f));
  EXPECT_THAT(Render(mixer, 10), Each(FloatEq(-0.5f)));  // 0.75 + 0.75 - 1 - 1: the sum, not each voice, is clipped
  mixer.PlayVoice(7, Start(Constant(24576, 10)));
  mixer.PlayVoice(8, Start(Constant(24576, 10)));
  EXPECT_THAT(Render(mixer, 10), Each(FloatEq(1.0f)));
}

TEST(SoftwareMixerTest, VoiceStartsAtItsOffsetAndIsResampledLinearly) {
  // A ramp at half the output rate: every output frame is half a clip frame further.
  std::vector<std::int16_t> ramp;
  for (int i = 0; i < 100; ++i) ramp.push_back(static_cast<std::int16_t>(i * 100));
  SoftwareMixer mixer({kRate, 1});
  mixer.PlayVoice(1, Start(Samples(ramp, kRate / 2), 1, /*offset=*/10.0 / (kRate / 2)));
  auto out = Render(mixer, 4);
  EXPECT_FLOAT_EQ(out[0], Level(1000));
  EXPECT_FLOAT_EQ(out[1], Level(1050));
  EXPECT_FLOAT_EQ(out[2], Level(1100));
  EXPECT_FLOAT_EQ(out[3], Level(1150));

  // Twice the output rate: every other clip frame.
  SoftwareMixer fast({kRate, 1});
  fast.PlayVoice(1, Start(Samples(ramp, kRate * 2)));
  auto skipped = Render(fast, 3);
  EXPECT_FLOAT_EQ(skipped[1], Level(200));
  EXPECT_FLOAT_EQ(skipped[2], Level(400));
}

TEST(SoftwareMixerTest, ChannelsAreSpreadOrFoldedToTheOutput) {
  auto stereo = Samples({1000, 3000, 1000, 3000}, kRate, 2);
  auto mono = Samples({2000, 2000}, kRate, 1);

  SoftwareMixer toStereo({kRate, 2});
  toStereo.PlayVoice(1, Start(stereo));
  toStereo.PlayVoice(2, Start(mono));
  auto out = Render(toStereo, 2);
  EXPECT_FLOAT_EQ(out[0], Level(3000));  // left: 1000 + 2000
  EXPECT_FLOAT_EQ(out[1], Level(5000));  // right: 3000 + 2000

  SoftwareMixer toMono({kRate, 1});
  toMono.PlayVoice(1, Start(stereo));
  EXPECT_FLOAT_EQ(Render(toMono, 1)[0], Level(2000));  // the mean of both sides
}

TEST(SoftwareMixerTest, StopCutsOffAtTheNextBufferAndPauseHoldsThePosition) {
  std::vector<std::int16_t> ramp;
  for (int i = 0; i < 1000; ++i) ramp.push_back(static_cast<std::int16_t>(i * 10));
  SoftwareMixer mixer({kRate, 1});
  mixer.PlayVoice(1, Start(Samples(ramp)));
  mixer.PlayVoice(2, Start(Constant(1000, 1000)));
  Render(mixer, 10);

  mixer.PauseVoice(1);
  EXPECT_THAT(Render(mixer, 10), Each(FloatEq(Level(1000))));
  mixer.ResumeVoice(1);
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], Level(100 + 1000));  // ramp frame 10: where it paused

  mixer.StopVoice(2);
  mixer.SeekVoice(1, 500.0 / kRate);
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], Level(5000));
  mixer.StopVoice(1);
  EXPECT_THAT(Render(mixer, 20), Each(FloatEq(0.0f)));
}

TEST(SoftwareMixerTest, LoopingVoiceWrapsUntilLoopingIsSwitchedOff) {
  SoftwareMixer mixer({kRate, 1});
  mixer.PlayVoice(1, Start(Samples({1000, 2000, 3000}), 1, 0, /*loop=*/true));
  auto out = Render(mixer, 7);
  std::vector<float> expected{Level(1000), Level(2000), Level(3000), Level(1000),
                              Level(2000), Level(3000), Level(1000)};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;

  mixer.SetVoiceLoop(1, false);
  mixer.SetVoiceVolume(1, 0.5f);
  auto tail = Render(mixer, 4);
  EXPECT_FLOAT_EQ(tail[0], Level(1000));
  EXPECT_FLOAT_EQ(tail[1], Level(1500));
  EXPECT_FLOAT_EQ(tail[2], 0.0f);
  EXPECT_FLOAT_EQ(tail[3], 0.0f);
}

TEST(SoftwareMixerTest, SixteenBitOutputIsScaledAndClipped) {
  SoftwareMixer mixer({kRate, 2});
  mixer.PlayVoice(1, Start(Constant(16384, 4000)));
  mixer.PlayVoice(2, Start(Constant(16384, 4000)));
  mixer.PlayVoice(3, Start(Constant(16384, 1500)));
  // More than one internal chunk, to see that the chunks join up.
  std::vector<std::int16_t> out(3000 * 2);
  mixer.Render(out.data(), 3000);
  EXPECT_EQ(out[0], 32767);     // 1.5 clipped to full scale
  EXPECT_EQ(out[2999], 32767);  // frame 1499, right
  EXPECT_EQ(out[3000], 32767);  // frame 1500: the third voice has ended; 1.0
  EXPECT_EQ(out[5999], 32767);
  mixer.StopVoice(1);
  mixer.Render(out.data(), 10);
  EXPECT_EQ(out[0], 16384);  // 0.5 × 32767, rounded
}

TEST(SoftwareMixerTest, ClipsAreHeldUntilTheAudioSideIsDoneWithThem) {
  SoftwareMixer mixer({kRate, 1});
  std::weak_ptr<const AudioClip> ended, stopped, playing;
  {
    auto a = Constant(1000, 10), b = Constant(1000, 1000), c = Constant(1000, 1000);
    ended = a, stopped = b, playing = c;
    mixer.PlayVoice(1, Start(a));
    mixer.PlayVoice(2, Start(b));
    mixer.PlayVoice(3, Start(c));
  }
  mixer.StopVoice(2);
  // Not applied by the audio side yet: nothing may be freed.
  mixer.Collect();
  EXPECT_FALSE(ended.expired() || stopped.expired() || playing.expired());

  Render(mixer, 20);
  mixer.Collect();
  EXPECT_TRUE(ended.expired());
  EXPECT_TRUE(stopped.expired());
  EXPECT_FALSE(playing.expired());
  EXPECT_EQ(mixer.HeldClips(), 1u);
}

TEST(SoftwareMixerTest, CommandsWaitInOrderWhenTheQueueIsFull) {
  SoftwareMixer mixer({kRate, 1}, /*maxVoices=*/8, /*commandCapacity=*/2);
  for (Mixer::VoiceId id = 1; id <= 5; ++id) mixer.PlayVoice(id, Start(Constant(1000, 1000)));
  mixer.StopVoice(1);
  // Only what fitted reached the audio side; the rest follows, in order, as room appears.
  EXPECT_THAT(Render(mixer, 1), Each(FloatEq(Level(2000))));
  mixer.Collect();
  EXPECT_THAT(Render(mixer, 1), Each(FloatEq(Level(4000))));
  mixer.Collect();
  EXPECT_THAT(Render(mixer, 1), Each(FloatEq(Level(4000))));  // voice 5 in, voice 1 stopped
  mixer.Collect();
  EXPECT_EQ(mixer.HeldClips(), 4u);
}

TEST(SoftwareMixerTest, VoicesBeyondTheLimitAreDroppedAndTheirClipsLetGo) {
  SoftwareMixer mixer({kRate, 1}, /*maxVoices=*/2);
  std::weak_ptr<const AudioClip> third;
  {
    auto clip = Constant(1000, 100);
    third = clip;
    mixer.PlayVoice(1, Start(Constant(1000, 100)));
    mixer.PlayVoice(2, Start(Constant(1000, 100)));
    mixer.PlayVoice(3, Start(clip));
  }
  EXPECT_THAT(Render(mixer, 1), Each(FloatEq(Level(2000))));
  mixer.Collect();
  EXPECT_TRUE(third.expired());
}

// The frame loop and the audio callback on their own threads, as on the desktop.
TEST(SoftwareMixerTest, FrameAndAudioThreadsNeverShareUnsafely) {
  SoftwareMixer mixer({kRate, 2}, 16, 64);
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> buffer(256 * 2);
    while (!done.load()) mixer.Render(buffer.data(), 256);
  });
  Mixer::VoiceId id = 1;
  for (int round = 0; round < 2000; ++round, ++id) {
    mixer.PlayVoice(id, Start(Constant(100, 50 + round % 400), 0.5f, 0, round % 7 == 0));
    mixer.SetVoiceVolume(id, 0.25f);
    if (round % 3 == 0) mixer.StopVoice(id - 1);
  }
  for (Mixer::VoiceId v = 1; v < id; ++v) mixer.StopVoice(v);
  done.store(true);
  audio.join();

  // This thread takes over the audio side now that the other one has ended. When the
  // audio thread fell behind, thousands of commands may still wait in the backlog and
  // each buffer takes at most a queue's worth of them, so allow for all of them.
  std::vector<float> buffer(64 * 2);
  for (int i = 0; i < 10000 && mixer.HeldClips() > 0; ++i) {
    mixer.Render(buffer.data(), 64);
    mixer.Collect();
  }
  EXPECT_EQ(mixer.HeldClips(), 0u);
  mixer.Render(buffer.data(), 64);
  EXPECT_THAT(buffer, Each(FloatEq(0.0f)));
}

TEST(SpscQueueTest, CarriesEveryValueInOrderBetweenTwoThreads) {
  Engine::SpscQueue<int> queue(16);
  EXPECT_EQ(queue.Capacity(), 16u);
  constexpr int kCount = 200000;
  std::thread producer([&] {
    for (int i = 0; i < kCount;)
      if (queue.TryPush(i)) ++i;
  });
  int expected = 0, value = 0;
  bool inOrder = true;
  while (expected < kCount)
    if (queue.TryPop(value)) inOrder = inOrder && value == expected++;
  producer.join();
  EXPECT_TRUE(inOrder);
  EXPECT_FALSE(queue.TryPop(value));
}

TEST(SpscQueueTest, FullQueueRefusesAndEmptyQueueHasNothing) {
  Engine::SpscQueue<int> queue(3);  // rounded up to 4
  int out = 0;
  EXPECT_FALSE(queue.TryPop(out));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.TryPush(i));
  EXPECT_FALSE(queue.TryPush(4));
  EXPECT_TRUE(queue.TryPop(out));
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(queue.TryPush(4));
  for (int want : {1, 2, 3, 4}) {
    ASSERT_TRUE(queue.TryPop(out));
    EXPECT_EQ(out, want);
  }
}

}  // namespace
