// An asset root in a fresh temporary folder holding silent WAV clips of chosen lengths.
// Making one points the resources at it, so make it after the harness.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace TestSupport {

class ClipFolder {
 public:
  ClipFolder() { Engine::Resources::SetRoots({dir_.Path()}); }

  // Writes the clip of resource path `path` ("Signal/quorlypcm01"), `seconds` long.
  void Add(const std::string& path, double seconds) const {
    const auto name = std::filesystem::path(path).filename().string();
    dir_.Write(path + ".wav", Engine::WavCodec::Encode(Engine::AudioClip::Silent(name, seconds, kSampleRate)));
  }
  // Deletes the file and forgets every loaded resource, so only a cache of the caller's
  // own can still hand the clip out.
  void Remove(const std::string& path) const {
    std::filesystem::remove(dir_ / (path + ".wav"));
    Engine::Resources::ClearCache();
  }

 private:
  // Low, so the files stay small; 8000 samples a second give lengths exact to the frame.
  static constexpr int kSampleRate = 8000;
  TempDir dir_;
};

}  // namespace TestSupport
