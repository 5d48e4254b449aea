// PlatformBridge: calls into the platform's own runtime (on Android, its Java side):
// find a class, read a static object field, create an object, call a boolean method,
// and release every reference obtained, also when a call fails. References are plain
// numbers owned by the caller (BridgeRef releases one when it goes out of scope).
// Failures on the platform side arrive as BridgeError.
//
// Until a platform installs one (see PlatformServices), and after a reset that the
// platform does not outlive, a null bridge is in place: every call raises BridgeError,
// and the log says so once.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PlatformBridge {
 public:
  using ObjectRef = std::uint64_t;  // 0 is none

  // The runtime's player class and its static field holding the app's current activity.
  static constexpr const char* PLAYER_CLASS = "org.tarnvale.runtime.Player";
  static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";
  // The platform-side headset detector: constructed with the current activity; its
  // method DETECT_METHOD takes no arguments and answers whether wired headphones are in.
  static constexpr const char* HEADSET_DETECTOR_CLASS = "org.tarnvale.runtime.DetectHeadset";
  static constexpr const char* DETECT_METHOD = "_Detect";

  virtual ~PlatformBridge() = default;
  virtual ObjectRef FindClass(const std::string& className) = 0;
  virtual ObjectRef GetStaticObjectField(ObjectRef classRef, const std::string& field) = 0;
  virtual ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) = 0;
  virtual bool CallBooleanMethod(ObjectRef object, const std::string& method) = 0;
  virtual void Release(ObjectRef ref) = 0;
  // False where the platform has no way at all to tell whether headphones are in (a web
  // page): its detector's answer is then a guess, and no plug notice ever comes.
  virtual bool CanDetectHeadset() const { return true; }

  static PlatformBridge& Current();
  static void Install(std::shared_ptr<PlatformBridge> bridge);
};

}  // namespace Engine
