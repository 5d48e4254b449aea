// How wide a run of text is and how tall a line is, in the units of the font size (the
// canvas' reference units). Text layout asks the current measurer; the default one is
// deterministic (every character 0.55 em wide, lines 1.2 em tall) so that layout in tests
// does not depend on font files. A backend with real fonts installs its own measurer.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class TextMeasurer {
 public:
  static constexpr float kDefaultAdvance = 0.55f;    // em per character
  static constexpr float kDefaultLineHeight = 1.2f;  // em per line

  virtual ~TextMeasurer() = default;
  virtual float Width(const std::string& font, std::string_view utf8, int fontSize) const = 0;
  virtual float LineHeight(const std::string& font, int fontSize) const = 0;

  static const TextMeasurer& Current();
  // Installs a measurer; none restores the default. Reset with the static state.
  static void Use(std::shared_ptr<const TextMeasurer> measurer);
};

}  // namespace Engine
