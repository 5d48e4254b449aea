// Prefs: the app's way to its persistent store of named integers. The platform installs
// the store at start-up (see PlatformServices; the desktop: FileStore::Owned at
// StorePaths::DesktopStoreFile()). Until then, and after a reset that the platform does
// not outlive, it is a null store: empty, keeping values in memory for the run, and
// saying so in the log once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Store.h"

namespace Engine {

class Prefs {
 public:
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  static void SetInt(const std::string& key, std::int32_t value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static std::vector<std::string> Keys();

  static Store& CurrentStore();
  // None puts a fresh null store in place.
  static void Install(std::shared_ptr<Store> store);
};

}  // namespace Engine
