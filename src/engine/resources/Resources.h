// Resources: loading of named resources by kind. A resource path has no extension
// ("Signal/quorlypcm01", "en/text/G01"); each kind has a loader that knows its file
// extensions, and the asset roots are searched in order, the first match winning.
// Loads are cached by kind and path for the run; an absent resource reads as none
// (a null pointer), and the caller decides what that means. A file that exists but
// cannot be loaded raises a ResourceError.
//
// Kinds built in: TextAsset (.txt .json .csv .xml), AudioClip (.wav), Sprite (.png),
// Font (.ttf .otf). Other modules add theirs with RegisterLoader; loaders stay
// registered across resets, the roots and the cache do not.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/resources/ResourceError.h"
#include "engine/resources/ResourceFile.h"

namespace Engine {

class Resources {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const ResourceFile&)>;

  // The asset roots, searched in order. The default is the list in the environment
  // variable TARNVALE_ASSETS (separated by ':'), else an installed program's own (see
  // InstallLayout), else the project's assets folder and the one generated at build time.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();
  static std::vector<std::filesystem::path> DefaultRoots();
  // The roots that are not a folder (absent, or a file), in the order of the roots:
  // nothing is ever found under them, so every resource they were meant to hold reads as
  // absent.
  static std::vector<std::filesystem::path> MissingRoots();

  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
  }
  // Every resource of the kind in the folder and its subfolders, ordered by path; where
  // two roots hold the same path the earlier root wins.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& r : LoadAllErased(typeid(T), folder)) out.push_back(std::static_pointer_cast<T>(r));
    return out;
  }
  // Extensions with their dot (".json"), tried in the order given. Registering a kind
  // again replaces its loader.
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> load) {
    RegisterErased(typeid(T), std::move(extensions),
                   [load = std::move(load)](const ResourceFile& f) -> std::shared_ptr<void> { return load(f); });
  }

  static void ClearCache();

  // What the cache holds of one kind, ordered by path, and the way to put it back after
  // a reset: a caller that runs many fresh apps in a row (a batch tool) can load a
  // read-only kind once. A primed resource is handed out for its path as if it had been
  // loaded from there, until the cache is cleared.
  template <class T>
  static std::vector<std::pair<std::string, std::shared_ptr<T>>> Cached() {
    std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
    for (auto& [path, r] : CachedErased(typeid(T))) out.emplace_back(path, std::static_pointer_cast<T>(r));
    return out;
  }
  template <class T>
  static void Prime(const std::string& path, std::shared_ptr<T> resource) {
    PrimeErased(typeid(T), path, std::move(resource));
  }

 private:
  using ErasedLoader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
  static std::vector<std::pair<std::string, std::shared_ptr<void>>> CachedErased(std::type_index kind);
  static void PrimeErased(std::type_index kind, const std::string& path, std::shared_ptr<void> resource);
  static std::shared_ptr<void> LoadErased(std::type_index kind, const std::string& path);
  static std::vector<std::shared_ptr<void>> LoadAllErased(std::type_index kind, const std::string& folder);
  static void RegisterErased(std::type_index kind, std::vector<std::string> extensions, ErasedLoader load);
};

}  // namespace Engine
