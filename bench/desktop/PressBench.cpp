// From a press on the screen to the moment its sound leaves the loudspeaker: the press
// comes through SDL's own event queue at any moment of a frame, and the time runs until
// the first mixed sample of the clip it starts has played out of the device buffer.
// Reported: the mean (the benchmark's time) and the worst case of the presses, with the
// mean of each leg (to the handler, to the mixer) and the device buffer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "DesktopBenchSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"

namespace {

// A button that starts a clip the moment it is pressed, as the action buttons do.
class PressToPlay : public Engine::Component, public Engine::PointerDownHandler {
 public:
  std::shared_ptr<Engine::AudioClip> clip;
  std::uint64_t pressedAt = 0;  // performance counter when the handler ran
  void OnPointerDown(Engine::PointerEventData&) override {
    pressedAt = SDL_GetPerformanceCounter();
    GetComponent<Engine::AudioSource>()->PlayOneShot(clip);
  }
};

PressToPlay* gButton = nullptr;

void BuildButtonScene() {
  auto* button = DesktopBench::Box("Button", DesktopBench::MakeCanvas(), {960, 540}, {400, 400});
  button->AddComponent<Engine::Image>();
  button->AddComponent<Engine::AudioSource>();
  gButton = button->AddComponent<PressToPlay>();
  gButton->clip = std::make_shared<Engine::AudioClip>("beep", 1, 44100, std::vector<std::int16_t>(4410, 12000));
}

// A press sent through SDL's own event queue from its timer thread, so that it comes
// at any moment of a frame and takes the whole way in: event pump, input state, pointer
// events, the handler, the mixer's command queue, the audio callback.
struct TimedPress {
  std::atomic<std::uint64_t> at{0};
  static Uint32 Send(Uint32, void* self) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 960;
    e.button.y = 540;
    static_cast<TimedPress*>(self)->at.store(SDL_GetPerformanceCounter());
    SDL_PushEvent(&e);
    return 0;
  }
};

void BM_PressToFirstMixedSample(benchmark::State& state) {
  Engine::Scenes::Register("BenchButtonScene", BuildButtonScene);
  Engine::Sdl::DesktopApp app(DesktopBench::Offscreen(1920, 1080));
  app.Start("BenchButtonScene");
  Engine::Sdl::AudioDevice* device = app.Audio();
  if (!device) {
    state.SkipWithError("no audio device");
    return;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double framesMs = 0, deviceMs = 0, worstMs = 0;
  for (int i = 0; i < 5; ++i) app.Step();
  TimedPress press;
  int round = 0;
  for (auto _ : state) {
    press.at = 0;
    gButton->pressedAt = 0;
    device->Arm();
    // Spread the presses over the frame: 0 to 16 ms after a frame began.
    SDL_AddTimer(static_cast<Uint32>(round++ * 7 % 17), &TimedPress::Send, &press);
    while (!device->FirstSoundAfterArm() || gButton->pressedAt == 0) app.Step();
    const double toHandler = static_cast<double>(gButton->pressedAt - press.at) / frequency;
    const double toMixer = static_cast<double>(*device->FirstSoundAfterArm() - gButton->pressedAt) / frequency;
    // The sample is heard once the buffer it was mixed into has played.
    const double heard = toHandler + toMixer + device->BufferSeconds();
    state.SetIterationTime(heard);
    framesMs += toHandler * 1000;
    deviceMs += toMixer * 1000;
    worstMs = std::max(worstMs, heard * 1000);
    Engine::InputFeed::MouseButtonUp(0);
    // The clip ends, and its last buffer plays out, before the next press.
    while (gButton->GetComponent<Engine::AudioSource>()->IsPlaying()) app.Step();
    for (int k = 0; k < 3; ++k) app.Step();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["worst_ms"] = worstMs;
  state.counters["frames_ms"] = framesMs / n;
  state.counters["to_mixer_ms"] = deviceMs / n;
  state.counters["buffer_ms"] = device->BufferSeconds() * 1000;
  state.counters["peak_MiB"] = DesktopBench::PeakMemoryMiB();
  state.SetLabel(device->DriverName());
}
BENCHMARK(BM_PressToFirstMixedSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
