/*
 * Keeps the scene tree in order: an object is owned through one list, its parent's children_ or
 * its scene's roots_, and parent_ and scene_ are raw back pointers that must agree with it. A move
 * takes the owning pointer out with Detach, puts it into the new list and then updates the scene
 * of the whole subtree. The active state is compared before and after a change, and Lifecycle
 * hears of it only when the state in the hierarchy really changed. Destruction is only queued
 * here.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(name);
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    // The scene comes from the parent, not from the active scene, so what is built under a
    // surviving object survives with it.
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = Scenes::ActiveScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  return raw;
}

GameObject::~GameObject() = default;

void GameObject::Destroy(GameObject* object) {
  if (object) Lifecycle::QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) Lifecycle::QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only whole trees survive: taking the root of a child along would carry the rest of
  // its scene into every later one.
  if (object->parent_) {
    Log::Write("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  Scene& persistent = Scenes::PersistentScene();
  if (object->scene_ == &persistent) return;
  auto self = object->Detach();
  persistent.roots_.push_back(std::move(self));
  object->SetScene(&persistent);
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  for (Scene* scene : Scenes::LoadedScenes()) {
    for (auto& root : scene->roots_) {
      root->ForEachInHierarchy([&](GameObject& o) {
        // The walk cannot be stopped early, so !found keeps the first match while the rest of this
        // tree is still visited.
        if (!found && o.name_ == name && o.ActiveInHierarchy()) found = &o;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  const bool now = ActiveInHierarchy();
  // Switching on a child of an inactive parent gives false before and false after, so no callback
  // runs; the child follows when the parent is activated.
  if (was == now) return;
  if (now)
    Lifecycle::HierarchyActivated(*this);
  else
    Lifecycle::HierarchyDeactivated(*this);
}

void GameObject::SetParent(GameObject* parent) {
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // cannot become its own descendant
  // Read before Detach, which clears parent_: an object under an inactive parent would otherwise
  // look active.
  const bool was = ActiveInHierarchy();
  Scene* scene = parent ? parent->scene_ : scene_;
  auto self = Detach();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    scene->roots_.push_back(std::move(self));
  }
  // The tree is complete again before any callback runs, so OnEnable and OnDisable see the new
  // parent and scene.
  SetScene(scene);
  const bool now = ActiveInHierarchy();
  if (was && !now) Lifecycle::HierarchyDeactivated(*this);
  if (!was && now) Lifecycle::HierarchyActivated(*this);
}

// Hands the owning pointer to the caller, who must keep it or the object may die on return. Null
// when the list does not hold the object; scene_ stays as it was.
std::shared_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  std::shared_ptr<GameObject> self;
  if (it != list.end()) {
    self = std::move(*it);
    list.erase(it);
  }
  parent_ = nullptr;
  return self;
}

void GameObject::SetScene(Scene* scene) {
  ForEachInHierarchy([scene](GameObject& o) { o.scene_ = scene; });
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int current = SiblingIndex();
  if (current < 0) return;
  auto self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  // The index counts after the removal: in A, B, C, moving A to 1 leaves B, C and gives B, A, C.
  // Too large an index is clamped to the end, which SetAsLastSibling relies on.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::FindChild(const std::string& name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (auto* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

Vec3 GameObject::WorldPosition() const {
  Vec3 p = transform.localPosition;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    const auto& t = o->transform;
    const float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    // Each ancestor scales, then rotates, then translates. A child at (1, 0) under a parent at
    // (10, 0), turned by 90 degrees and scaled by 2, becomes (2, 0), then (0, 2), then (10, 2).
    const float sx = p.x * t.localScale.x, sy = p.y * t.localScale.y;
    p = Vec3(t.localPosition.x + sx * std::cos(rad) - sy * std::sin(rad),
             t.localPosition.y + sx * std::sin(rad) + sy * std::cos(rad), t.localPosition.z + p.z * t.localScale.z);
  }
  return p;
}

Vec3 GameObject::WorldScale() const {
  Vec3 s = transform.localScale;
  for (const GameObject* o = parent_; o; o = o->parent_)
    s = Vec3(s.x * o->transform.localScale.x, s.y * o->transform.localScale.y, s.z * o->transform.localScale.z);
  return s;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Last, because outside a build scope Awake and OnEnable may run inside this call and need the
  // owner and the component list.
  Lifecycle::Added(c);
}

BuildScope::BuildScope() { Lifecycle::BeginBuild(); }
BuildScope::~BuildScope() { Lifecycle::EndBuild(); }

}  // namespace Engine
