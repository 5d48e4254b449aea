/*
 * Holds the entries in a sorted map and calls the Changed hook after a call that really altered
 * them, which is how a derived store learns when to write. The map is updated first, so the hook
 * sees the new contents.
 */
#include "engine/storage/MemoryStore.h"

#include <stdexcept>

namespace Engine {
namespace {

// The start of a key for a message, not cut inside a UTF-8 sequence.
std::string Shortened(const std::string& key) {
  constexpr std::size_t kShown = 40;
  if (key.size() <= kShown) return key;
  // If a three-byte character fills bytes 39 to 41, key[40] is a continuation byte and the cut
  // moves back to 39, dropping the character whole.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0) == 0x80) --cut;
  return key.substr(0, cut) + "...";
}

}  // namespace

std::int32_t MemoryStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? defaultValue : it->second;
}

void MemoryStore::SetInt(const std::string& key, std::int32_t value) {
  if (key.size() > kMaxKeyLength)
    throw std::invalid_argument("Store: the key \"" + Shortened(key) + "\" has " + std::to_string(key.size()) +
                                " bytes; a key may have at most " + std::to_string(kMaxKeyLength));
  // Setting a key to the value it already has returns before Changed, sparing a derived store a
  // needless write.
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

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, value] : entries_) keys.push_back(key);
  return keys;
}

}  // namespace Engine
