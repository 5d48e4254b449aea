#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/EscapedErrors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

// A component in the frame loop, with what it has to be called for: most have no Update
// or LateUpdate of their own, and the loop passes them by without touching them.
struct UpdateEntry {
  Component* component = nullptr;
  bool update = false;
  bool lateUpdate = false;
};

struct State {
  std::vector<UpdateEntry> updateList;  // enable order; holes are empty
  std::size_t holes = 0;
  std::size_t updating = 0, lateUpdating = 0;  // entries with an Update, with a LateUpdate
  std::vector<std::weak_ptr<Object>> startQueue;
  std::vector<std::weak_ptr<Object>> pending;  // added inside a build scope
  int buildDepth = 0;
  std::vector<std::weak_ptr<Object>> destroyQueue;  // objects and components
  std::vector<const GameObject*> dying;             // roots being torn down right now
};

State& S() {
  static State s;
  return s;
}

void AddToUpdate(Component& c, int& slot, bool update, bool lateUpdate) {
  auto& s = S();
  slot = static_cast<int>(s.updateList.size());
  s.updateList.push_back({&c, update, lateUpdate});
  s.updating += update ? 1 : 0;
  s.lateUpdating += lateUpdate ? 1 : 0;
}

void RemoveFromUpdate(int& slot) {
  auto& s = S();
  if (slot < 0) return;
  UpdateEntry& e = s.updateList[static_cast<std::size_t>(slot)];
  s.updating -= e.update ? 1 : 0;
  s.lateUpdating -= e.lateUpdate ? 1 : 0;
  e = {};
  ++s.holes;
  slot = -1;
}

bool UnderDying(const GameObject* o) {
  const auto& dying = S().dying;
  if (dying.empty()) return false;
  for (; o; o = o->Parent())
    if (std::find(dying.begin(), dying.end(), o) != dying.end()) return true;
  return false;
}

template <class T>
std::vector<std::shared_ptr<T>> Snapshot(const std::vector<std::shared_ptr<T>>& list) {
  return list;
}

}  // namespace

void LogEscapedException(const std::exception& e) {
  EscapedErrors::Note(e.what());
  Log::Write(e.what());
}

void LogUnknownException() {
  static const std::string kUnknown = "Unknown exception in a component callback.";
  EscapedErrors::Note(kUnknown);
  Log::Write(kUnknown);
}

void Lifecycle::Activate(Component& c) {
  if (c.pending_ || c.destroyed_ || !c.owner_ || !c.owner_->ActiveInHierarchy()) return;
  // What a teardown callback enables or adds under the dying object goes with it unwoken.
  if (UnderDying(c.owner_)) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard([&] { c.Awake(); });
    if (c.destroyed_ || !c.owner_->ActiveInHierarchy()) return;
  }
  if (!c.enabled_ || c.enabledState_) return;
  c.enabledState_ = true;
  AddToUpdate(c, c.updateSlot_, c.ownUpdate_, c.ownLateUpdate_);
  if (!c.started_) S().startQueue.push_back(c.weak_from_this());
  Guard([&] { c.OnEnable(); });
}

void Lifecycle::Deactivate(Component& c, bool stopRoutines) {
  // Routines stop first: an OnDisable that turns the object on again starts its routines
  // anew in OnEnable, and those must live on.
  if (stopRoutines) Routines::StopAllOf(&c);
  if (c.enabledState_) {
    c.enabledState_ = false;
    RemoveFromUpdate(c.updateSlot_);
    Guard([&] { c.OnDisable(); });
  }
}

void Lifecycle::HierarchyActivated(GameObject& root) {
  if (!root.activeSelf_) return;
  for (auto& c : Snapshot(root.components_))
    if (c->owner_ == &root) Activate(*c);
  for (auto& child : Snapshot(root.children_))
    if (child->parent_ == &root && root.ActiveInHierarchy()) HierarchyActivated(*child);
}

void Lifecycle::HierarchyDeactivated(GameObject& root) {
  // An OnDisable may turn the object on again or move parts of it away; what is active
  // once more is left running.
  if (root.ActiveInHierarchy()) return;
  for (auto& c : Snapshot(root.components_))
    if (c->owner_ == &root && !root.ActiveInHierarchy()) Deactivate(*c, true);
  for (auto& child : Snapshot(root.children_))
    if (child->parent_ == &root) HierarchyDeactivated(*child);
}

void Lifecycle::Added(Component& c) {
  auto& s = S();
  if (s.buildDepth > 0) {
    c.pending_ = true;
    s.pending.push_back(c.weak_from_this());
    return;
  }
  Activate(c);
}

void Lifecycle::BeginBuild() { ++S().buildDepth; }

