/*
 * Opens the window, settles on a renderer by trying the wanted kinds in turn, and passes drawing
 * and window calls on to SDL. What the renderer really offers is read back from it rather than
 * taken from the settings. The size to return to from full screen is kept by NoteSize, which
 * ToggleFullscreen calls before it switches.
 */
#include "engine/backend/sdl/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Sdl {
namespace {

constexpr int kFallbackRefresh = 60;

// Clamping first keeps values outside 0 to 1 from wrapping round in the byte; 0.5 gives 127.5,
// rounded to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Window::Window(const Settings& settings) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                 settings.height, flags));
  if (!window_) throw std::runtime_error(std::string("SDL cannot open a window: ") + SDL_GetError());

  // Accelerated with vsync is tried first, then accelerated without it; the software renderer is
  // reached when both fail or when it was asked for.
  if (!settings.software) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw std::runtime_error(std::string("SDL cannot make a renderer: ") + SDL_GetError());

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  rendererName_ = info.name ? info.name : "";
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The software renderer reports vsync but has no screen to wait for (offscreen it
  // presents at once), so only an accelerated renderer's vsync paces the frames.
  vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  // A window opened in full screen makes NoteSize return early, so without these the first switch
  // to windowed would ask for a size of 0 by 0.
  windowedWidth_ = settings.width;
  windowedHeight_ = settings.height;
  NoteSize();
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kFallbackRefresh;
  return mode.refresh_rate;
}

int Window::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int Window::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

// A window 1280 points wide with 2560 pixels of output gives 2. The two axes are worked out apart,
// and an empty window gives 1 instead of dividing by zero.
Vec2 Window::PixelsPerPoint() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

void Window::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  SDL_RenderClear(renderer_.get());
}

void Window::Present() { SDL_RenderPresent(renderer_.get()); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

bool Window::SetIcon(const std::filesystem::path& png) {
  SDL_Surface* icon = IMG_Load(png.c_str());
  if (!icon) return false;
  SDL_SetWindowIcon(window_.get(), icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
  return true;
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::ToggleFullscreen() {
  // Has to come before the switch, while the window still has its own size; when already in full
  // screen it changes nothing.
  NoteSize();
  if (!IsFullscreen()) {
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_.get(), 0);
  // Not every video driver gives the window its own size back.
  SDL_SetWindowSize(window_.get(), windowedWidth_, windowedHeight_);
}

void Window::NoteSize() {
  // In these states SDL reports the enlarged size, which would overwrite the one to go back to.
  if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  if (w > 0 && h > 0) {
    windowedWidth_ = w;
    windowedHeight_ = h;
  }
}

}  // namespace Engine::Sdl
