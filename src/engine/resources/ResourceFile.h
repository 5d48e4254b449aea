// ResourceFile: what a resource loader is handed: the resource path that was asked for
// ("Signal/quorlypcm01"), the resource's name (its last part, "quorlypcm01") and the
// file found for it under one of the asset roots.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

struct ResourceFile {
  std::string path;
  std::string name;
  std::filesystem::path file;

  // The whole file; throws ResourceError when it cannot be read.
  std::string ReadBytes() const;
};

}  // namespace Engine
