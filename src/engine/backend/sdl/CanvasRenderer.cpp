/*
 * Each frame walks the tree under every root canvas and hands the images, texts and figures it
 * meets to three drawers that share one batch, so the order of the walk decides what lies on top.
 * The picture and shape caches exist only in software mode, and elsewhere their pointers stay
 * null. The batch's frame is closed before the texts and caches end theirs.
 */
#include "engine/backend/sdl/CanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::Sdl {

// The caches are declared before the batch and drawers that take their raw pointers, so they are
// built first and destroyed last.
CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, TextureCache& textures, FontLibrary& fonts, bool software)
    : pictures_(software ? std::make_unique<ScaledPictureCache>(renderer) : nullptr),
      shapes_(software ? std::make_unique<ShapeRasterCache>(renderer) : nullptr),
      batch_(renderer, pictures_.get()),
      images_(textures),
      texts_(renderer, fonts, pictures_.get()),
      figures_(textures, shapes_.get()) {}

void CanvasRenderer::DrawAll(int screenWidth, int screenHeight, Color background) {
  stats_ = {};
  const int callsBefore = batch_.DrawCalls();
  batch_.BeginFrame(ToSdlColor(background));
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    batch_.SetSpace({canvas->ScaleFactor(), static_cast<float>(screenHeight)});
    DrawTree(canvas->gameObject());
  }
  batch_.EndFrame();
  // Without the picture cache the whole screen counts as redrawn: 1920 by 1080 gives 2073600.
  stats_.redrawnPixels = pictures_ ? batch_.RedrawnPixels() : static_cast<long long>(screenWidth) * screenHeight;
  texts_.EndFrame();
  if (pictures_) pictures_->EndFrame();
  if (shapes_) shapes_->EndFrame();
  stats_.drawCalls = batch_.DrawCalls() - callsBefore;
}

void CanvasRenderer::DrawTree(GameObject& object) {
  // Returning here hides the whole subtree, while a disabled component below skips only itself.
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  for (const auto& shared : object.Components()) {
    Component& c = *shared;
    if (!c.IsActiveAndEnabled() || c.IsDestroyed()) continue;
    if (auto* image = dynamic_cast<Image*>(&c)) {
      images_.Draw(*image, batch_);
      ++stats_.graphics;
    } else if (auto* text = dynamic_cast<Text*>(&c)) {
      texts_.Draw(*text, batch_);
      ++stats_.graphics;
    } else if (auto* figure = dynamic_cast<Figure*>(&c)) {
      figures_.Draw(*figure, batch_);
      ++stats_.graphics;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) DrawTree(*object.Child(i));
}

}  // namespace Engine::Sdl
