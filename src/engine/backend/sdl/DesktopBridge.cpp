/*
 * Answers a fixed chain of lookups, from player class to activity to detector to a yes or no,
 * where each step accepts only the reference the step before gave out and throws BridgeError for
 * anything else. The answer is one atomic flag, written as sound server readings arrive on the
 * monitor's thread and read by the caller without waiting for the server.
 */
#include "engine/backend/sdl/DesktopBridge.h"

#include <utility>

#include "engine/device/PlatformMessages.h"

namespace Engine::Sdl {
namespace {

enum Ref : PlatformBridge::ObjectRef { kPlayerClass = 1, kActivity, kDetector };

}  // namespace

DesktopBridge::~DesktopBridge() { monitor_.reset(); }

bool DesktopBridge::FollowSoundServer(const std::string& clientName, std::shared_ptr<DesktopVolume> volume,
                                      NoticeTarget notices, std::string& error) {
  // The old monitor goes before the new one connects, so two never feed the flag at once.
  monitor_.reset();
  // The monitor lives in this bridge and stops with it, so its listener may hold the
  // bridge; the volume service and the target it keeps for itself.
  monitor_ = SoundServerMonitor::Connect(
      clientName,
      [this, volume = std::move(volume), notices = std::move(notices)](const OutputReading& reading) {
        OnReading(reading, *volume, notices);
      },
      error);
  return monitor_ != nullptr;
}

void DesktopBridge::OnReading(const OutputReading& reading, DesktopVolume& volume, const NoticeTarget& notices) {
  volume.Follow(reading.level, reading.muted);
  // The exchange stores the new state and returns the old one in a single step, and comes first so
  // the flag is updated even when no notice can be sent. From false, a reading of true sends "1"
  // and a second true sends nothing; a first reading of false is silent too.
  if (headphones_.exchange(reading.headphones) == reading.headphones || notices.objectName.empty()) return;
  PlatformMessages::Send(notices.objectName, notices.handlerName, reading.headphones ? "1" : "0");
}

PlatformBridge::ObjectRef DesktopBridge::FindClass(const std::string& className) {
  if (className != PLAYER_CLASS) throw BridgeError("Class not found: " + className);
  return kPlayerClass;
}

PlatformBridge::ObjectRef DesktopBridge::GetStaticObjectField(ObjectRef classRef, const std::string& field) {
  if (classRef != kPlayerClass || field != CURRENT_ACTIVITY_FIELD) throw BridgeError("No static field " + field);
  return kActivity;
}

PlatformBridge::ObjectRef DesktopBridge::NewObject(const std::string& className,
                                                   const std::vector<ObjectRef>& arguments) {
  if (className != HEADSET_DETECTOR_CLASS) throw BridgeError("Class not found: " + className);
  if (arguments.size() != 1 || arguments[0] != kActivity)
    throw BridgeError(className + " is constructed with the current activity");
  return kDetector;
}

bool DesktopBridge::CallBooleanMethod(ObjectRef object, const std::string& method) {
  if (object != kDetector || method != DETECT_METHOD) throw BridgeError("No method " + method);
  return headphones_.load();
}

}  // namespace Engine::Sdl
