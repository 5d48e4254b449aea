// FontLibrary: the fonts of the app's texts, opened with SDL_ttf at the sizes asked for.
// A text names its font by resource path, or leaves it empty for the default faces
// (the reading font, then the fallback). For each run of text the first face that has
// every one of its characters is used, so a character the reading font lacks does not
// show as a box.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"

namespace Engine::Sdl {

class FontLibrary {
 public:
  // Finds the file of a font resource; none when there is no such font.
  using Resolver = std::function<std::optional<std::filesystem::path>(const std::string& font)>;

  // Hinting fits glyphs to the pixel grid, which is right for drawing; measuring wants
  // widths that grow in proportion to the size, so it asks for unhinted faces.
  enum class Use { Drawing, Measuring };

  // `defaultFaces` in order of preference. Throws std::runtime_error when none of them
  // can be opened.
  FontLibrary(std::vector<std::filesystem::path> defaultFaces, Resolver resolver);

  // The face files for a text's font: its own file (when it names one that exists)
  // followed by the default faces.
  const std::vector<std::filesystem::path>& FacesFor(const std::string& font);
  // The first of those that has every character of `utf8` (the first face when none has).
  const std::filesystem::path& FaceFor(const std::string& font, std::string_view utf8);
  // The face opened at `pixelSize`; none only if the file cannot be opened at all.
  TTF_Font* Open(const std::filesystem::path& face, int pixelSize, Use use);

  std::size_t OpenCount() const { return open_.size(); }

 private:
  struct Key {
    std::string face;
    int size;
    Use use;
    bool operator<(const Key& o) const { return std::tie(face, size, use) < std::tie(o.face, o.size, o.use); }
  };
  bool HasAll(const std::filesystem::path& face, std::string_view utf8);

  std::vector<std::filesystem::path> defaults_;
  Resolver resolver_;
  std::unordered_map<std::string, std::vector<std::filesystem::path>> faces_;
  std::map<Key, FontHandle> open_;
};

}  // namespace Engine::Sdl
