// HeadphoneControllerScript: watches whether wired headphones are plugged in, which
// would take the signals away from the loudspeaker and so from the toy. It detects the
// state once through the platform bridge, then follows the platform's plug notices,
// which it takes under its object's name as the "HeadphoneStateChange" handler ("1" is
// plugged in, any other string unplugged). Notices may come from any thread; they only
// record the state, and the change is announced through HeadphonesChange on the next
// frame, at most once per frame.
//
// Where the platform has no way to tell (a web page), the detector is never asked and
// notices are ignored: the headphones read as out, so nothing opens on a guess. The main
// menu reminds the child to unplug them instead.
#pragma once

#include <atomic>
#include <string>

#include "engine/core/Event.h"
#include "engine/device/ListenerHandle.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class HeadphoneControllerScript : public AbstractSingletonScript<HeadphoneControllerScript> {
 public:
  // The handler name the platform's plug notices are addressed to.
  static constexpr const char* STATE_CHANGE_HANDLER = "HeadphoneStateChange";
  // The notice argument for plugged in; anything else means unplugged.
  static constexpr const char* PLUGGED_IN = "1";

  // Raised on the frame loop with the new state; true is plugged in.
  static inline Engine::StaticEvent<bool> HeadphonesChange;

  // The last known state, without asking the platform.
  bool HeadsetConnected() const { return headsetConnected.load(); }

  // Detects the state through the platform the first time it is asked (also before the
  // monitor's first frame) and answers the last known state from then on. A failed
  // detection throws Engine::BridgeError once and is not retried; the state then stays
  // unplugged.
  bool AreHeadphonesConnected();
  // False where the platform cannot tell whether headphones are in.
  static bool CanDetectHeadphones();

  // A plug notice; any thread. Ignored before the monitor's first frame.
  void HeadphoneStateChange(const std::string& state);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void DetectOnce();

  std::atomic<bool> headsetConnected{false};
  std::atomic<bool> hasStartExecuted{false};
  bool isDetectedExecuted = false;
  std::atomic<bool> isHeadphoneStateChange{false};
  // The state listeners last heard of (or the detected one), so that a plug and an
  // unplug between two frames announce nothing.
  bool announcedConnected = false;
  Engine::ListenerHandle notices;
};

}  // namespace Tarnvale
