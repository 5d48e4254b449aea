// DesktopBridge: the platform bridge of the desktop. A desktop gives apps no portable way
// to tell whether headphones are plugged in, so the one thing the app asks of the bridge,
// the headset detector, always answers that none are, and the log says so once. Any
// other class, field or method does not exist here, as on a platform without it.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/PlatformBridge.h"

namespace Engine::Sdl {

class DesktopBridge final : public PlatformBridge {
 public:
  ObjectRef FindClass(const std::string& className) override;
  ObjectRef GetStaticObjectField(ObjectRef classRef, const std::string& field) override;
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) override;
  bool CallBooleanMethod(ObjectRef object, const std::string& method) override;
  // References name fixed objects and hold nothing.
  void Release(ObjectRef) override {}

 private:
  Log::Once unknowing_{"This desktop cannot tell whether headphones are plugged in: it reads none."};
};

}  // namespace Engine::Sdl
