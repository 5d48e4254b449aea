// WavCodec: reads and writes RIFF/WAVE files of 16-bit PCM, mono or stereo, at any
// sample rate, and reads those of 4-bit IMA ADPCM (format tag 0x11, as the narrator's
// clips are stored), mono or stereo. Anything else (float or other compressed data,
// other sample sizes, more channels, a truncated file) is refused with a WavError that
// says what was found. Encode always writes 16-bit PCM.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

class WavError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WavCodec {
 public:
  // `name` becomes the clip's name and appears in error messages.
  static AudioClip Decode(std::string_view bytes, const std::string& name);
  static std::string Encode(const AudioClip& clip);
};

}  // namespace Engine
