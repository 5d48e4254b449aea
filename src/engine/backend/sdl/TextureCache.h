// TextureCache: the pictures of sprites as textures of the renderer, loaded from their
// PNG files (SDL_image) the first time they are drawn and kept for the run. A sprite
// that cannot be found or read is reported once in the log and then drawn as nothing.
// For the software renderer the pictures' pixels are kept too (ARGB8888), from which
// copies at the drawn size and colour are made.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/SdlHandles.h"

namespace Engine::Sdl {

class TextureCache {
 public:
  // Finds the file of a sprite by its resource path; none when there is no such sprite.
  using Resolver = std::function<std::optional<std::filesystem::path>(const std::string& sprite)>;

  struct Entry {
    SDL_Texture* texture = nullptr;  // none: the sprite could not be had
    int width = 0;
    int height = 0;
    SDL_Surface* pixels = nullptr;  // kept only when asked for
  };

  TextureCache(SDL_Renderer* renderer, Resolver resolver, bool keepPixels = false);

  const Entry& Get(const std::string& sprite);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Slot {
    TextureHandle texture;
    SurfaceHandle pixels;
    Entry entry;
  };
  Slot Load(const std::string& sprite);

  SDL_Renderer* renderer_;
  Resolver resolver_;
  bool keepPixels_;
  std::unordered_map<std::string, Slot> entries_;
};

}  // namespace Engine::Sdl
