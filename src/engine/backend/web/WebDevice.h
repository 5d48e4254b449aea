// WebDevice: what a web page can tell of the device, behind the runtime's device
// interfaces. A browser lets a page read neither the headphones nor the volume, so both
// services say that they cannot read (SystemVolume::CanRead, CanDetectHeadset): the
// volume reads full and never changes, the headset detector answers none and no plug
// notice ever comes, and the app reminds the child instead of checking. The language
// is the browser's (navigator.language, read on every call).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/AdjustableVolume.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/PlatformBridge.h"

namespace Engine::Web {

class BrowserLocale final : public DeviceLocale {
 public:
  std::string Locale() const override;
};

class PageVolume final : public AdjustableVolume {
 public:
  PageVolume() { SetReadable(false); }
};

// The player class, its current activity and the headset detector exist, as on a phone,
// so the app's detection runs its usual course; the detector cannot tell and says so.
class PageBridge final : public PlatformBridge {
 public:
  ObjectRef FindClass(const std::string& className) override;
  ObjectRef GetStaticObjectField(ObjectRef classRef, const std::string& field) override;
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) override;
  bool CallBooleanMethod(ObjectRef object, const std::string& method) override;
  void Release(ObjectRef) override {}
  bool CanDetectHeadset() const override { return false; }

 private:
  Log::Once unknowing_{"A web page cannot tell whether headphones are plugged in: it reads none."};
};

}  // namespace Engine::Web
