// Component: a behaviour attached to a GameObject, with the engine lifecycle:
//   Awake      once, when the object is first active in the hierarchy (at once for an
//              active object; for a scene load or a template, after the whole tree is
//              built, so references set by the builder are in place)
//   OnEnable   whenever it becomes active and enabled (right after Awake the first time)
//   Start      once, before its first Update, on the first frame it is active (never,
//              if it was destroyed before that frame)
//   Update, LateUpdate   every frame while active and enabled
//   OnDisable  whenever it stops being active and enabled
//   OnDestroy  when destroyed (deferred to the end of the frame), after OnDisable
// Deactivating the object (or an ancestor) stops its routines; disabling the component
// alone does not.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
struct Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabledState_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool pending_ = false;  // created inside a build scope, lifecycle not begun yet
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroyed_ = false;
  int updateSlot_ = -1;  // index in the frame loop's update list while enabled
  // Whether its class has an Update or LateUpdate of its own: the frame loop calls no
  // empty one. AddComponent sets them.
  bool ownUpdate_ = true;
  bool ownLateUpdate_ = true;
};

namespace detail {

// Whether a component class has an Update or LateUpdate of its own. A class derived from
// T may name T's protected members, and &UpdateProbe::Update names the nearest
// declaration. Where that cannot be told (a final class, a private or an overloaded
// Update), the answer is yes.
template <class T>
struct UpdateProbe : T {
  static constexpr bool OwnUpdate() {
    if constexpr (requires { &UpdateProbe::Update; })
      return !std::is_same_v<decltype(&UpdateProbe::Update), void (Component::*)()>;
    else
      return true;
  }
  static constexpr bool OwnLateUpdate() {
    if constexpr (requires { &UpdateProbe::LateUpdate; })
      return !std::is_same_v<decltype(&UpdateProbe::LateUpdate), void (Component::*)()>;
    else
      return true;
  }
};

template <class T>
constexpr bool HasOwnUpdate() {
  if constexpr (std::is_final_v<T>)
    return true;
  else
    return UpdateProbe<T>::OwnUpdate();
}

template <class T>
constexpr bool HasOwnLateUpdate() {
  if constexpr (std::is_final_v<T>)
    return true;
  else
    return UpdateProbe<T>::OwnLateUpdate();
}

}  // namespace detail

}  // namespace Engine

// GetComponent and its kin are templates defined beside GameObject; every file that sees a
// component must see them too, or an optimised build finds no copy to link against.
#include "engine/core/GameObject.h"  // IWYU pragma: export
