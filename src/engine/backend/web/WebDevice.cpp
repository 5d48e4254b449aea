/*
 * Answers the runtime's device questions from the browser. The bridge accepts one fixed chain of
 * calls: player class, current activity, detector built with that activity, then the detect
 * method. Any other name or reference in these calls throws BridgeError.
 */
#include "engine/backend/web/WebDevice.h"

#include "engine/backend/web/WebPage.h"

namespace Engine::Web {
namespace {

// Plain tokens, 1 to 3, with no object behind them, which is why Release has nothing to do.
enum Ref : PlatformBridge::ObjectRef { kPlayerClass = 1, kActivity, kDetector };

}  // namespace

std::string BrowserLocale::Locale() const { return WebPage::BrowserLanguage(); }

PlatformBridge::ObjectRef PageBridge::FindClass(const std::string& className) {
  if (className != PLAYER_CLASS) throw BridgeError("Class not found: " + className);
  return kPlayerClass;
}

PlatformBridge::ObjectRef PageBridge::GetStaticObjectField(ObjectRef classRef, const std::string& field) {
  if (classRef != kPlayerClass || field != CURRENT_ACTIVITY_FIELD) throw BridgeError("No static field " + field);
  return kActivity;
}

PlatformBridge::ObjectRef PageBridge::NewObject(const std::string& className, const std::vector<ObjectRef>& arguments) {
  if (className != HEADSET_DETECTOR_CLASS) throw BridgeError("Class not found: " + className);
  if (arguments.size() != 1 || arguments[0] != kActivity)
    throw BridgeError(className + " is constructed with the current activity");
  return kDetector;
}

bool PageBridge::CallBooleanMethod(ObjectRef object, const std::string& method) {
  if (object != kDetector || method != DETECT_METHOD) throw BridgeError("No method " + method);
  // Puts the reason in the log, since false here means unknown rather than unplugged.
  unknowing_.Say();
  return false;
}

}  // namespace Engine::Web
