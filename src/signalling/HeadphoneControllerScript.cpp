#include "signalling/HeadphoneControllerScript.h"

#include "engine/device/PlatformBridge.h"
#include "engine/device/PlatformMessages.h"
#include "signalling/DetectHeadset.h"

namespace Tarnvale {

bool HeadphoneControllerScript::AreHeadphonesConnected() {
  DetectOnce();
  return headsetConnected.load();
}

void HeadphoneControllerScript::DetectOnce() {
  if (isDetectedExecuted) return;
  // Marked before asking: a platform that failed once is not asked again.
  isDetectedExecuted = true;
  // A platform that cannot tell is not asked: its answer would be a guess.
  const bool connected = CanDetectHeadphones() && DetectHeadset::Detect();
  headsetConnected.store(connected);
  announcedConnected = connected;
}

bool HeadphoneControllerScript::CanDetectHeadphones() { return Engine::PlatformBridge::Current().CanDetectHeadset(); }

void HeadphoneControllerScript::HeadphoneStateChange(const std::string& state) {
  if (!hasStartExecuted.load() || !CanDetectHeadphones()) return;
  // Only a real change marks, so a notice that repeats the known state is dropped.
  bool expected = state != PLUGGED_IN;
  if (headsetConnected.compare_exchange_strong(expected, !expected)) isHeadphoneStateChange.store(true);
}

void HeadphoneControllerScript::OnEnable() {
  if (IsDuplicate()) return;
  notices = Engine::PlatformMessages::Listen(gameObject().Name(), STATE_CHANGE_HANDLER,
                                             [this](const std::string& state) { HeadphoneStateChange(state); });
}

void HeadphoneControllerScript::OnDisable() {
  // Once removed the handler is not running and never runs again.
  notices.Remove();
}

void HeadphoneControllerScript::Start() {
  if (IsDuplicate()) return;
  DetectHeadset::Init();
  // Notices are taken from now on even when the detection fails: they are then the
  // only way the monitor learns the state.
  try {
    DetectOnce();
  } catch (...) {
    hasStartExecuted.store(true);
    throw;
  }
  hasStartExecuted.store(true);
}

void HeadphoneControllerScript::Update() {
  if (!isHeadphoneStateChange.exchange(false)) return;
  const bool connected = headsetConnected.load();
  if (connected == announcedConnected) return;
  announcedConnected = connected;
  HeadphonesChange.Raise(connected);
}

}  // namespace Tarnvale
