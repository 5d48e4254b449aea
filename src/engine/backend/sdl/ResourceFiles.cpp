/*
 * Looks up a sprite or font through Resources and hands on the file it reports, turning a failed
 * load into nullopt so that callers need not handle the resource itself.
 */
#include "engine/backend/sdl/ResourceFiles.h"

#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace Engine::Sdl::ResourceFiles {

std::optional<std::filesystem::path> SpriteFile(const std::string& path) {
  auto sprite = Resources::Load<Sprite>(path);
  if (!sprite) return std::nullopt;
  return sprite->File();
}

std::optional<std::filesystem::path> FontFile(const std::string& path) {
  auto font = Resources::Load<Font>(path);
  if (!font) return std::nullopt;
  return font->File();
}

}  // namespace Engine::Sdl::ResourceFiles
