// DetectHeadset: asks the platform side, through the platform bridge, whether wired
// headphones are plugged in. Every bridge reference a detection takes is released
// before it returns, also when the platform side fails; that failure (a BridgeError)
// reaches the caller.
#pragma once

namespace Tarnvale {

class DetectHeadset {
 public:
  DetectHeadset() = delete;

  static bool IsInitExecuted();
  static void Init();

  // True when wired headphones are plugged in. Throws Engine::BridgeError when the
  // platform side fails.
  static bool Detect();
};

}  // namespace Tarnvale
