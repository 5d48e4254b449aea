#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace Engine::Sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, Resolver resolver)
    : renderer_(renderer), resolver_(std::move(resolver)) {}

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
  slot.texture.reset(IMG_LoadTexture(renderer_, file->c_str()));
  if (!slot.texture) {
    Log::Write("Sprite <" + sprite + "> cannot be read from " + file->string() + ": " + IMG_GetError());
    return slot;
  }
  SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_QueryTexture(slot.texture.get(), nullptr, nullptr, &slot.entry.width, &slot.entry.height);
  slot.entry.texture = slot.texture.get();
  return slot;
}

}  // namespace Engine::Sdl
