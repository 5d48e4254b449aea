// Writes a clip as a 16-bit PCM mono WAV file, the one format every platform's audio
// loader reads.
#pragma once

#include <filesystem>

#include "Synth.h"

namespace PlaceholderAudio {

// Creates missing folders; throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Clip& clip);

}  // namespace PlaceholderAudio
