/*
 * Finds font files by family name. Find asks fontconfig first and then goes through a short table
 * of fixed paths; either way a path is returned only if a regular file is there. DefaultFaces runs
 * Find for the reading family and then the fallback family.
 */
#include "engine/backend/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace Engine::Sdl {
namespace {

namespace fs = std::filesystem;

struct KnownPlace {
  const char* family;
  const char* file;
};
constexpr std::array kKnownPlaces{
    KnownPlace{FontFinder::kReadingFamily, "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"},
    KnownPlace{FontFinder::kReadingFamily, "/usr/share/fonts/truetype/andika/AndikaNewBasic-R.ttf"},
    KnownPlace{FontFinder::kFallbackFamily, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    KnownPlace{FontFinder::kFallbackFamily, "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
};

std::string Lower(std::string s) {
  // Taking the byte as unsigned char keeps tolower defined for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool IsFile(const fs::path& p) {
  // With an error code the check does not throw; a path that can't be examined counts as no file.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<fs::path> AskFontconfig(const std::string& family) {
  // The library's own configuration is kept for the run; the app asks only a few times.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  Pattern pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
  FcPatternAddString(pattern.get(), FC_FAMILY, name);
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions have to come before FcFontMatch, which expects a pattern already completed
  // by the configuration and the defaults.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  // Both strings belong to match and are good only while it lives; the path built below keeps its
  // own copy.
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    return std::nullopt;
  // fontconfig always answers with something; only the family asked for will do.
  if (Lower(reinterpret_cast<const char*>(matchedFamily)) != Lower(family)) return std::nullopt;
  fs::path path(reinterpret_cast<const char*>(file));
  if (!IsFile(path)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<fs::path> FontFinder::Find(const std::string& family) {
  if (auto found = AskFontconfig(family)) return found;
  // Reached when fontconfig can't be loaded or has no usable file for the family. Of two places
  // for one family, the earlier in the table wins.
  for (const KnownPlace& place : kKnownPlaces)
    if (Lower(place.family) == Lower(family) && IsFile(place.file)) return fs::path(place.file);
  return std::nullopt;
}

// A family that is not found is left out, so the list may hold one face or none.
std::vector<fs::path> FontFinder::DefaultFaces() {
  std::vector<fs::path> faces;
  for (const char* family : {kReadingFamily, kFallbackFamily})
    if (auto found = Find(family)) faces.push_back(*found);
  return faces;
}

}  // namespace Engine::Sdl
