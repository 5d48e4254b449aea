#include "engine/device/SystemVolume.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

// Where no platform reports the volume: every stream reads as full and not muted, so
// the app never asks to turn up a volume nobody can read, and the log says so once.
class NullVolume final : public SystemVolume {
 public:
  bool IsMuted(AudioStream) const override {
    unread_.Say();
    return false;
  }
  float Level(AudioStream) const override {
    unread_.Say();
    return 1.0f;
  }

 private:
  Log::Once unread_{"No volume service installed: every stream reads as full and not muted."};
};

struct State {
  std::shared_ptr<SystemVolume> current = std::make_shared<NullVolume>();
};

State& S() { return Statics::Resettable<State>(); }

}  // namespace

SystemVolume& SystemVolume::Current() { return *S().current; }

void SystemVolume::Install(std::shared_ptr<SystemVolume> service) {
  S().current = service ? std::move(service) : std::make_shared<NullVolume>();
}

}  // namespace Engine
