// InstallLayout: where an installed program's resources are, found from its own
// executable, so that an install runs from whatever prefix it was put under: the
// programs in <prefix>/bin, their data in a folder that the build names relative to
// them (../share/<app>), which holds the committed resources (assets/) and the ones made
// at build time (generated-assets/), searched in that order. A program that is not
// installed (one run from its build folder) finds no such folder beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine::InstallLayout {

inline constexpr const char* kAssetsFolder = "assets";
inline constexpr const char* kGeneratedFolder = "generated-assets";

// The running program's executable; none where the system does not say.
std::optional<std::filesystem::path> Executable();

// The asset roots of an install whose data folder is `dataFolder` (relative to the
// folder of `executable`, or absolute): its assets/ and generated-assets/ folders, when
// its assets/ is a folder. None otherwise.
std::optional<std::vector<std::filesystem::path>> AssetRoots(const std::filesystem::path& executable,
                                                             const std::filesystem::path& dataFolder);

}  // namespace Engine::InstallLayout
