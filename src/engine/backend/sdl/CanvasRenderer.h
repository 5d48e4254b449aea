// CanvasRenderer: draws every loaded scene's canvases into the window: root canvases in
// their draw order, each canvas tree depth first in sibling order (later siblings on
// top), with the graphics of an object (images, texts, figures) in the order of its
// components. Canvases are laid out in reference units and placed on the screen by
// their scale factor (the canvas scaler's match of width or height). For the software
// renderer it keeps the copies of pictures and shapes that make its drawing fast.
#pragma once

#include "engine/backend/sdl/FigureDrawer.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/ImageDrawer.h"
#include "engine/backend/sdl/TextDrawer.h"

#include <memory>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::Sdl {

class CanvasRenderer {
 public:
  // `software`: the renderer is SDL's software renderer.
  CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, FontLibrary& fonts, bool software = false);

  // Draws every canvas onto a screen of this many pixels, over `background`. On the
  // software renderer only what changed since the last frame is drawn again.
  void DrawAll(int screenWidth, int screenHeight, Color background = Color::Black());
  // The next frame is drawn whole: something else has drawn on the window.
  void RedrawWhole() { batch_.RedrawWhole(); }
  // Whether the software renderer may draw parts of a frame on threads of their own.
  void UseThreads(bool use) { batch_.UseThreads(use); }

  struct Stats {
    int graphics = 0;             // drawn in the last frame
    int drawCalls = 0;            // sent to the renderer in the last frame
    long long redrawnPixels = 0;  // drawn again in the last frame (software renderer)
  };
  const Stats& LastFrame() const { return stats_; }

 private:
  void DrawTree(GameObject& object);

  std::unique_ptr<ScaledPictureCache> pictures_;  // software renderer only
  std::unique_ptr<ShapeRasterCache> shapes_;      // software renderer only
  GeometryBatch batch_;
  ImageDrawer images_;
  TextDrawer texts_;
  FigureDrawer figures_;
  Stats stats_;
};

}  // namespace Engine::Sdl
