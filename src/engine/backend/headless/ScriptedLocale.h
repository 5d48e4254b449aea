// ScriptedLocale: the headless device locale, set by tests ("en" until then).
#pragma once

#include <mutex>
#include <string>

#include "engine/device/DeviceLocale.h"

namespace Engine::Headless {

class ScriptedLocale : public DeviceLocale {
 public:
  std::string Locale() const override {
    std::lock_guard lock(mutex_);
    return locale_;
  }
  void SetLocale(std::string locale) {
    std::lock_guard lock(mutex_);
    locale_ = std::move(locale);
  }

 private:
  mutable std::mutex mutex_;
  std::string locale_ = "en";
};

}  // namespace Engine::Headless
