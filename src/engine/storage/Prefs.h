// Prefs: the app's way to its persistent store of named integers. The backend installs
// the store at start-up (the desktop: FileStore::Owned at StorePaths::DesktopStoreFile());
// until then, and after every reset, it is an empty MemoryStore.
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
  // None puts a fresh MemoryStore in place.
  static void Install(std::shared_ptr<Store> store);
};

}  // namespace Engine
