#include "engine/backend/sdl/Screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Engine::Sdl {

SurfaceHandle Screenshot::Read(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
    throw std::runtime_error(std::string("Cannot read the screen size: ") + SDL_GetError());
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::runtime_error(std::string("Cannot make a picture of the screen: ") + SDL_GetError());
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
    throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
  return surface;
}

void Screenshot::SavePng(SDL_Renderer* renderer, const std::string& file) {
  SurfaceHandle surface = Read(renderer);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw std::runtime_error("Cannot write the screenshot " + file + ": " + IMG_GetError());
}

}  // namespace Engine::Sdl
