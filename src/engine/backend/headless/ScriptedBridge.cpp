/*
 * Plays the platform's side of the headset lookup: FindClass gives the player class,
 * GetStaticObjectField its activity, and NewObject a detector built from that activity, which
 * CallBooleanMethod then asks. Each step checks the kind of reference it is given and raises
 * BridgeError on a wrong one. The public methods take mutex_, so tests can change the answers from
 * another thread.
 */
#include "engine/backend/headless/ScriptedBridge.h"

namespace Engine::Headless {

// Call with mutex_ held; it is not recursive, so this helper and KindOf must not lock it again.
// Numbers only go up, so a released reference is not handed out again and its later use is caught.
PlatformBridge::ObjectRef ScriptedBridge::Make(Kind kind) {
  ObjectRef ref = next_++;
  live_[ref] = kind;
  return ref;
}

ScriptedBridge::Kind ScriptedBridge::KindOf(ObjectRef ref, const char* use) const {
  auto it = live_.find(ref);
  if (it == live_.end()) throw BridgeError(std::string(use) + ": invalid or released reference");
  return it->second;
}

PlatformBridge::ObjectRef ScriptedBridge::FindClass(const std::string& className) {
  std::lock_guard lock(mutex_);
  if (className != PLAYER_CLASS) throw BridgeError("Class not found: " + className);
  return Make(Kind::PlayerClass);
}

PlatformBridge::ObjectRef ScriptedBridge::GetStaticObjectField(ObjectRef classRef, const std::string& field) {
  std::lock_guard lock(mutex_);
  if (KindOf(classRef, "GetStaticObjectField") != Kind::PlayerClass || field != CURRENT_ACTIVITY_FIELD)
    throw BridgeError("No static field " + field);
  return Make(Kind::Activity);
}

PlatformBridge::ObjectRef ScriptedBridge::NewObject(const std::string& className,
                                                    const std::vector<ObjectRef>& arguments) {
  std::lock_guard lock(mutex_);
  if (className != HEADSET_DETECTOR_CLASS) throw BridgeError("Class not found: " + className);
  // The count is checked first, so arguments[0] is read only when it exists.
  if (arguments.size() != 1 || KindOf(arguments[0], "NewObject") != Kind::Activity)
    throw BridgeError(className + " is constructed with the current activity");
  return Make(Kind::Detector);
}

bool ScriptedBridge::CallBooleanMethod(ObjectRef object, const std::string& method) {
  std::lock_guard lock(mutex_);
  if (KindOf(object, "CallBooleanMethod") != Kind::Detector || method != DETECT_METHOD)
    throw BridgeError("No method " + method);
  // Counted before the scripted failure is raised, so failed detections count as well; calls with
  // a wrong object or method do not.
  ++detectCalls_;
  if (failure_) throw BridgeError(*failure_);
  return plugged_;
}

void ScriptedBridge::Release(ObjectRef ref) {
  std::lock_guard lock(mutex_);
  // Releasing an unknown or already released reference does nothing.
  live_.erase(ref);
}

void ScriptedBridge::SetHeadsetPlugged(bool plugged) {
  std::lock_guard lock(mutex_);
  plugged_ = plugged;
}

void ScriptedBridge::SetHeadsetReadable(bool readable) {
  std::lock_guard lock(mutex_);
  readable_ = readable;
}

bool ScriptedBridge::CanDetectHeadset() const {
  std::lock_guard lock(mutex_);
  return readable_;
}

void ScriptedBridge::SetDetectorFailure(std::optional<std::string> message) {
  std::lock_guard lock(mutex_);
  failure_ = std::move(message);
}

int ScriptedBridge::DetectCalls() const {
  std::lock_guard lock(mutex_);
  return detectCalls_;
}

int ScriptedBridge::LiveReferences() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(live_.size());
}

}  // namespace Engine::Headless
