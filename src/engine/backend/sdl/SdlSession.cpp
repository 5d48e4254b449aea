#include "engine/backend/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace Engine::Sdl {
namespace {

bool IsMemoryDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

std::string RequestedDriver() {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  return env ? env : "";
}

}  // namespace

SdlSession::SdlSession(bool offscreen, const std::string& appName, const std::string& desktopId)
    : offscreen_(offscreen) {
  if (offscreen) {
    // Hints at normal priority: a driver named in the environment still wins, so a test
    // can pick the disk audio driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  // Fingers and the mouse stay apart: the input state makes the first finger stand in
  // for the mouse itself, as on a phone.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!appName.empty()) SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
  // SDL reads the window class from the environment; one the user set stays.
  if (!desktopId.empty()) {
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
      ::setenv(variable, desktopId.c_str(), 0);
  }
  // Pictures are drawn larger and smaller than their files: filter them smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::string error = SDL_GetError();
    SDL_Quit();
    throw NoDisplayError(error);
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  videoDriver_ = driver ? driver : "";
  const bool asked = offscreen || RequestedDriver() == videoDriver_;
  if (IsMemoryDriver(videoDriver_) && !asked) {
    SDL_Quit();
    throw NoDisplayError("no display is available (SDL found only its " + videoDriver_ + " video driver)");
  }
  offscreen_ = IsMemoryDriver(videoDriver_);
  if (offscreen_) {
    // Drawing into memory needs no graphics driver; without these SDL would load one
    // (and its libraries) just to find out.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    SDL_Quit();
    throw NoDisplayError("no display is connected");
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::string error = IMG_GetError();
    SDL_Quit();
    throw std::runtime_error("SDL_image cannot read PNG files: " + error);
  }
  if (TTF_Init() != 0) {
    std::string error = TTF_GetError();
    IMG_Quit();
    SDL_Quit();
    throw std::runtime_error("SDL_ttf cannot start: " + error);
  }
}

SdlSession::~SdlSession() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace Engine::Sdl
