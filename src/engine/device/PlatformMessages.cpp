/*
 * Routes a platform message to the handlers registered under the same object and handler name.
 * Listen adds an entry to one shared registry, Send walks a copy of it, and the returned handle or
 * a statics reset takes entries out. All of them hold the registry's mutex, which is recursive so
 * that a handler may itself listen, remove or send.
 */
#include "engine/device/PlatformMessages.h"

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Statics.h"

namespace Engine {
namespace {

struct Entry {
  std::string objectName;
  std::string handlerName;
  PlatformMessages::Handler handler;
  // Tells a Send already walking its copy to skip an entry that has since left the registry.
  bool removed = false;
};

struct Registry {
  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<Entry>> entries;
};

// The registry lives for the run; a reset only drops its listeners.
const std::shared_ptr<Registry>& Current() {
  static const std::shared_ptr<Registry> registry = [] {
    Statics::OnReset([] {
      auto& r = *Current();
      std::lock_guard lock(r.mutex);
      for (auto& e : r.entries) e->removed = true;
      r.entries.clear();
    });
    return std::make_shared<Registry>();
  }();
  return registry;
}

}  // namespace

ListenerHandle PlatformMessages::Listen(const std::string& objectName, const std::string& handlerName,
                                        Handler handler) {
  const auto& registry = Current();
  std::lock_guard lock(registry->mutex);
  auto entry = std::make_shared<Entry>(Entry{objectName, handlerName, std::move(handler)});
  registry->entries.push_back(entry);
  std::weak_ptr<Registry> weakRegistry = registry;
  std::weak_ptr<Entry> weakEntry = entry;
  // Weak pointers let a handle outlive both its entry and the registry; removing then does
  // nothing.
  return ListenerHandle([weakRegistry, weakEntry] {
    auto r = weakRegistry.lock();
    if (!r) return;
    std::lock_guard inner(r->mutex);
    if (auto e = weakEntry.lock()) {
      e->removed = true;
      std::erase(r->entries, e);
    }
  });
}

bool PlatformMessages::Send(const std::string& objectName, const std::string& handlerName,
                            const std::string& argument) {
  const auto& registry = Current();
  std::lock_guard lock(registry->mutex);
  // Handlers may change the list during the walk; a listener added by one misses this message.
  auto snapshot = registry->entries;
  bool delivered = false;
  for (auto& e : snapshot) {
    if (e->removed || e->objectName != objectName || e->handlerName != handlerName) continue;
    e->handler(argument);
    delivered = true;
  }
  return delivered;
}

}  // namespace Engine
