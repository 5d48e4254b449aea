// TtfTextMeasurer: the text measurer of the desktop app, with the real fonts. Widths and
// line heights are measured once at a large size on unhinted faces and scaled to the
// size asked for, so layout in reference units does not depend on the screen, and are
// remembered, since best-fit layout asks for the same runs again and again.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine::Sdl {

class TtfTextMeasurer final : public TextMeasurer {
 public:
  static constexpr int kMeasureSize = 128;

  explicit TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

  float Width(const std::string& font, std::string_view utf8, int fontSize) const override;
  float LineHeight(const std::string& font, int fontSize) const override;

 private:
  std::shared_ptr<FontLibrary> fonts_;
  mutable std::unordered_map<std::string, float> widths_;  // font '\n' text -> width at kMeasureSize
  mutable std::unordered_map<std::string, float> lineHeights_;
};

}  // namespace Engine::Sdl
