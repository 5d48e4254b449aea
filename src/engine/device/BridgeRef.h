// BridgeRef: owns one platform-bridge reference and releases it when it goes out of
// scope, so a sequence of bridge calls releases everything it took even when one fails.
#pragma once

#include <utility>

#include "engine/device/PlatformBridge.h"

namespace Engine {

class BridgeRef {
 public:
  BridgeRef() = default;
  BridgeRef(PlatformBridge& bridge, PlatformBridge::ObjectRef ref) : bridge_(&bridge), ref_(ref) {}
  BridgeRef(BridgeRef&& o) noexcept : bridge_(o.bridge_), ref_(std::exchange(o.ref_, 0)) {}
  BridgeRef& operator=(BridgeRef&& o) noexcept {
    if (this != &o) {
      Reset();
      bridge_ = o.bridge_;
      ref_ = std::exchange(o.ref_, 0);
    }
    return *this;
  }
  BridgeRef(const BridgeRef&) = delete;
  BridgeRef& operator=(const BridgeRef&) = delete;
  ~BridgeRef() { Reset(); }

  PlatformBridge::ObjectRef Get() const { return ref_; }
  explicit operator bool() const { return ref_ != 0; }
  void Reset() {
    if (ref_ != 0 && bridge_) bridge_->Release(std::exchange(ref_, 0));
  }

 private:
  PlatformBridge* bridge_ = nullptr;
  PlatformBridge::ObjectRef ref_ = 0;
};

}  // namespace Engine
