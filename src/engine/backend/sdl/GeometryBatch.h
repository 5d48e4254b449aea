// GeometryBatch: triangles for SDL_RenderGeometry, gathered while consecutive draws use
// the same texture (or none) and sent in one call when the texture changes or the frame
// ends. Positions come in canvas units (y up) and are placed in the window's pixels
// (y down) by the current CanvasSpace; colours are tints in 0..1 that multiply the
// texture. A quad that lands upright on the pixel grid (most of a screen: unturned
// images, text lines) is drawn as a rectangle copy or fill instead, which the software
// renderer does many times faster than triangles.
//
// On the software renderer a textured quad that is an upright rectangle on the screen
// is drawn as a copy of a picture at its drawn size and colour: for a
// picture whose pixels are at hand, the scaled and tinted copy of a ScaledPictureCache;
// for a texture made at its drawn size (text lines, shapes), the texture itself. A copy
// without scaling, tint or turn is the renderer's fastest way to draw, and one of an
// opaque picture needs no blending.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/ScaledPictureCache.h"
#include "engine/core/Math.h"

namespace Engine::Sdl {

// What the software renderer may know of a texture's picture beyond the texture.
struct PictureInfo {
  SDL_Surface* pixels = nullptr;  // the picture in memory (ARGB8888), for copies at other sizes and tints
  SDL_Rect core{};                // a part, in the texture's pixels, where every pixel is opaque
};

// From canvas units (y up, origin at the lower left) to window pixels (y down).
struct CanvasSpace {
  float scale = 1;         // pixels per canvas unit
  float screenHeight = 0;  // in pixels
  SDL_FPoint ToPixels(Vec2 p) const { return {p.x * scale, screenHeight - p.y * scale}; }
};

class GeometryBatch {
 public:
  // `pictures`: the scaled copies of a software renderer; none for an accelerated
  // renderer, which scales and tints as it draws.
  explicit GeometryBatch(SDL_Renderer* renderer, ScaledPictureCache* pictures = nullptr)
      : renderer_(renderer), pictures_(pictures) {}

  // True when drawing for the software renderer (pictures are copied at their size).
  bool Software() const { return pictures_ != nullptr; }

  void SetSpace(const CanvasSpace& space) { space_ = space; }
  const CanvasSpace& Space() const { return space_; }

  // A triangle with texture coordinates (u right, v down, 0..1 across the texture).
  void Triangle(SDL_Texture* texture, const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color tint);
  // A flat triangle in the tint.
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color tint);
  // A quad given by its lower-left, lower-right, upper-right and upper-left corners (on
  // the canvas, before any turn), with their texture coordinates.
  void Quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint,
            const PictureInfo& picture = {});
  // Triangles given as a flat list of points (three per triangle), in one tint.
  void Triangles(const std::vector<Vec2>& points, Color tint);

  // Sends what is gathered. Call before drawing anything that bypasses the batch.
  void Flush();

  // Draw calls sent since the batch was made (for benchmarks).
  int DrawCalls() const { return drawCalls_; }

 private:
  void Use(SDL_Texture* texture);
  void Add(Vec2 p, Vec2 uv, SDL_Color color);
  // The software renderer's see-through fills are blended straight onto the window's
  // surface (BlendFill); false where that surface is not what is drawn on.
  bool BlendOntoWindow(const SDL_FRect& target, SDL_Color color);
  bool DrawUpright(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint);
  bool CopyRectangle(SDL_Texture* texture, const PictureInfo& picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                     Color tint);
  void CopyUpright(SDL_Texture* texture, const SDL_Rect& source, int left, int top, const SDL_Rect& core);

  SDL_Renderer* renderer_;
  ScaledPictureCache* pictures_;
  CanvasSpace space_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  int drawCalls_ = 0;
};

SDL_Color ToSdlColor(Color c);

}  // namespace Engine::Sdl
