// The table of what the generator writes: every placeholder file, by its path below the
// output folder, with the recipe that makes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace PlaceholderAudio {

struct Sound {
  std::string path;  // e.g. "Signal/quorlypcm05.wav"
  std::function<Clip()> make;
};

std::vector<Sound> AllSounds();

// The looping tunes (in Music.cpp).
Clip MakeMenuTheme();
Clip MakePlayTheme();

}  // namespace PlaceholderAudio
