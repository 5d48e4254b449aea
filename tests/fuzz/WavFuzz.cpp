// A sound file of any bytes, read by the engine's WAV loader: it either refuses the bytes
// with a WavError or gives a clip of one or two channels at a sample rate, whole frames,
// that writes out and reads back to the same samples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"

using Fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const Engine::AudioClip clip = Engine::WavCodec::Decode(bytes, "fuzz");
    Require(clip.Channels() == 1 || clip.Channels() == 2, "one or two channels");
    Require(clip.SampleRate() > 0, "a sample rate");
    Require(clip.Samples().size() % static_cast<std::size_t>(clip.Channels()) == 0, "whole frames");
    const Engine::AudioClip back = Engine::WavCodec::Decode(Engine::WavCodec::Encode(clip), "fuzz");
    Require(back.Samples() == clip.Samples() && back.Channels() == clip.Channels() &&
                back.SampleRate() == clip.SampleRate(),
            "a clip read back is the same");
  } catch (const Engine::WavError&) {
  }
  return 0;
}
