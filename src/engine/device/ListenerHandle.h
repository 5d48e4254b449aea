// ListenerHandle: what adding a listener to a platform service gives back; Remove takes
// the listener off again. Dropping the handle leaves the listener in place.
#pragma once

#include <functional>
#include <utility>

namespace Engine {

class ListenerHandle {
 public:
  ListenerHandle() = default;
  explicit ListenerHandle(std::function<void()> remove) : remove_(std::move(remove)) {}
  // Harmless when already removed or empty.
  void Remove() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  explicit operator bool() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

}  // namespace Engine
