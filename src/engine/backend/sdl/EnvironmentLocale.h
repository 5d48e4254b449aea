// EnvironmentLocale: the system language of the desktop, read from the user's locale
// settings in the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) each time it is asked.
#pragma once

#include "engine/device/DeviceLocale.h"
#include "engine/device/SystemLanguage.h"

namespace Engine::Sdl {

class EnvironmentLocale final : public DeviceLocale {
 public:
  std::string Locale() const override { return LocaleFromEnvironment(); }
};

}  // namespace Engine::Sdl
