#include "engine/device/PlatformBridge.h"

#include "engine/backend/headless/ScriptedBridge.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

struct State {
  std::shared_ptr<PlatformBridge> current = std::make_shared<Headless::ScriptedBridge>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

PlatformBridge& PlatformBridge::Current() { return *S().current; }

void PlatformBridge::Install(std::shared_ptr<PlatformBridge> bridge) {
  S().current = bridge ? std::move(bridge) : std::make_shared<Headless::ScriptedBridge>();
}

}  // namespace Engine
