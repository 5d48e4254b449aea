// TemplatePlatform: what a new platform (a web page, Android) fills in, as a platform
// that builds and runs but has nothing of a real device yet. To start a platform, copy
// this folder to backend/<platform>/, rename it, and replace every part marked
// "Platform:" with the platform's own; backend/sdl/ is a complete example. A test installs
// the template and runs the app's frames on it, so it keeps up with the runtime's
// interfaces.
//
// The platform's program, in order: the app registers its scenes; the platform is made;
// Application::Reset() and InstallPlatform(platform.Services()) give it a fresh runtime;
// the first scene is loaded; then Frame runs every frame until Platform::QuitRequested().
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/PlatformServices.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Time.h"

namespace Engine::Template {

class TemplatePlatform {
 public:
  // Platform: open the audio device, the window or canvas, and whatever else the
  // services below read from.
  TemplatePlatform();
  // The installed services use this platform (its mixer, its drawing): they go first.
  ~TemplatePlatform();
  TemplatePlatform(const TemplatePlatform&) = delete;
  TemplatePlatform& operator=(const TemplatePlatform&) = delete;

  // Every service the runtime asks of a platform. Leave none empty: an empty one is the
  // runtime's null service, which is for what a platform cannot have, not for what it
  // has not written yet.
  PlatformServices Services();

  // One frame of the platform's main loop (its display's refresh callback, or a loop
  // that waits for vsync), `delta` being the time since the last one.
  void Frame(Ticks delta);

  // Platform: the audio callback calls this from its own thread with the buffer to fill
  // (interleaved 16-bit stereo at 48 kHz); it never waits for the frame loop.
  void FillAudio(std::int16_t* out, std::size_t frames) { mixer_->Render(out, frames); }

  int FramesDrawn() const { return framesDrawn_; }

 private:
  void Draw();

  std::shared_ptr<SoftwareMixer> mixer_;
  int framesDrawn_ = 0;
};

}  // namespace Engine::Template
