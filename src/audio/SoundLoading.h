// Sounds the app can run without, such as the click of the buttons. A missing or damaged
// one must neither stop a scene from building nor go unnoticed: it is written to the log
// once per resource path for the run, naming it, and the caller goes on without it. (A
// missing figure or text, by contrast, leaves nothing sensible to show and is an error.)
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Tarnvale::SoundLoading {

// The clip of the resource path ("sfx/click"), or none when it is absent or cannot be
// loaded.
std::shared_ptr<Engine::AudioClip> LoadOrReport(const std::string& path);

}  // namespace Tarnvale::SoundLoading
