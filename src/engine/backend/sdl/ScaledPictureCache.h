// ScaledPictureCache: copies of pictures at the size they are drawn and in the colour
// they are drawn in, for the software renderer. That renderer copies a picture of the
// drawn size and without a tint many times faster than it scales one (it stretches into
// a new surface on every draw) or tints one (a per-pixel path); pictures are drawn at the
// same size and colour frame after frame, so each copy is made once and kept while it is
// drawn. The pixels are what the renderer itself would compute: its own linear stretch,
// then its modulation of colour and alpha.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/backend/sdl/RecentTextures.h"

namespace Engine::Sdl {

class ScaledPictureCache {
 public:
  static constexpr std::size_t kBudgetBytes = std::size_t{96} << 20;
  static constexpr std::uint64_t kKeepFrames = 300;

  explicit ScaledPictureCache(SDL_Renderer* renderer) : renderer_(renderer), entries_(kBudgetBytes, kKeepFrames) {}

  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    SDL_Rect core{};  // a part where no pixel lets what is below show through
  };
  // `source` (ARGB8888) stretched to width x height and multiplied by `tint`; none when
  // the renderer cannot make the texture, and for a copy not asked for in the frame
  // before, which is left for the renderer to scale and tint as it draws.
  std::optional<Picture> Get(SDL_Surface* source, int width, int height, SDL_Color tint);
  // Once per frame, after drawing.
  void EndFrame() { entries_.EndFrame(); }
  // Lets go of the copies of a picture that is about to be freed.
  void Forget(const SDL_Surface* source) {
    entries_.EraseIf([source](const Key& k) { return k.source == source; });
  }

  std::size_t Size() const { return entries_.Size(); }

  // Multiplies every pixel of an ARGB8888 surface by the tint, rounding as the
  // renderer's own modulation does.
  static void Tint(SDL_Surface* surface, SDL_Color tint);
  // A large rectangle of an ARGB8888 surface where every pixel has full alpha (the
  // inside of a rounded box, say: what can be copied without blending); empty when
  // there is none worth copying apart.
  static SDL_Rect OpaqueCore(const SDL_Surface* surface);

 private:
  struct Key {
    const SDL_Surface* source;
    int width, height;
    std::uint32_t tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = std::hash<const void*>{}(k.source);
      h = HashCombine(h, static_cast<std::size_t>(k.width));
      h = HashCombine(h, static_cast<std::size_t>(k.height));
      return HashCombine(h, k.tint);
    }
  };

  SDL_Renderer* renderer_;
  RecentTextures<Key, KeyHash> entries_;
};

}  // namespace Engine::Sdl
