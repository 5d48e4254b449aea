// Event<Args...>: an ordered list of handlers. Raising works on a snapshot of the
// list, but a handler removed during the raise is not called any more, so a
// component that unsubscribes (or is destroyed) mid-raise is never called back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Statics.h"

namespace Engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<std::function<void()>> cancel) : cancel_(std::move(cancel)) {}
  // Removes the handler; harmless when it is already gone or the event was cleared.
  void Unsubscribe() {
    if (auto c = cancel_.lock()) (*c)();
    cancel_.reset();
  }
  bool Active() const { return !cancel_.expired(); }

 private:
  std::weak_ptr<std::function<void()>> cancel_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->handler = std::move(handler);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Entry> weakEntry = entry;
    entry->cancel = std::make_shared<std::function<void()>>([weakState, weakEntry] {
      auto s = weakState.lock();
      auto e = weakEntry.lock();
      if (!s || !e) return;
      e->removed = true;
      auto& list = s->entries;
      list.erase(std::remove(list.begin(), list.end(), e), list.end());
    });
    state_->entries.push_back(entry);
    return Subscription(entry->cancel);
  }

  void Raise(Args... args) const {
    if (state_->entries.empty()) return;
    auto snapshot = state_->entries;  // handlers may subscribe or unsubscribe while we raise
    for (auto& entry : snapshot) {
      if (!entry->removed) entry->handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  std::size_t HandlerCount() const { return state_->entries.size(); }
  void Clear() {
    for (auto& e : state_->entries) e->removed = true;
    state_->entries.clear();
  }

 private:
  struct Entry {
    Handler handler;
    bool removed = false;
    std::shared_ptr<std::function<void()>> cancel;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<State> state_;
};

// A class-level event: lives for the run of the app and loses its handlers when the
// test harness resets all static state.
template <class... Args>
class StaticEvent : public Event<Args...> {
 public:
  StaticEvent() {
    // Reset steps are never removed, so the step must notice when the event has ended
    // (one local to a test, say).
    std::weak_ptr<bool> alive = alive_;
    Statics::OnReset([this, alive] {
      if (!alive.expired()) this->Clear();
    });
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Keeps the subscriptions of one component so that they can all be dropped at once,
// typically in OnDisable.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }
  template <class E, class F>
  void Add(E& event, F&& handler) {
    list_.push_back(event.Subscribe(std::forward<F>(handler)));
  }
  void Add(Subscription s) { list_.push_back(std::move(s)); }
  void Clear() {
    for (auto& s : list_) s.Unsubscribe();
    list_.clear();
  }
  std::size_t Count() const { return list_.size(); }

 private:
  std::vector<Subscription> list_;
};

}  // namespace Engine
