// SdlSession: SDL with its image and font libraries, started once for the run of the
// desktop app and shut down when the session ends. Opening picks the video driver: the
// system's display, or with `offscreen` SDL's offscreen driver (which draws into
// memory) with the dummy audio driver and the software renderer. When there is no
// display, opening fails with a NoDisplayError rather than drawing silently into
// nothing; SDL on its own would fall back to the offscreen driver.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Sdl {

class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlSession {
 public:
  // `appName` is what the system may show for the app (empty: SDL's own choice);
  // `desktopId` the name of its desktop entry, which its windows carry as their class
  // (X11) or app id (Wayland) unless the environment names another. Throws
  // NoDisplayError, or std::runtime_error when a library cannot start.
  SdlSession(bool offscreen, const std::string& appName, const std::string& desktopId = "");
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // True when drawing goes into memory: asked for, or the offscreen driver named in
  // the environment (SDL_VIDEODRIVER=offscreen).
  bool Offscreen() const { return offscreen_; }
  const std::string& VideoDriver() const { return videoDriver_; }

 private:
  bool offscreen_;
  std::string videoDriver_;
};

}  // namespace Engine::Sdl
