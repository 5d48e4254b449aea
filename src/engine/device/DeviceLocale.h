// DeviceLocale: the system language of the device, from the locale string its backend
// reports (Android: the device's locale; the desktop: the environment). Until a
// platform installs one (see PlatformServices), and after a reset that the platform does
// not outlive, a null one is in place: its locale is empty, so the language reads as
// Unknown, and the log says so once.
#pragma once

#include <memory>
#include <string>

#include "engine/device/SystemLanguage.h"

namespace Engine {

class DeviceLocale {
 public:
  virtual ~DeviceLocale() = default;
  // The locale string as the system gives it ("it_IT.UTF-8", "pt-BR").
  virtual std::string Locale() const = 0;

  static DeviceLocale& Current();
  static void Install(std::shared_ptr<DeviceLocale> locale);
  // The language of the current locale.
  static SystemLanguage Language();
};

}  // namespace Engine
