// Base of every component that exists once: the first instance of each type registers
// itself; a later duplicate renames its object "toDestroy" and destroys it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace Tarnvale {

// The unqualified name of a type ("HFSoundPlayerScript"), as the log lines show it.
std::string ShortTypeName(const std::type_info& type);

template <class T>
class AbstractSingletonScript : public Engine::Component {
 public:
  static constexpr const char* destroyName = "toDestroy";

  // The registered instance, or none once its object has been destroyed.
  static T* Instance() { return instance_.Get(); }
  static bool HasInstance() { return instance_.Get() != nullptr; }

 protected:
  // The creation step. Overrides call it first and skip their own work when the
  // object has just been named "toDestroy".
  void Awake() override {
    if (HasInstance() && Instance() != this) {
      if (Engine::Platform::IsDevelopmentBuild())
        Engine::Log::Write("Destroying singleton <" + ShortTypeName(typeid(T)) + "> object.");
      gameObject().SetName(destroyName);
      Engine::GameObject::Destroy(&gameObject());
      return;
    }
    instance_ = static_cast<T*>(this);
  }

  bool IsDuplicate() const { return gameObject().Name() == destroyName; }

 private:
  static inline Engine::Ref<T> instance_;
};

}  // namespace Tarnvale
