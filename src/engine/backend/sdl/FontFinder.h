// FontFinder: where the installed fonts are. The app's texts are set in a font made for
// young readers (Andika), with DejaVu Sans behind it for any character Andika lacks.
// Fonts are found through fontconfig, and at the places Debian installs them when
// fontconfig does not know them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdl {

class FontFinder {
 public:
  static constexpr const char* kReadingFamily = "Andika";
  static constexpr const char* kFallbackFamily = "DejaVu Sans";

  // The regular face of the family, or none when it is not installed (fontconfig's
  // nearest match of another family does not count).
  static std::optional<std::filesystem::path> Find(const std::string& family);
  // The reading font, then the fallback, as far as they are installed.
  static std::vector<std::filesystem::path> DefaultFaces();
};

}  // namespace Engine::Sdl
