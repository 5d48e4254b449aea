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
//
// The software renderer draws onto the window's surface, which keeps the last frame. So
// there a frame is noted first (what each draw would lay where) and compared with the
// frame before; only the tiles where the two differ are cleared and drawn again, each
// draw cut to them (FrameTiles). What a draw depends on is all in its note: the
// texture (by a number no later texture shares), the copy it would use, its corners,
// texture coordinates and colour.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/DrawWorkers.h"
#include "engine/backend/sdl/FrameTiles.h"
#include "engine/backend/sdl/ScaledPictureCache.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/WindowBlend.h"
#include "engine/core/Math.h"

namespace Engine::Sdl {

// What the software renderer may know of a texture's picture beyond the texture.
struct PictureInfo {
  SDL_Surface* pixels = nullptr;  // the picture in memory (ARGB8888), for copies at other sizes and tints
  SDL_Rect core{};                // a part, in the texture's pixels, where every pixel is opaque
  // The texture's own pixels (ARGB8888) when they are not `pixels` (a texture made at
  // its drawn size), to lay them straight onto the window.
  const SDL_Surface* own = nullptr;
  const WindowBlend::RowRuns* runs = nullptr;  // where `own` (else `pixels`) shows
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
  explicit GeometryBatch(SDL_Renderer* renderer, ScaledPictureCache* pictures = nullptr);

  // Whether parts of a frame may be drawn on threads of their own (software renderer).
  void UseThreads(bool use);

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

  // A frame on `background`. On the software renderer's window, draws between the two
  // calls are noted, and EndFrame clears and draws again only the parts of the window
  // where the notes differ from the last frame's: elsewhere the window keeps its pixels.
  // Anywhere else BeginFrame clears and draws go out as they come.
  void BeginFrame(SDL_Color background);
  void EndFrame();
  // The next frame is drawn whole (the window's pixels were changed by another hand).
  void RedrawWhole() { whole_ = true; }
  // The pixels drawn again in the last frame ended with EndFrame.
  long long RedrawnPixels() const { return redrawnPixels_; }

  // Draw calls sent since the batch was made (for benchmarks).
  int DrawCalls() const { return drawCalls_; }

 private:
  // Where and how an upright rectangle of a picture is copied onto the screen.
  struct RectangleCopy {
    SDL_Texture* texture = nullptr;
    const SDL_Surface* pixels = nullptr;
    const WindowBlend::RowRuns* runs = nullptr;
    SDL_Rect source{};
    int left = 0, top = 0;
    SDL_Rect core{};
    SDL_Color tint{};
    bool empty = false;  // nothing of the picture shows
  };
  // A draw as noted for the frame.
  struct Note {
    enum class Kind : std::uint8_t { Copy, Quad, Triangle, Triangles };
    Kind kind = Kind::Quad;
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // the texture's (0: none)
    PictureInfo picture;
    CanvasSpace space;
    std::uint32_t first = 0, count = 0;  // its points (and their texture coordinates)
    Color tint;
    RectangleCopy copy;
    SDL_Rect bounds{};  // every pixel it may change
    std::size_t hash = 0;
  };
  struct Notes {
    std::vector<Note> draws;
    std::vector<Vec2> points, uvs;
    void Clear() {
      draws.clear();
      points.clear();
      uvs.clear();
    }
  };
  static Note Noted(Note::Kind kind, SDL_Texture* texture, Color tint);
  void NoteDraw(Note note, const Vec2* points, const Vec2* uvs, std::uint32_t count);
  static bool SameDraw(const Note& a, const Notes& inA, const Note& b, const Notes& inB);
  // Which of the last frame's draws each of this frame's is the same as (matched_).
  void Match();
  void Replay(const Note& note);
  // A quad note's corners and texture coordinates.
  struct QuadPoints {
    Vec2 corners[4], texels[4];
  };
  QuadPoints QuadOf(const Note& note) const;
  // Draws a run again: from the backdrop (else cleared), then its draws from there on,
  // keeping the backdrop as the first `keep` of them leave it. `surface()` is what is
  // drawn on; `draw` draws one note.
  template <typename Clear, typename Surface, typename Draw>
  void DrawRun(const FrameTiles::Run& run, const Clear& clear, const Surface& surface, const Draw& draw) const;
  // True when a note is drawn by laying pixels straight onto the window, touching nothing
  // else; then ReplayOnto draws it onto `view` (the window's pixels, its own clip), from
  // any thread.
  bool Direct(const Note& note) const;
  void ReplayOnto(SDL_Surface* view, const Note& note) const;
  // Where an upright quad lands in the window's pixels; false when it does not land
  // upright or its picture is mirrored or turned.
  static bool UprightRect(const CanvasSpace& space, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], SDL_FRect& target);
  // The window's pixels of a quad that lands as a parallelogram, with its picture straight.
  static bool ParallelogramCorners(const CanvasSpace& space, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                                   SDL_FPoint (&p)[4]);
  // The pixels a fill of `target` covers, as the renderer counts them.
  static SDL_Rect FillRect(const SDL_FRect& target);
  // A rectangle of one surface onto the same place of another of the same format.
  static void CopyPixels(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& rect);
  static std::uint64_t Serial(SDL_Texture* texture);

