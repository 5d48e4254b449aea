// The audio callback's work: mixing a typical number of voices into one small device
// buffer. A 512-frame buffer at 48 kHz lasts about 10.7 ms; the mix must take a small
// part of that.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/SoftwareMixer.h"

namespace {

void BM_MixVoices(benchmark::State& state) {
  const auto voices = static_cast<Engine::Mixer::VoiceId>(state.range(0));
  Engine::SoftwareMixer mixer({48000, 2}, 64);
  std::vector<std::int16_t> samples(44100 * 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<int>(i * 37 % 20000) - 10000);
  auto clip = std::make_shared<Engine::AudioClip>("music", 2, 44100, std::move(samples));
  for (Engine::Mixer::VoiceId v = 1; v <= voices; ++v)
    mixer.PlayVoice(v, {.clip = clip, .offset = 0, .volume = 0.2f, .loop = true, .oneShot = false});
  std::vector<std::int16_t> buffer(512 * 2);
  for (auto _ : state) {
    mixer.Render(buffer.data(), 512);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixVoices)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
