#include "engine/storage/MemoryStore.h"

namespace Engine {

std::int32_t MemoryStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? defaultValue : it->second;
}

void MemoryStore::SetInt(const std::string& key, std::int32_t value) {
  auto [it, inserted] = entries_.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value) return;
    it->second = value;
  }
  Changed();
}

bool MemoryStore::HasKey(const std::string& key) const { return entries_.contains(key); }

void MemoryStore::DeleteKey(const std::string& key) {
  if (entries_.erase(key) > 0) Changed();
}

void MemoryStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  Changed();
}

}  // namespace Engine
