/*
 * Settles the opening size once, in the constructor, and acts on the live window in the later
 * calls. The constructor also decides whether there is a size file, and Keep does nothing without
 * one. A title or icon that fails to load is logged and does not stop the other.
 */
#include "engine/backend/sdl/WindowConventions.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace Engine::Sdl {

WindowConventions::WindowConventions(const DesktopOptions& options, const AppSettings& app, bool offscreen)
    : opening_{options.width, options.height} {
  if (offscreen || app.dataFolderName.empty()) return;
  file_ = WindowSizeFile::For(app.dataFolderName);
  // The file is set before this test, so a run with a size from the command line ignores the kept
  // one but still replaces it in Keep.
  if (!file_ || options.sizeGiven) return;
  const auto kept = file_->Load();
  if (!kept) return;
  SDL_Rect usable{};
  // FitTo takes zeroed bounds as no limit, so the kept size is then used whole.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
  opening_ = FitTo(*kept, usable.w, usable.h);
}

WindowSize WindowConventions::FitTo(WindowSize size, int usableWidth, int usableHeight) {
  if (usableWidth > 0) size.width = std::min(size.width, usableWidth);
  if (usableHeight > 0) size.height = std::min(size.height, usableHeight);
  return size;
}

void WindowConventions::Dress(Window& window, const AppSettings& app) const {
  if (app.localizedTitle) {
    try {
      if (const std::string title = app.localizedTitle(); !title.empty()) window.SetTitle(title);
    } catch (const std::exception& e) {
      Log::Write(std::string("Window: no title in the user's language (") + e.what() + ")");
    }
  }
  if (app.windowIcon.empty()) return;
  bool dressed = false;
  try {
    const auto sprite = Resources::Load<Sprite>(app.windowIcon);
    dressed = sprite && window.SetIcon(sprite->File());
  } catch (const std::exception&) {
    dressed = false;
  }
  if (!dressed) Log::Write("Window: the icon " + app.windowIcon + " cannot be read; the window has none");
}

bool WindowConventions::HandleEvent(const SDL_Event& event, Window& window) const {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == kFullscreenKey) {
    // A held key sends repeated presses; they are taken without toggling, or the window would flip
    // back and forth.
    if (!event.key.repeat) window.ToggleFullscreen();
    return true;
  }
  if (event.type == SDL_KEYUP && event.key.keysym.sym == kFullscreenKey) return true;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.NoteSize();
  return false;
}

void WindowConventions::Keep(const Window& window) const {
  if (!file_) return;
  if (!file_->Save({window.WindowedWidth(), window.WindowedHeight()}))
    Log::Write("Window: its size cannot be kept in " + file_->Path().string());
}

}  // namespace Engine::Sdl
