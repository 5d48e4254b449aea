#include "engine/device/PlatformBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

// Where there is no platform to call into: every call fails as a failing platform call
// does, with a BridgeError, and the log says so once.
class NullBridge final : public PlatformBridge {
 public:
  ObjectRef FindClass(const std::string& className) override { Fail("cannot find class " + className); }
  ObjectRef GetStaticObjectField(ObjectRef, const std::string& field) override { Fail("cannot read field " + field); }
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>&) override {
    Fail("cannot create " + className);
  }
  bool CallBooleanMethod(ObjectRef, const std::string& method) override { Fail("cannot call " + method); }
  void Release(ObjectRef) override {}

 private:
  [[noreturn]] void Fail(const std::string& what) {
    unanswered_.Say();
    throw BridgeError("No platform bridge installed: " + what);
  }

  Log::Once unanswered_{"No platform bridge installed: calls into the platform fail."};
};

struct State {
  std::shared_ptr<PlatformBridge> current = std::make_shared<NullBridge>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

PlatformBridge& PlatformBridge::Current() { return *S().current; }

void PlatformBridge::Install(std::shared_ptr<PlatformBridge> bridge) {
  S().current = bridge ? std::move(bridge) : std::make_shared<NullBridge>();
}

}  // namespace Engine
