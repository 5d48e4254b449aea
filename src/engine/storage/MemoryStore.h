// MemoryStore: a Store that lives in memory only (the headless one, and under the null store
// of the runtime).
#pragma once

#include <map>

#include "engine/storage/Store.h"

namespace Engine {

class MemoryStore : public Store {
 public:
  using Entries = std::map<std::string, std::int32_t>;

  MemoryStore() = default;
  explicit MemoryStore(Entries entries) : entries_(std::move(entries)) {}

  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const override;
  void SetInt(const std::string& key, std::int32_t value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;

  const Entries& AllEntries() const { return entries_; }

 protected:
  // Called after every change that altered the entries.
  virtual void Changed() {}

 private:
  Entries entries_;
};

}  // namespace Engine
