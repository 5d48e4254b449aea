/*
 * Both methods look up a value measured at kMeasureSize, measure it on a miss and scale it to the
 * size asked for, so one entry serves every font size. A font that cannot be opened is remembered
 * with a measure of 0. The const methods write to the tables without a lock.
 */
#include "engine/backend/sdl/TtfTextMeasurer.h"

namespace Engine::Sdl {
namespace {

// Enough for every text of a few screens; a text that changes every frame (a counter)
// would otherwise grow the table without end.
constexpr std::size_t kMaxRemembered = 50000;

// A run 640 wide at size 128 comes out as 640 * 32 / 128 = 160 at size 32.
float Scaled(float measured, int fontSize) {
  return measured * static_cast<float>(fontSize) / static_cast<float>(TtfTextMeasurer::kMeasureSize);
}

}  // namespace

float TtfTextMeasurer::Width(const std::string& font, std::string_view utf8, int fontSize) const {
  if (utf8.empty() || fontSize <= 0) return 0;
  std::string key = font;
  key += '\n';
  key += utf8;
  auto it = widths_.find(key);
  if (it == widths_.end()) {
    if (widths_.size() >= kMaxRemembered) widths_.clear();
    // The view need not end in a null character, which SDL_ttf relies on.
    const std::string text(utf8);
    float width = 0;
    if (TTF_Font* f = fonts_->Open(fonts_->FaceFor(font, text), kMeasureSize, FontLibrary::Use::Measuring)) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) width = static_cast<float>(w);
    }
    it = widths_.emplace(std::move(key), width).first;
  }
  return Scaled(it->second, fontSize);
}

float TtfTextMeasurer::LineHeight(const std::string& font, int fontSize) const {
  if (fontSize <= 0) return 0;
  auto it = lineHeights_.find(font);
  if (it == lineHeights_.end()) {
    float height = 0;
    if (TTF_Font* f = fonts_->Open(fonts_->FacesFor(font).front(), kMeasureSize, FontLibrary::Use::Measuring))
      height = static_cast<float>(TTF_FontLineSkip(f));
    it = lineHeights_.emplace(font, height).first;
  }
  return Scaled(it->second, fontSize);
}

}  // namespace Engine::Sdl
