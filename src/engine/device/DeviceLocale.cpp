#include "engine/device/DeviceLocale.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

// Where no platform reports its locale: the language reads as unknown (the app falls
// back to its own default), and the log says so once.
class NullLocale final : public DeviceLocale {
 public:
  std::string Locale() const override {
    unread_.Say();
    return "";
  }

 private:
  Log::Once unread_{"No device locale installed: the system language reads as unknown."};
};

struct State {
  std::shared_ptr<DeviceLocale> current = std::make_shared<NullLocale>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

DeviceLocale& DeviceLocale::Current() { return *S().current; }

void DeviceLocale::Install(std::shared_ptr<DeviceLocale> locale) {
  S().current = locale ? std::move(locale) : std::make_shared<NullLocale>();
}

SystemLanguage DeviceLocale::Language() { return LanguageFromLocale(Current().Locale()); }

}  // namespace Engine
