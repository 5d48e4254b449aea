// Base of everything that lives in a scene, and the weak reference that reads as
// none once its target has been destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

// The readable, namespace-qualified name of a type ("Engine::GameObject"), for messages.
std::string TypeName(const std::type_info& type);

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

// Raised when code reaches through a reference whose target is gone.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A non-owning reference to a scene object or component. It never keeps its target
// alive and reads as none once the target has been destroyed, so a holder can never
// call into a dead object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->weak_from_this() : std::weak_ptr<const Object>{};
  }
  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p)
      throw MissingReferenceError("The object of type " + TypeName(typeid(T)) +
                                  " has been destroyed or was never set.");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::weak_ptr<const Object> life_;
};

}  // namespace Engine
