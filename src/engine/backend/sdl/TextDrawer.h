// TextDrawer: draws a Text of a canvas with SDL_ttf. The layout (lines, font size after
// best fit, alignment) is the UI's own, computed with the installed measurer; each line
// is drawn from a texture rendered at the size it has on the screen, so text stays
// sharp at every window size. Layouts and line textures are kept while they are drawn
// and let go some frames after they were last used. For the software renderer a line's
// picture is kept in memory too, so its copies in other colours are made once
// (ScaledPictureCache) instead of tinted on every draw.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/ui/Text.h"

namespace Engine::Sdl {

class TextDrawer {
 public:
  // `pictures`: where the software renderer keeps coloured copies; none otherwise.
  TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts, ScaledPictureCache* pictures = nullptr)
      : renderer_(renderer), fonts_(fonts), pictures_(pictures) {}

  void Draw(const Text& text, GeometryBatch& batch);
  // Called once per frame: lets go of what has not been drawn for a while.
  void EndFrame();

  std::size_t CachedLines() const { return lines_.size(); }

 private:
  struct LineTexture {
    TextureHandle texture;
    SurfaceHandle pixels;  // software renderer only
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  struct CachedLayout {
    Text::Layout layout;
    std::uint64_t lastUsed = 0;
  };
  const Text::Layout& LayoutOf(const Text& text);
  LineTexture* LineFor(const std::string& font, const std::string& line, int pixelSize);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  ScaledPictureCache* pictures_;
  std::unordered_map<std::string, LineTexture> lines_;
  std::unordered_map<std::string, CachedLayout> layouts_;
  std::uint64_t frame_ = 0;
};

}  // namespace Engine::Sdl
