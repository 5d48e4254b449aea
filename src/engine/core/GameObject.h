// GameObject: a named node of a scene with an active flag, a parent, ordered children
// (sibling order is draw order: later siblings draw on top), a transform and components.
// Objects are owned by their parent or their scene; everything else holds Ref<>s.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Scene;

// Position, rotation about the view axis (degrees, counter-clockwise) and scale,
// relative to the parent.
struct Transform {
  Vec3 localPosition;
  float localRotation = 0;
  Vec3 localScale{1, 1, 1};
};

class GameObject final : public Object {
 public:
  // Makes an object under `parent`, or at the root of the active scene.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Destruction is deferred to the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Moves a root object (and its subtree) to the scene that survives scene loads. A child
  // stays where it is, with a warning in the log.
  static void DontDestroyOnLoad(GameObject* object);
  // First active object with this name in the loaded scenes, depth first.
  static GameObject* Find(const std::string& name);

  explicit GameObject(std::string name) : name_(std::move(name)) {}
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  GameObject* Parent() const { return parent_; }
  // Re-parents (none: to the root of this object's scene), placed last among the siblings.
  void SetParent(GameObject* parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Descendant with this name (depth first), or none.
  GameObject* FindChild(const std::string& name) const;
  Scene* GetScene() const { return scene_; }

  Transform transform;
  // World position of the transform (parents' positions, rotations and scales applied).
  Vec3 WorldPosition() const;
  Vec3 WorldScale() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Component* base = raw;
    base->ownUpdate_ = detail::HasOwnUpdate<T>();
    base->ownLateUpdate_ = detail::HasOwnLateUpdate<T>();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Calls fn on this object and every descendant, depth first, parents before children.
  template <class F>
  void ForEachInHierarchy(F&& fn) {
    fn(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(fn);
  }

 private:
  friend class Scene;
  friend class Lifecycle;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::shared_ptr<Component> component);
  std::shared_ptr<GameObject> Detach();
  void SetScene(Scene* scene);

  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

// While a build scope is open, components added to objects do not begin their
// lifecycle; when the outermost scope closes, every object built in it is awoken and
// enabled in creation order. Scene loads and templates build inside one.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// A template is a builder that makes a fresh object tree and returns its root.
// Instantiate builds it inside a build scope under `parent` (or at the scene root).
template <class F>
GameObject* Instantiate(F&& builder, GameObject* parent = nullptr) {
  BuildScope scope;
  return builder(parent);
}

}  // namespace Engine