void Lifecycle::EndBuild() {
  auto& s = S();
  if (--s.buildDepth > 0) return;
  auto pending = std::move(s.pending);
  s.pending.clear();
  std::vector<std::shared_ptr<Object>> alive;
  alive.reserve(pending.size());
  for (auto& w : pending)
    if (auto p = w.lock()) {
      static_cast<Component&>(*p).pending_ = false;
      alive.push_back(std::move(p));
    }
  for (auto& p : alive) Activate(static_cast<Component&>(*p));
}

void Lifecycle::QueueDestroy(GameObject& o) {
  if (o.destroyed_) return;
  o.ForEachInHierarchy([](GameObject& g) { g.destroyed_ = true; });
  S().destroyQueue.push_back(o.weak_from_this());
}

void Lifecycle::QueueDestroy(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  S().destroyQueue.push_back(c.weak_from_this());
}

std::shared_ptr<GameObject> Lifecycle::DestroyNow(GameObject& o) {
  std::vector<GameObject*> all;
  o.ForEachInHierarchy([&](GameObject& g) {
    g.destroyed_ = true;
    all.push_back(&g);
  });
  S().dying.push_back(&o);
  for (GameObject* g : all)
    for (auto& c : Snapshot(g->components_)) Deactivate(*c, true);
  for (GameObject* g : all)
    for (auto& c : Snapshot(g->components_)) {
      c->destroyed_ = true;
      if (c->awoken_) Guard([&] { c->OnDestroy(); });
      Routines::StopAllOf(c.get());
    }
  // Whatever the callbacks moved in under the object dies with it and must not stay in
  // the frame loop.
  o.ForEachInHierarchy([](GameObject& g) {
    g.destroyed_ = true;
    for (auto& c : g.components_) {
      c->destroyed_ = true;
      if (c->enabledState_) {
        c->enabledState_ = false;
        RemoveFromUpdate(c->updateSlot_);
      }
      Routines::StopAllOf(c.get());
    }
  });
  std::erase(S().dying, &o);
  return o.Detach();
}

void Lifecycle::RunStart() {
  auto& s = S();
  // Components enabled by a Start get their own Start in this same pass.
  for (int guard = 0; guard < 64 && !s.startQueue.empty(); ++guard) {
    auto queue = std::move(s.startQueue);
    s.startQueue.clear();
    for (auto& w : queue) {
      auto p = w.lock();
      if (!p) continue;
      auto& c = static_cast<Component&>(*p);
      if (c.started_ || !c.enabledState_) continue;
      // Destroyed before its first frame (a duplicate singleton in its Awake, say): it
      // never begins to run, even though the destruction itself waits for the frame end.
      if (c.destroyed_ || c.owner_->destroyed_) continue;
      c.started_ = true;
      Guard([&] { c.Start(); });
    }
  }
}

void Lifecycle::RunUpdate() {
  auto& s = S();
  if (s.holes > 64 && s.holes * 2 > s.updateList.size()) {
    std::vector<UpdateEntry> compact;
    compact.reserve(s.updateList.size() - s.holes);
    for (const UpdateEntry& e : s.updateList)
      if (e.component) {
        e.component->updateSlot_ = static_cast<int>(compact.size());
        compact.push_back(e);
      }
    s.updateList = std::move(compact);
    s.holes = 0;
  }
  if (s.updating == 0) return;
  const std::size_t count = s.updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    const UpdateEntry e = s.updateList[i];  // an Update may enable more, and the list may move
    if (!e.update) continue;
    Component* c = e.component;
    if (c->started_ && c->enabledState_) Guard([&] { c->Update(); });
  }
}

void Lifecycle::RunLateUpdate() {
  auto& s = S();
  if (s.lateUpdating == 0) return;
  const std::size_t count = s.updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    const UpdateEntry e = s.updateList[i];
    if (!e.lateUpdate) continue;
    Component* c = e.component;
    if (c->started_ && c->enabledState_) Guard([&] { c->LateUpdate(); });
  }
}

void Lifecycle::RunDestroyQueue() {
  auto& s = S();
  // OnDestroy may destroy more; those go in this same pass.
  for (int guard = 0; guard < 64 && !s.destroyQueue.empty(); ++guard) {
    auto queue = std::move(s.destroyQueue);
    s.destroyQueue.clear();
    for (auto& w : queue) {
      auto p = w.lock();
      if (!p) continue;
      if (auto* o = dynamic_cast<GameObject*>(p.get())) {
        auto released = DestroyNow(*o);
        continue;
      }
      auto& c = static_cast<Component&>(*p);
      if (!c.owner_) continue;
      Deactivate(c, true);
      if (c.awoken_) Guard([&] { c.OnDestroy(); });
      Routines::StopAllOf(&c);
      auto& list = c.owner_->components_;
      auto keep = p;  // hold it until it is out of the list
      list.erase(std::remove(list.begin(), list.end(), std::static_pointer_cast<Component>(keep)), list.end());
    }
  }
}

void Lifecycle::Reset() {
  auto& s = S();
  s = State{};
}

}  // namespace Engine
