// WindowConventions: what a desktop user expects of an app's window, apart from what the
// app draws in it: the app's picture on the window, its title in the user's language,
// F11 to go full screen and back, and the size it was given kept for the next run (in
// the user's config folder, see WindowSizeFile). A window drawn offscreen (tests,
// screenshots) neither reads nor keeps a size: its size is always the command line's or
// the default, so its pictures are the same on every machine.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/backend/sdl/AppSettings.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/backend/sdl/Window.h"
#include "engine/backend/sdl/WindowSizeFile.h"

namespace Engine::Sdl {

class WindowConventions {
 public:
  static constexpr SDL_Keycode kFullscreenKey = SDLK_F11;

  WindowConventions(const DesktopOptions& options, const AppSettings& app, bool offscreen);

  // The size the window opens at, in points: the command line's, else the one kept from
  // the last run (no larger than the screen's usable area), else the default.
  WindowSize OpeningSize() const { return opening_; }

  // Once the platform is installed (the language and the resources are known): the
  // localized title and the icon. What cannot be had is said in the log and left out.
  void Dress(Window& window, const AppSettings& app) const;

  // Acts on the events that are the window's own: F11 toggles full screen (true: the
  // event is taken, the app does not see it); a change of size is noted (false: the app
  // sees it too).
  bool HandleEvent(const SDL_Event& event, Window& window) const;

  // Keeps the window's own size for the next run.
  void Keep(const Window& window) const;

  // The kept size made to fit the usable area of the screen; the area's sides of 0 or
  // less leave it as it is.
  static WindowSize FitTo(WindowSize size, int usableWidth, int usableHeight);

 private:
  std::optional<WindowSizeFile> file_;
  WindowSize opening_;
};

}  // namespace Engine::Sdl
