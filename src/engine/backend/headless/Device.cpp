/*
 * Controls the headless device: screen size, locale, volume, headset and plug notices. The locale,
 * volume and headset calls look up the installed service each time and fail if it is not the
 * scripted one. The headset state and its notice are separate: SetPlugNoticeTarget must name a
 * receiver before SendPlugNotice can deliver, and PlugHeadset and UnplugHeadset change the state
 * and then send. That target is the only state kept here, guarded by a mutex.
 */
#include "engine/backend/headless/Device.h"

#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Statics.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/PlatformBridge.h"
#include "engine/device/PlatformMessages.h"
#include "engine/device/Screen.h"

namespace Engine::Headless {
namespace {

struct Target {
  std::string objectName;
  std::string handlerName;
};

struct State {
  std::mutex mutex;
  std::optional<Target> plugTarget;
};

State& S() {
  static State s;
  // The initialiser of a static runs once, so the hook is registered on first use only. A reset
  // clears the target but leaves the mutex itself in place.
  static const bool registered = (Statics::OnReset([] {
                                    std::lock_guard lock(S().mutex);
                                    S().plugTarget.reset();
                                  }),
                                  true);
  (void)registered;
  return s;
}

}  // namespace

ScriptedLocale& Device::Locale() {
  // The pointer form of the cast yields null for another type, which becomes a readable error
  // below.
  auto* scripted = dynamic_cast<ScriptedLocale*>(&DeviceLocale::Current());
  if (!scripted) throw std::logic_error("The installed device locale is not the headless one.");
  return *scripted;
}

ScriptedVolume& Device::Volume() {
  auto* scripted = dynamic_cast<ScriptedVolume*>(&SystemVolume::Current());
  if (!scripted) throw std::logic_error("The installed volume service is not the headless one.");
  return *scripted;
}

ScriptedBridge& Device::Bridge() {
  auto* scripted = dynamic_cast<ScriptedBridge*>(&PlatformBridge::Current());
  if (!scripted) throw std::logic_error("The installed platform bridge is not the headless one.");
  return *scripted;
}

void Device::SetScreenSize(int width, int height) { Screen::SetSize(width, height); }

void Device::SetLanguage(SystemLanguage language) { Locale().SetLocale(std::string(LanguageCode(language))); }
void Device::SetLocale(const std::string& locale) { Locale().SetLocale(locale); }

void Device::SetVolume(float level, AudioStream stream) { Volume().SetLevel(stream, level); }
void Device::SetMuted(bool muted, AudioStream stream) { Volume().SetMuted(stream, muted); }

void Device::SetReadings(bool volume, bool headset) {
  Volume().SetReadable(volume);
  Bridge().SetHeadsetReadable(headset);
}

void Device::SetHeadsetPlugged(bool plugged) { Bridge().SetHeadsetPlugged(plugged); }
void Device::FailDetector(std::optional<std::string> message) { Bridge().SetDetectorFailure(std::move(message)); }
int Device::DetectCalls() { return Bridge().DetectCalls(); }
int Device::LiveBridgeReferences() { return Bridge().LiveReferences(); }

void Device::SetPlugNoticeTarget(std::string objectName, std::string handlerName) {
  std::lock_guard lock(S().mutex);
  S().plugTarget = Target{std::move(objectName), std::move(handlerName)};
}

bool Device::SendPlugNotice(const std::string& argument) {
  std::optional<Target> target;
  {
    // Copies the target and releases the lock before sending, so a handler that runs inside Send
    // could set a new target without locking the mutex twice.
    std::lock_guard lock(S().mutex);
    target = S().plugTarget;
  }
  if (!target) throw std::logic_error("No plug notice target: call Device::SetPlugNoticeTarget first.");
  return PlatformMessages::Send(target->objectName, target->handlerName, argument);
}

bool Device::PlugHeadset() {
  // The state changes first, so whoever receives the notice and asks the bridge finds the new
  // state.
  SetHeadsetPlugged(true);
  return SendPlugNotice("1");
}

bool Device::UnplugHeadset() {
  SetHeadsetPlugged(false);
  return SendPlugNotice("0");
}

void Device::OnOtherThread(const std::function<void()>& action) {
  std::exception_ptr error;
  std::thread thread([&] {
    try {
      action();
    } catch (...) {
      // An exception that escapes a thread's function terminates the program, so it is stored here
      // and rethrown on the calling thread.
      error = std::current_exception();
    }
  });
  // Must come before error is read, and it also keeps the captured references valid while the
  // action runs.
  thread.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace Engine::Headless
