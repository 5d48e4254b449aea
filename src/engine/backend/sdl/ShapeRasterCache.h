// ShapeRasterCache: the shapes of figure attachments (filled polygons with their
// outlines) drawn once into a texture at the size they have on the screen, for the
// software renderer. That renderer fills a triangle by blending a whole surface the
// size of the triangle's bounds, so a round shape of a hundred thin triangles costs a
// hundred times its area; a shape drawn into a texture of its own, once, is afterwards
// one copy a frame, turned where the part is turned. Shapes are kept per attachment,
// size (in steps far below a pixel, so a shape that grows keeps being reused at each
// step it passes again) and colour, while they are drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/backend/sdl/RecentTextures.h"
#include "engine/core/Math.h"
#include "engine/figure/Attachment.h"

namespace Engine::Sdl {

class ShapeRasterCache {
 public:
  static constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;
  static constexpr std::uint64_t kKeepFrames = 300;

  explicit ShapeRasterCache(SDL_Renderer* renderer) : renderer_(renderer), entries_(kBudgetBytes, kKeepFrames) {}

  struct Raster {
    SDL_Texture* texture = nullptr;
    const SDL_Surface* pixels = nullptr;  // the texture's pixels
    const WindowBlend::RowRuns* runs = nullptr;
    // The texture's lower-left, lower-right, upper-right and upper-left corners in the
    // attachment's own units.
    Vec2 corners[4];
    SDL_Rect core{};  // where the texture is opaque
  };
  // What of a shape a texture holds.
  enum class Layers : std::uint8_t { Both, Fill, Outline };
  // The shape's triangles (three points per triangle, in the attachment's units).
  using Mesh = std::function<void(std::vector<Vec2>& fill, std::vector<Vec2>& outline)>;

  // The shape of `attachment` as drawn by a map that scales its x by `scaleX` and its y
  // by `scaleY` pixels per unit (negative: mirrored), then turns it by `turn` radians
  // (anticlockwise, y up), in the colours given; `mesh` makes its triangles when they are
  // not drawn yet. A turned shape is drawn turned, so its texture lands upright on the
  // screen and is copied as it is. None when nothing can be drawn.
  const Raster* Get(const Attachment& attachment, float scaleX, float scaleY, float turn, SDL_Color fill,
                    SDL_Color outline, Layers layers, const Mesh& mesh);
  // Once per frame, after drawing.
  void EndFrame() { entries_.EndFrame(); }

  std::size_t Size() const { return entries_.Size(); }

  // Lays the ARGB8888 picture `top` over `bottom` (the same size or larger), as two
  // see-through layers that are blended one after the other show over anything.
  static void LayOver(const SDL_Surface* top, SDL_Surface* bottom);

  // Steps of scale per doubling, at most: a shape reaching 2,000 pixels from its origin
  // is drawn within a third of a pixel of its size. A smaller shape takes fewer (a power
  // of two, for a third of a pixel too), so one that pulses comes back to the same
  // steps, and the textures it was drawn in, at every beat.
  static constexpr int kScaleSteps = 4096;
  // How far from its origin (in its own units) any part of a shape reaches, outline and all.
  static float Reach(const Attachment& attachment);
  // The steps of scale per doubling for a shape reaching this many pixels.
  static int ScaleSteps(float reachPixels);
  // Steps of a turn: a shape 2,000 pixels wide is drawn within a third of a pixel of its
  // place at its edge; the copy is then turned by what is left, far below a pixel.
  static constexpr int kTurnSteps = 1 << 15;

 private:
  struct Key {
    const Attachment* attachment;
    int perDoubling;     // steps of scale
    int stepsX, stepsY;  // log2 of the scales, in perDoubling steps per doubling
    int turnSteps;       // in kTurnSteps per turn
    bool mirrored;
    Layers layers;
    std::uint32_t fill, outline;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = std::hash<const void*>{}(k.attachment);
      h = HashCombine(h, static_cast<std::size_t>(k.perDoubling));
      h = HashCombine(h, static_cast<std::size_t>(k.stepsX));
      h = HashCombine(h, static_cast<std::size_t>(k.turnSteps));
      h = HashCombine(
          h, static_cast<std::size_t>(k.stepsY) * 8 + static_cast<std::size_t>(k.layers) * 2 + (k.mirrored ? 1 : 0));
      // One at a time: a size_t may have only 32 bits (WebAssembly).
      h = HashCombine(h, static_cast<std::size_t>(k.fill));
      return HashCombine(h, static_cast<std::size_t>(k.outline));
    }
  };
  using Entries = RecentTextures<Key, KeyHash, Raster>;

  bool Draw(float scaleX, float scaleY, float cs, float sn, SDL_Color fill, SDL_Color outline, Layers layers,
            const Mesh& mesh, Entries::Entry& out);

  SDL_Renderer* renderer_;
  Entries entries_;
  std::vector<Vec2> fill_, outline_;
  std::vector<SDL_FPoint> pixels_;
};

}  // namespace Engine::Sdl
