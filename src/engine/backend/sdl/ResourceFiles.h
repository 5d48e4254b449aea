// ResourceFiles: where on disk the sprites and fonts that the drawing needs lie, found
// through the resource roots; none for a resource that no root holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Sdl::ResourceFiles {

std::optional<std::filesystem::path> SpriteFile(const std::string& path);
std::optional<std::filesystem::path> FontFile(const std::string& path);

}  // namespace Engine::Sdl::ResourceFiles
