#include "engine/backend/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::Sdl {
namespace {

// What was not drawn for this many frames is let go.
constexpr std::uint64_t kKeepFrames = 120;
// A line taller than this is drawn from a smaller texture, scaled up.
constexpr int kLargestPixelSize = 512;

float ColumnFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) / 2.0f; }

std::string LayoutKey(const Text& t, Vec2 size) {
  std::string key = t.text;
  key += '\n' + t.font + '\n' + std::to_string(t.fontSize) + ' ' + std::to_string(static_cast<int>(t.alignment)) + ' ' +
         std::to_string(t.wrap) + ' ' + std::to_string(t.lineSpacing) + ' ' + std::to_string(t.resizeTextForBestFit) +
         ' ' + std::to_string(t.resizeTextMinSize) + ' ' + std::to_string(t.resizeTextMaxSize) + ' ' +
         std::to_string(t.upperCase) + ' ' + std::to_string(size.x) + ' ' + std::to_string(size.y);
  return key;
}

}  // namespace

const Text::Layout& TextDrawer::LayoutOf(const Text& text) {
  const RectTransform* rt = text.GetRectTransform();
  const Rect area = rt ? rt->LocalRect() : Rect{};
  // The layout is laid out in the rectangle's own space, so only its size matters; the
  // pivot moves every line alike and is added when the lines are drawn.
  std::string key = LayoutKey(text, {area.width, area.height});
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    Text::Layout layout = text.ComputeLayout();
    for (auto& line : layout.lines) {
      line.box.x -= area.x;
      line.box.y -= area.y;
    }
    it = layouts_.emplace(std::move(key), CachedLayout{std::move(layout), 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.layout;
}

TextDrawer::LineTexture* TextDrawer::LineFor(const std::string& font, const std::string& line, int pixelSize) {
  const std::filesystem::path& face = fonts_.FaceFor(font, line);
  std::string key = face.string() + '\n' + std::to_string(pixelSize) + '\n' + line;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    LineTexture entry;
    if (TTF_Font* f = fonts_.Open(face, pixelSize, FontLibrary::Use::Drawing)) {
      SurfaceHandle surface(TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255}));
      if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        if (pictures_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) entry.pixels = std::move(surface);
      }
    }
    it = lines_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void TextDrawer::Draw(const Text& text, GeometryBatch& batch) {
  const Color color = text.DrawnColor();
  const RectTransform* rt = text.GetRectTransform();
  if (!rt || color.a <= 0 || text.text.empty()) return;
  const Affine2 toCanvas = rt->LocalToCanvas();
  // Screen pixels per unit of the text's own space, scale and canvas scaling included.
  const float pixelsPerUnit =
      batch.Space().scale * std::sqrt(std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
  if (pixelsPerUnit <= 0) return;
  const Text::Layout& layout = LayoutOf(text);
  const Rect area = rt->LocalRect();
  const int wanted = static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * pixelsPerUnit));
  const int pixelSize = std::clamp(wanted, 1, kLargestPixelSize);
  // Texture pixels per unit of the text's space: more than pixelsPerUnit only when a
  // huge text is drawn from a capped texture.
  const float texelsPerUnit = pixelsPerUnit * static_cast<float>(pixelSize) / static_cast<float>(std::max(wanted, 1));
  for (const Text::Line& line : layout.lines) {
    if (line.text.empty()) continue;
    const LineTexture* tex = LineFor(text.font, line.text, pixelSize);
    if (!tex) continue;
    const float w = static_cast<float>(tex->width) / texelsPerUnit;
    const float h = static_cast<float>(tex->height) / texelsPerUnit;
    // The font's own width at this pixel size differs a little from the measured one;
    // alignment is kept exact by placing the texture within the line's box.
    const float left = area.x + line.box.x + (line.box.width - w) * ColumnFactor(text.alignment);
    const float top = area.y + line.box.y + line.box.height;
    const Vec2 corners[4] = {toCanvas.Apply({left, top - h}), toCanvas.Apply({left + w, top - h}),
                             toCanvas.Apply({left + w, top}), toCanvas.Apply({left, top})};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    batch.Quad(tex->texture.get(), corners, uvs, color, {.pixels = tex->pixels.get()});
  }
}

void TextDrawer::EndFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  std::erase_if(lines_, [&](const auto& e) {
    const bool old = frame_ - e.second.lastUsed > kKeepFrames;
    if (old && pictures_ && e.second.pixels) pictures_->Forget(e.second.pixels.get());
    return old;
  });
  std::erase_if(layouts_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace Engine::Sdl