  void QuadNow(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint,
               const PictureInfo& picture, bool copies);
  void TrianglesNow(const Vec2* points, std::size_t count, Color tint);
  void Use(SDL_Texture* texture);
  void Add(Vec2 p, Vec2 uv, SDL_Color color);
  // The software renderer's see-through fills are blended straight onto the window's
  // surface (BlendFill); false where that surface is not what is drawn on.
  bool BlendOntoWindow(const SDL_FRect& target, SDL_Color color);
  // The window's surface when what is drawn goes straight onto it (WindowBlend), with
  // everything queued before drawn; none otherwise.
  SDL_Surface* WindowSurface();
  // A turned or mirrored picture whose pixels are at hand, laid onto the window.
  bool BlendParallelogram(const SDL_Surface* pixels, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint);
  bool DrawUpright(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint);
  // How a textured quad is drawn as a copy of a picture; none when it is not one.
  std::optional<RectangleCopy> PlanRectangle(SDL_Texture* texture, const PictureInfo& picture, const Vec2 (&corners)[4],
                                             const Vec2 (&uvs)[4], Color tint);
  void CopyRectangle(const RectangleCopy& copy);
  void CopyUpright(SDL_Texture* texture, const SDL_Surface* pixels, const WindowBlend::RowRuns* runs,
                   const SDL_Rect& source, int left, int top, const SDL_Rect& core, SDL_Color tint);

  SDL_Renderer* renderer_;
  ScaledPictureCache* pictures_;
  CanvasSpace space_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> pixels_;
  int drawCalls_ = 0;

  bool noting_ = false;
  SDL_Color background_{};
  Notes notes_, last_;  // this frame's and the last one's
  bool whole_ = true;
  const SDL_Surface* lastSurface_ = nullptr;
  int lastWidth_ = 0, lastHeight_ = 0;
  std::uint32_t lastBackground_ = 0;
  bool clipping_ = false;  // drawing again a damaged part, cut to `clip_`
  SDL_Rect clip_{};
  long long redrawnPixels_ = 0;

  std::vector<std::int32_t> matched_;                        // of this frame's draws
  std::vector<std::pair<std::size_t, std::size_t>> byHash_;  // (hash, index) of the last frame's
  std::vector<SDL_Rect> bounds_;
  FrameTiles tiles_;
  std::unique_ptr<DrawWorkers> workers_;      // software renderer only
  std::vector<std::size_t> direct_, serial_;  // of this frame's runs
  std::vector<SurfaceHandle> views_;          // one per drawing thread
  SurfaceHandle backdrop_;                    // the window as the first draws of each tile leave it
};

SDL_Color ToSdlColor(Color c);

}  // namespace Engine::Sdl
