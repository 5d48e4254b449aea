#include "engine/device/DeviceLocale.h"

#include "engine/backend/headless/ScriptedLocale.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

struct State {
  std::shared_ptr<DeviceLocale> current = std::make_shared<Headless::ScriptedLocale>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

DeviceLocale& DeviceLocale::Current() { return *S().current; }

void DeviceLocale::Install(std::shared_ptr<DeviceLocale> locale) {
  S().current = locale ? std::move(locale) : std::make_shared<Headless::ScriptedLocale>();
}

SystemLanguage DeviceLocale::Language() { return LanguageFromLocale(Current().Locale()); }

}  // namespace Engine
