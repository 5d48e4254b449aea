// Store: a persistent set of named 32-bit integers, the only thing the app keeps
// between runs. Implementations: MemoryStore (tests, preview runs) and FileStore (the
// desktop: every change is on disk before the call returns).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Store {
 public:
  // The longest key a store file can read back; SetInt refuses a longer one with
  // std::invalid_argument, so that one bad key cannot make the whole file unreadable.
  static constexpr std::size_t kMaxKeyLength = 4096;

  virtual ~Store() = default;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every key held, in increasing byte order.
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace Engine
