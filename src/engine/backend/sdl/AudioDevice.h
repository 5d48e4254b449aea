// AudioDevice: the one SDL audio device of the app, opened once at 48 kHz, 16-bit
// stereo, with a buffer of 256 sample frames (about 5 ms, so a press is heard soon), and
// the software mixer that fills it. A device that cannot keep up with so small a buffer
// (its callbacks come late: it ran dry in between) is opened again with 512 frames, and
// the log says so. The device's callback runs on SDL's audio thread and only asks the mixer to
// render: the frame loop reaches the mixer through its lock-free command queue, so the
// callback never waits for a frame. Clips of any rate and channel count are converted to
// the device's format by the mixer.
//
// The callback also keeps a small meter (how many buffers it has filled, and when the
// first buffer with sound in it came after Arm), for the latency benchmark.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/SoftwareMixer.h"

namespace Engine::Sdl {

class AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kBufferFrames = 256;
  static constexpr int kFallbackBufferFrames = 512;

  // None when the system has no audio device that can be opened (why is in `error`).
  // A platform whose callback can be held up by its frames (a web page) asks for a
  // longer buffer.
  static std::unique_ptr<AudioDevice> Open(std::string& error, int bufferFrames = kBufferFrames);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  const std::shared_ptr<SoftwareMixer>& Mixer() const { return mixer_; }
  const std::string& DriverName() const { return driver_; }
  int BufferFrames() const { return bufferFrames_; }
  double BufferSeconds() const { return static_cast<double>(bufferFrames_) / kSampleRate; }

  // Buffers the callback has filled.
  std::uint64_t BuffersFilled() const { return buffers_.load(std::memory_order_acquire); }
  // Starts watching for the next buffer that is not silent.
  void Arm();
  // The performance-counter reading of the callback that filled it; none until then.
  std::optional<std::uint64_t> FirstSoundAfterArm() const;

  // Called from the frame loop: once the device has run for a while at the small
  // buffer, moves to the larger one if its callbacks came late too often. True when it
  // did.
  bool FallBackIfLate();
  // Callbacks that came more than two buffers after the one before.
  std::uint64_t LateCallbacks() const { return late_.load(std::memory_order_acquire); }

 private:
  AudioDevice() = default;
  bool OpenDevice(int frames, std::string& error);
  static void Callback(void* self, Uint8* stream, int bytes);

  std::shared_ptr<SoftwareMixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
  std::string driver_;
  int bufferFrames_ = kBufferFrames;
  std::atomic<std::uint64_t> buffers_{0};
  std::atomic<std::uint64_t> late_{0};
  std::uint64_t lastCallback_ = 0;  // the audio thread's own
  bool checked_ = false;
  std::atomic<bool> armed_{false};
  std::atomic<std::uint64_t> soundAt_{0};
};

}  // namespace Engine::Sdl
