// ListenerList<Args...>: listeners that a platform service calls back, possibly from a
// thread of its own. Adding, removing and notifying may happen on any thread; a
// listener runs with the list locked, so once Remove returns it is not running and
// will not be called again. A listener may add or remove listeners itself.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/device/ListenerHandle.h"

namespace Engine {

template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerList() : state_(std::make_shared<State>()) {}
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  ListenerHandle Add(Listener listener) {
    std::lock_guard lock(state_->mutex);
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), false});
    state_->entries.push_back(entry);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Entry> weakEntry = entry;
    return ListenerHandle([weakState, weakEntry] {
      auto state = weakState.lock();
      if (!state) return;
      std::lock_guard inner(state->mutex);
      if (auto e = weakEntry.lock()) {
        e->removed = true;
        std::erase(state->entries, e);
      }
    });
  }

  void Notify(Args... args) {
    std::lock_guard lock(state_->mutex);
    auto snapshot = state_->entries;
    for (auto& e : snapshot)
      if (!e->removed) e->listener(args...);
  }

  std::size_t Count() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries.size();
  }

  void Clear() {
    std::lock_guard lock(state_->mutex);
    for (auto& e : state_->entries) e->removed = true;
    state_->entries.clear();
  }

 private:
  struct Entry {
    Listener listener;
    bool removed;
  };
  struct State {
    mutable std::recursive_mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<State> state_;
};

}  // namespace Engine
