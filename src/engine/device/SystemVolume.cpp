#include "engine/device/SystemVolume.h"

#include "engine/backend/headless/ScriptedVolume.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

struct State {
  std::shared_ptr<SystemVolume> current = std::make_shared<Headless::ScriptedVolume>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

SystemVolume& SystemVolume::Current() { return *S().current; }

void SystemVolume::Install(std::shared_ptr<SystemVolume> service) {
  S().current = service ? std::move(service) : std::make_shared<Headless::ScriptedVolume>();
}

}  // namespace Engine
