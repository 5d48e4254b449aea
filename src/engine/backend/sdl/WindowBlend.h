// WindowBlend: pictures held in memory (ARGB8888) laid straight onto the window's
// surface, for the software renderer. SDL copies a picture with per-pixel alpha one
// pixel at a time through its general blender, slower still when the copy is tinted
// or faded, and draws a turned picture as two textured triangles through its
// per-pixel triangle blitter; these loops do the same sums, skip the clear pixels and
// copy the opaque ones without blending.
//
// The sums are SDL's: a tint multiplies each channel (and the fade the alpha) by
// value / 255; a pixel of alpha `a` is blended as source * a / 255 + below * (255 - a)
// / 255; a turned picture samples the nearest texel at the centre of each pixel.
#pragma once

#include <SDL.h>

#include <vector>

namespace Engine::Sdl {

class WindowBlend {
 public:
  // Where a row of a picture shows: its pixels from `from` to `to` (the rest are clear),
  // of which those from `opaqueFrom` to `opaqueTo` have full alpha (copied as they are).
  struct RowRun {
    int from = 0, to = 0;
    int opaqueFrom = 0, opaqueTo = 0;
  };
  using RowRuns = std::vector<RowRun>;
  // The runs of every row of an ARGB8888 picture (the longest opaque stretch of each).
  static RowRuns Runs(const SDL_Surface* picture);

  // True when `surface` (the window's) has pixels this can draw on: 32 bits, red,
  // green and blue in the bytes ARGB8888 has them in.
  static bool Usable(const SDL_Surface* surface);

  // `part` of `source` (ARGB8888) blended onto `target` with its upper-left corner at
  // (x, y), multiplied by `tint` first; clipped to the target's clip rectangle.
  // `runs`: the source's, when known; then clear pixels are passed over and, without a
  // tint, opaque ones copied as they are.
  static void Copy(SDL_Surface* target, const SDL_Surface* source, const SDL_Rect& part, int x, int y, SDL_Color tint,
                   const RowRuns* runs = nullptr);

  // `part` of `source` (in texels) stretched over the parallelogram whose lower-left,
  // lower-right and upper-left corners are `corners` (the fourth follows; the window's
  // pixels, y down), tinted and blended as Copy does.
  // Triangles (three points each, in the target's pixels) filled with `color`: blended
  // over what is there, or with `blend` false written as they are, alpha and all. A
  // pixel is inside a triangle when its centre is, counting a centre on an edge to the
  // triangle on its right or below, so triangles that share an edge cover each pixel once.
  static void FillTriangles(SDL_Surface* target, const std::vector<SDL_FPoint>& points, SDL_Color color, bool blend);

  static void Parallelogram(SDL_Surface* target, const SDL_Surface* source, const SDL_FRect& part,
                            const SDL_FPoint (&corners)[3], SDL_Color tint);
};

}  // namespace Engine::Sdl
