// RecentTextures: textures made from other pictures (scaled, tinted, rasterized), kept
// while they are drawn. What has not been drawn for a while is let go, and so is the
// least recently drawn when the whole grows past its budget of bytes, so an animation
// that makes a new one every frame cannot fill the memory. Only what is asked for in
// two frames in a row is kept at all: what changes every frame (a fade, a growing
// part) is left to be drawn as it comes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/WindowBlend.h"

namespace Engine::Sdl {

template <typename Key, typename Hash, typename Extra = int>
class RecentTextures {
 public:
  struct Entry {
    TextureHandle texture;
    SurfaceHandle pixels;       // the texture's pixels, where they are kept (software renderer)
    WindowBlend::RowRuns runs;  // where the pixels show
    int width = 0;
    int height = 0;
    SDL_Rect core{};  // a part where every pixel fully covers what is below
    Extra extra{};
    std::uint64_t lastUsed = 0;
  };

  RecentTextures(std::size_t budgetBytes, std::uint64_t keepFrames) : budget_(budgetBytes), keepFrames_(keepFrames) {}

  // The entry of `key`, marked as drawn in this frame; none when there is no such entry.
  Entry* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
  }

  // True when `key` was asked for in the frame before too, so what is made for it is
  // likely to be drawn again; notes it as asked for in this frame.
  bool Steady(const Key& key) {
    asked_.insert(key);
    return askedBefore_.contains(key);
  }

  Entry& Insert(const Key& key, Entry entry) {
    entry.lastUsed = frame_;
    if (auto old = entries_.find(key); old != entries_.end()) Erase(old);
    bytes_ += Bytes(entry);
    return entries_.emplace(key, std::move(entry)).first->second;
  }

  // Once per frame, after drawing: lets go of what is old or over the budget. What was
  // drawn in this frame is kept whatever the budget.
  void EndFrame() {
    std::swap(asked_, askedBefore_);
    asked_.clear();
    for (auto it = entries_.begin(); it != entries_.end();)
      it = frame_ - it->second.lastUsed > keepFrames_ ? Erase(it) : std::next(it);
    if (bytes_ > budget_) {
      std::vector<std::pair<std::uint64_t, Key>> byAge;
      for (const auto& [key, entry] : entries_)
        if (entry.lastUsed != frame_) byAge.emplace_back(entry.lastUsed, key);
      std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& aged : byAge) {
        if (bytes_ <= budget_) break;
        Erase(entries_.find(aged.second));
      }
    }
    ++frame_;
  }

  // Lets go at once of every entry whose key `drop` picks.
  template <typename Pred>
  void EraseIf(Pred drop) {
    for (auto it = entries_.begin(); it != entries_.end();) it = drop(it->first) ? Erase(it) : std::next(it);
  }

  std::size_t Size() const { return entries_.size(); }
  std::size_t BytesHeld() const { return bytes_; }

 private:
  using Map = std::unordered_map<Key, Entry, Hash>;
  static std::size_t Bytes(const Entry& e) {
    return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * (e.pixels ? 8 : 4);
  }
  typename Map::iterator Erase(typename Map::iterator it) {
    bytes_ -= Bytes(it->second);
    return entries_.erase(it);
  }

  Map entries_;
  std::unordered_set<Key, Hash> asked_, askedBefore_;
  std::size_t budget_;
  std::uint64_t keepFrames_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

// A colour as one number (red in the high byte, alpha in the low), for keys.
inline std::uint32_t PackedColor(SDL_Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// Hash of a key made of plain numbers.
inline std::size_t HashCombine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace Engine::Sdl
