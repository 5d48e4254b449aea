// Internal: what the tween manager keeps of one running tween or delayed call. Only
// the manager and the Tween handle touch it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenRecord {
  enum class Kind : std::uint8_t {
    Value,  // eases `apply` from 0 to 1 over `duration`, `cycles` times
    Call,   // runs `call` every `duration`, `cycles` times
  };
  static constexpr int kForever = -1;

  Kind kind = Kind::Value;
  Ease ease = Ease::Linear;
  bool hasOwner = false;
  int cycles = 1;  // kForever: until cancelled
  int calls = 0;   // calls made so far (Call records)
  // The frame in which the tween was made; it advances from the next frame on.
  std::int64_t startFrame = 0;
  Ticks start = 0;
  Ticks delay = 0;
  Ticks duration = 0;
  Ref<GameObject> owner;
  std::function<void(float)> apply;  // Value records: takes the eased progress
  std::function<void()> call;        // Call records
  std::function<void()> onComplete;

  // A tween bound to an owner ends once the owner is gone or on its way out.
  bool OwnerAlive() const {
    if (!hasOwner) return true;
    const GameObject* o = owner.Get();
    return o && !o->IsDestroyed();
  }
};

}  // namespace Engine
