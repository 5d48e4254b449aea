/*
 * Detect walks from the player class to its current activity and hands that to a new detector
 * object, which gives the answer. The init flag is kept apart: Detect neither reads nor sets it.
 */
#include "signalling/DetectHeadset.h"

#include "engine/core/Statics.h"
#include "engine/device/BridgeRef.h"
#include "engine/device/PlatformBridge.h"

namespace Tarnvale {
namespace {

using Engine::BridgeRef;
using Engine::PlatformBridge;

struct State {
  bool isInitExecuted = false;
};

State& S() { return Engine::Statics::Resettable<State>(); }

}  // namespace

bool DetectHeadset::IsInitExecuted() { return S().isInitExecuted; }

// Only records that initialisation took place; no bridge call is made here.
void DetectHeadset::Init() { S().isInitExecuted = true; }

bool DetectHeadset::Detect() {
  auto& bridge = PlatformBridge::Current();
  // Each holder releases its reference on the way out, in reverse order, whichever
  // call throws.
  BridgeRef player(bridge, bridge.FindClass(PlatformBridge::PLAYER_CLASS));
  BridgeRef activity(bridge, bridge.GetStaticObjectField(player.Get(), PlatformBridge::CURRENT_ACTIVITY_FIELD));
  BridgeRef detector(bridge, bridge.NewObject(PlatformBridge::HEADSET_DETECTOR_CLASS, {activity.Get()}));
  // The answer is a plain bool, obtained before the three holders release their references.
  return bridge.CallBooleanMethod(detector.Get(), PlatformBridge::DETECT_METHOD);
}

}  // namespace Tarnvale
