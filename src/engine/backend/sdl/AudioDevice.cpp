#include "engine/backend/sdl/AudioDevice.h"

#include "engine/core/Log.h"

namespace Engine::Sdl {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error, int bufferFrames) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->mixer_ = std::make_shared<SoftwareMixer>(SoftwareMixer::Format{kSampleRate, kChannels});
  if (!device->OpenDevice(bufferFrames, error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  device->driver_ = driver ? driver : "";
  return device;
}

bool AudioDevice::OpenDevice(int frames, std::string& error) {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = static_cast<Uint16>(frames);
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: where the hardware differs, SDL converts behind the callback, so
  // the mixer always renders exactly this format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    return false;
  }
  bufferFrames_ = have.samples;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool AudioDevice::FallBackIfLate() {
  // About two seconds of callbacks tell a device that keeps up from one that does not;
  // a late one now and then (the machine was busy) is not reason enough.
  constexpr std::uint64_t kCallbacksToJudge = 400;
  if (checked_ || bufferFrames_ >= kFallbackBufferFrames || BuffersFilled() < kCallbacksToJudge) return false;
  checked_ = true;
  if (LateCallbacks() * 50 <= BuffersFilled()) return false;
  // Closing waits for a running callback to return; the mixer goes on from where it was.
  SDL_CloseAudioDevice(device_);
  lastCallback_ = 0;
  std::string error;
  if (!OpenDevice(kFallbackBufferFrames, error) && !OpenDevice(kBufferFrames, error)) {
    Log::Write("Audio: the device could not be opened again (" + error + "); nothing sounds");
    return false;
  }
  Log::Write("Audio: the device did not keep up with a buffer of " + std::to_string(kBufferFrames) +
             " samples; using " + std::to_string(bufferFrames_));
  return true;
}

AudioDevice::~AudioDevice() {
  // Closing waits for a running callback to return; only then may the mixer go.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Arm() {
  soundAt_.store(0, std::memory_order_relaxed);
  armed_.store(true, std::memory_order_release);
}

std::optional<std::uint64_t> AudioDevice::FirstSoundAfterArm() const {
  const std::uint64_t at = soundAt_.load(std::memory_order_acquire);
  if (at == 0) return std::nullopt;
  return at;
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const std::uint64_t period = SDL_GetPerformanceFrequency() * static_cast<std::uint64_t>(device->bufferFrames_) /
                               static_cast<std::uint64_t>(kSampleRate);
  if (device->lastCallback_ != 0 && now - device->lastCallback_ > 2 * period)
    device->late_.fetch_add(1, std::memory_order_release);
  device->lastCallback_ = now;
  device->mixer_->Render(samples, count / kChannels);
  device->buffers_.fetch_add(1, std::memory_order_release);
  if (device->armed_.load(std::memory_order_acquire)) {
    for (std::size_t i = 0; i < count; ++i)
      if (samples[i] != 0) {
        device->soundAt_.store(SDL_GetPerformanceCounter(), std::memory_order_release);
        device->armed_.store(false, std::memory_order_release);
        break;
      }
  }
}

}  // namespace Engine::Sdl
