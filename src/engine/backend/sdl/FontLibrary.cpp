#include "engine/backend/sdl/FontLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace Engine::Sdl {
namespace {

// Sizes in use are few (a handful per screen); past this many, something asks for
// sizes without end (an animated font size), and the oldest are let go.
constexpr std::size_t kMaxOpen = 96;
// Faces are checked for characters at a small size; coverage does not depend on it.
constexpr int kProbeSize = 16;

}  // namespace

FontLibrary::FontLibrary(std::vector<std::filesystem::path> defaultFaces, Resolver resolver)
    : resolver_(std::move(resolver)) {
  for (auto& face : defaultFaces)
    if (Open(face, kProbeSize, Use::Measuring)) defaults_.push_back(face);
  if (defaults_.empty())
    throw std::runtime_error(
        "No font for the texts: install the Andika font (Debian package fonts-sil-andika) or DejaVu Sans.");
}

const std::vector<std::filesystem::path>& FontLibrary::FacesFor(const std::string& font) {
  auto it = faces_.find(font);
  if (it != faces_.end()) return it->second;
  std::vector<std::filesystem::path> faces;
  if (!font.empty()) {
    std::optional<std::filesystem::path> file;
    try {
      file = resolver_ ? resolver_(font) : std::nullopt;
    } catch (const std::exception& e) {
      Log::Write("Font <" + font + "> cannot be loaded: " + e.what());
    }
    if (file && Open(*file, kProbeSize, Use::Measuring))
      faces.push_back(*file);
    else if (!file)
      Log::Write("Font <" + font + "> not found; using the default font.");
  }
  faces.insert(faces.end(), defaults_.begin(), defaults_.end());
  return faces_.emplace(font, std::move(faces)).first->second;
}

bool FontLibrary::HasAll(const std::filesystem::path& face, std::string_view utf8) {
  TTF_Font* font = Open(face, kProbeSize, Use::Measuring);
  if (!font) return false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = Utf8::Next(utf8, pos);
    if (cp < 0x20) continue;  // controls are not drawn
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) return false;
  }
  return true;
}

const std::filesystem::path& FontLibrary::FaceFor(const std::string& font, std::string_view utf8) {
  const auto& faces = FacesFor(font);
  for (const auto& face : faces)
    if (HasAll(face, utf8)) return face;
  return faces.front();
}

TTF_Font* FontLibrary::Open(const std::filesystem::path& face, int pixelSize, Use use) {
  const Key key{face.string(), std::max(pixelSize, 1), use};
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  if (open_.size() >= kMaxOpen) {
    // Keep the probes, which every lookup uses; the rest reopen on demand.
    std::erase_if(open_, [](const auto& entry) { return entry.first.size != kProbeSize; });
  }
  FontHandle handle(TTF_OpenFont(key.face.c_str(), key.size));
  if (!handle) {
    Log::Write("Font file " + key.face + " cannot be opened: " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(handle.get(), use == Use::Measuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
  TTF_SetFontKerning(handle.get(), 1);
  TTF_Font* raw = handle.get();
  open_.emplace(key, std::move(handle));
  return raw;
}

}  // namespace Engine::Sdl
