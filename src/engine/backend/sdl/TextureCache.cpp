/*
 * Get answers from its table and runs Load only on a miss, and a failed load is stored like a good
 * one, so a missing sprite is not looked up again on each draw. The raw pointers in an Entry are
 * owned by the handles of the same Slot, and nothing here removes a slot.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace Engine::Sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, Resolver resolver, bool keepPixels)
    : renderer_(renderer), resolver_(std::move(resolver)), keepPixels_(keepPixels) {}

const TextureCache::Entry& TextureCache::Get(const std::string& sprite) {
  auto it = entries_.find(sprite);
  if (it == entries_.end()) it = entries_.emplace(sprite, Load(sprite)).first;
  return it->second.entry;
}

TextureCache::Slot TextureCache::Load(const std::string& sprite) {
  Slot slot;
  std::optional<std::filesystem::path> file;
  try {
    file = resolver_ ? resolver_(sprite) : std::nullopt;
  } catch (const std::exception& e) {
    Log::Write("Sprite <" + sprite + "> cannot be loaded: " + e.what());
    return slot;
  }
  if (!file) {
    Log::Write("Sprite <" + sprite + "> not found.");
    return slot;
  }
  SurfaceHandle loaded(IMG_Load(file->c_str()));
  if (loaded && keepPixels_) {
    // If the conversion fails, the texture is still made from the surface as loaded and the entry
    // simply has no pixels.
    slot.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (slot.pixels) SDL_SetSurfaceBlendMode(slot.pixels.get(), SDL_BLENDMODE_NONE);
  }
  if (loaded)
    slot.texture.reset(SDL_CreateTextureFromSurface(renderer_, slot.pixels ? slot.pixels.get() : loaded.get()));
  if (!slot.texture) {
    Log::Write("Sprite <" + sprite + "> cannot be read from " + file->string() + ": " + IMG_GetError());
    return slot;
  }
  // Moving the slot into the table leaves these pointers valid, as only ownership moves.
  slot.entry.pixels = slot.pixels.get();
  SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_QueryTexture(slot.texture.get(), nullptr, nullptr, &slot.entry.width, &slot.entry.height);
  slot.entry.texture = slot.texture.get();
  return slot;
}

}  // namespace Engine::Sdl
