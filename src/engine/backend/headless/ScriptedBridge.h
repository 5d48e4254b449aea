// ScriptedBridge: the headless platform bridge. It knows the player class with its
// current activity and the headset detector, whose answer tests set (or make fail),
// and counts the detector's calls and the references still held, so a test can see
// that the app released everything it took.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/device/PlatformBridge.h"

namespace Engine::Headless {

class ScriptedBridge : public PlatformBridge {
 public:
  ObjectRef FindClass(const std::string& className) override;
  ObjectRef GetStaticObjectField(ObjectRef classRef, const std::string& field) override;
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) override;
  bool CallBooleanMethod(ObjectRef object, const std::string& method) override;
  void Release(ObjectRef ref) override;
  bool CanDetectHeadset() const override;

  void SetHeadsetPlugged(bool plugged);
  // A platform that cannot tell whether headphones are in (a web page) when false.
  void SetHeadsetReadable(bool readable);
  // The detector raises BridgeError(message) until cleared with none.
  void SetDetectorFailure(std::optional<std::string> message);
  int DetectCalls() const;
  // References handed out and not yet released.
  int LiveReferences() const;

 private:
  enum class Kind { PlayerClass, Activity, Detector };
  ObjectRef Make(Kind kind);
  Kind KindOf(ObjectRef ref, const char* use) const;

  mutable std::mutex mutex_;
  std::map<ObjectRef, Kind> live_;
  ObjectRef next_ = 1;
  bool plugged_ = false;
  bool readable_ = true;
  std::optional<std::string> failure_;
  int detectCalls_ = 0;
};

}  // namespace Engine::Headless
